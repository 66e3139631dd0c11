// Default settings the sanitizer runtimes ask their program for at start-up.
// The environment variables of the same names override them.

#define TORVANE_TEXT(value) #value
#define TORVANE_NUMBER_TEXT(value) TORVANE_TEXT(value)

extern "C"
{

/// Libraries stay loaded to the end, so that a leak report can name the
/// library that allocated: after a real unload LeakSanitizer knows the
/// allocation only as "<unknown module>" and no suppression can match it.
/// Ogre unloads its plugins and Mesa its drivers when they shut down.
int dlclose(void*)
{
    return 0;
}

/// Leaks are errors; stack-use-after-return checks stay off (they slow the GL tests a lot).
/// `__tls_get_addr` is not intercepted: GCC 12's runtime then guesses where
/// a dynamic TLS block starts from a header it assumes glibc put before it,
/// and when a block merely lies 16 bytes into a page it reads garbage there;
/// the leak checker's tracer then scans that range and dies at exit. The
/// blocks are heap chunks reached through the thread's DTV, so the leak
/// check still sees what they point to.
const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
           ":intercept_tls_get_addr=0"
           ":alloc_dealloc_mismatch=" TORVANE_NUMBER_TEXT(TORVANE_ALLOC_DEALLOC_MISMATCH);
}

/// Leaks inside third-party libraries are theirs, and listed in lsan.supp,
/// whose text the build compiles in here.
const char* __lsan_default_suppressions()
{
    return
#include <LsanSuppressions.inc>
        ;
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Undefined behaviour stops the program with a stack, so a test fails on it.
const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}
