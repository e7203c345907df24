#pragma once

// One field of the process's own memory figures, as Linux reports them in /proc/self/status.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace grimhollow::bench {

// The value in kB of a field such as "VmRSS:" (resident now) or "VmHWM:" (resident at its
// peak); -1 where the system does not report it.
inline long StatusKilobytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kilobytes = -1;
    const std::size_t length = std::strlen(field);
    char line[256];
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0) {
            kilobytes = std::strtol(line + length, nullptr, 10);
        }
    }
    if (status) {
        std::fclose(status);
    }
    return kilobytes;
}

} // namespace grimhollow::bench
