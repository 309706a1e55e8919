# Run-time settings for the sanitized build; sourced by scripts/test before it
# builds (test discovery already runs the test programs) and tests.
SANITIZER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# intercept_tls_get_addr=0: GCC 12's sanitizer runtime watches
# __tls_get_addr to learn where each library's thread-local block lies.  It
# takes a block that starts 16 bytes into a page for one with the header that
# glibc put there before 2.25, and reads the two words before it as the
# block's bounds; since 2.25 there is no header, those words are the
# allocator's own, and LeakSanitizer scans a nonsense range and crashes at
# exit ("Tracer caught signal 11").  libjpeg's block, allocated when Qt's
# JPEG plugin decodes the banners, lands on that offset or not depending on
# what was allocated before it: the "XDG_RUNTIME_DIR not set" warning alone
# moves it.  No leak check is lost: glibc allocates those blocks with malloc
# and keeps them in each thread's block vector, so LeakSanitizer still finds
# them and scans their contents like any other reachable heap block.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$SANITIZER_DIR/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
