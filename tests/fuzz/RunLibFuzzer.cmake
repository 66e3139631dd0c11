# Runs a libFuzzer program for SECONDS over a copy of CORPUS, so that the
# inputs it finds do not land in the source tree; a crash is kept in CRASHES.
# The environment variable TORVANE_FUZZ_SECONDS, when set, takes the place of
# SECONDS, up to MOST_SECONDS.
# cmake -DPROGRAM=... -DCORPUS=... -DCRASHES=... -DSECONDS=... -DMOST_SECONDS=... -DTIMEOUT=...
#       -P RunLibFuzzer.cmake
get_filename_component(name "${PROGRAM}" NAME)
if(DEFINED ENV{TORVANE_FUZZ_SECONDS} AND "$ENV{TORVANE_FUZZ_SECONDS}" MATCHES "^[0-9]+$")
    set(SECONDS $ENV{TORVANE_FUZZ_SECONDS})
    if(DEFINED MOST_SECONDS AND SECONDS GREATER MOST_SECONDS)
        message(STATUS "${name}: ${SECONDS} seconds are more than the test's time limit allows; ${MOST_SECONDS} run")
        set(SECONDS ${MOST_SECONDS})
    endif()
endif()
set(work "${CRASHES}/corpus")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${work}")
execute_process(COMMAND "${PROGRAM}" -max_total_time=${SECONDS} -timeout=${TIMEOUT} -rss_limit_mb=4096
    -max_len=65536 -print_final_stats=1 "-artifact_prefix=${CRASHES}/" "${work}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} found a fault (exit ${result}); its input is in ${CRASHES}")
endif()
