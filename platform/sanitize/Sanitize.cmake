# Included by the top-level CMakeLists, so that its flags reach every target.
# AddressSanitizer, UndefinedBehaviorSanitizer and leak checking for the whole
# build: cmake -DTORVANE_SANITIZE=ON. Every program (the host, each test and
# benchmark) links the runtime defaults below, so a plain `ctest` or a run of
# the host checks memory with the project's settings and no environment; an
# ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS variable still overrides them.
option(TORVANE_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking" OFF)
# Ogre's image codecs free with delete[] what FreeImage and stb allocated
# with malloc. That mismatch is Ogre's and harmless with glibc; with this
# option on, AddressSanitizer stops reporting mismatches (for every library,
# since it cannot tell them apart).
option(TORVANE_SANITIZE_IGNORE_ALLOC_MISMATCH
    "Under TORVANE_SANITIZE, do not report malloc/delete[] mismatches (Ogre's image codecs make them)" ON)

if(TORVANE_SANITIZE)
    set(TORVANE_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${TORVANE_SANITIZE_FLAGS})
    add_link_options(-fsanitize=address,undefined)

    # The suppressions are compiled in as text rather than named by their
    # path: a path of the tree in a definition would make every clone compile
    # its own copy of the unit, and the programs would read the list of the
    # clone that first built it. Editing lsan.supp re-runs the configure step.
    set(supp "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${supp}")
    file(READ "${supp}" TORVANE_LSAN_SUPPRESSIONS_TEXT)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/sanitize/LsanSuppressions.inc"
         CONTENT "R\"suppressions(@TORVANE_LSAN_SUPPRESSIONS_TEXT@)suppressions\"\n" @ONLY)
    add_library(TorvaneSanitizerOptions OBJECT "${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp")
    target_include_directories(TorvaneSanitizerOptions PRIVATE "${CMAKE_BINARY_DIR}/sanitize")
    target_compile_definitions(TorvaneSanitizerOptions PRIVATE
        TORVANE_ALLOC_DEALLOC_MISMATCH=$<IF:$<BOOL:${TORVANE_SANITIZE_IGNORE_ALLOC_MISMATCH}>,0,1>)
endif()

# torvane_sanitizer_defaults(<target>...)
# Gives each program the project's sanitizer settings when the build is
# sanitized; does nothing otherwise.
function(torvane_sanitizer_defaults)
    if(NOT TORVANE_SANITIZE)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:TorvaneSanitizerOptions>)
    endforeach()
endfunction()
