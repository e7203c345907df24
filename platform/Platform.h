#pragma once

// What differs between the systems the program runs on, stated here and nowhere else. Each
// system has its own source file; everything the program does on top of these is the same.

#include <span>

namespace grimhollow::platform {

// The families the shared look asks for, best first: the face the layout was drawn with where
// the system has it, then stand-ins with the same metrics.
extern const std::span<const char* const> kArialFamilies;
extern const std::span<const char* const> kSansSerifFamilies;

// Calls onExpiry once `seconds` have passed, unless DisarmWatchdog comes first. It runs in a
// signal handler or on a thread of its own, so it may only write and end the process.
void ArmWatchdog(unsigned seconds, void (*onExpiry)());
void DisarmWatchdog();

// Reads the system's font configuration on a thread of its own, begun before Qt starts, so
// that it overlaps Qt's own start-up instead of following it: the first caption measured needs
// it. Where no thread can be had, or the system has no such configuration, it does nothing and
// Qt reads what it needs when it needs it.
void BeginFontSetUp();
// Returns once that reading has ended. Comes before the first font is looked up, so that Qt
// never reads the configuration a second time beside it.
void AwaitFontSetUp();

} // namespace grimhollow::platform
