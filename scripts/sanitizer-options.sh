# Sourced by the scripts that run the sanitizer builds: what the sanitizers check and how a
# finding stops the run.
# intercept_tls_get_addr=0: the leak checker's own record of the thread-local blocks of
# libraries loaded later (Qt's JPEG plugin brings libjpeg) guesses a block's bounds from its
# address, and a block the sanitizer's allocator happens to place 16 bytes past a page boundary
# is read as an old C library's layout: the check at exit then crashes on a made-up range. The
# blocks stay reachable through each thread's own thread-local area, which is still scanned.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
