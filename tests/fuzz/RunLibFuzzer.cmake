# Runs a libFuzzer program for SECONDS over a copy of CORPUS, so that the
# inputs it finds do not land in the source tree; a crash is kept in CRASHES.
# cmake -DPROGRAM=... -DCORPUS=... -DCRASHES=... -DSECONDS=... -DTIMEOUT=... -P RunLibFuzzer.cmake
get_filename_component(name "${PROGRAM}" NAME)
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
