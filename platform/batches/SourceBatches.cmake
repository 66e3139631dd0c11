# Compiling many sources in few units ("batches").
#
# Most of the tree's sources include Ogre, CEGUI or GoogleTest, whose headers
# take longer to parse than the code after them: a batch of sources parses
# them once. CMake's own unity build does the same, but its batch files name
# each source by its absolute path, so the same commit in two clones gives
# two different units and the compiler cache shared between clones never
# hits. The batches here name each source from the tree's root
# ("tests/logic/ActorTest.cpp"), which is an include root of every target:
# every clone writes the same batch, byte for byte.
#
# A batch is closed by size, not by count: a batch of eight large test files
# took as long as the whole rest of its program, and the build's last minutes
# are spent waiting on its largest units. Sources are taken in the target's
# order (its globs': by path), so that a new file moves the batches after it
# only.

# Bytes of source that fill a batch. The headers a batch parses once cost
# about as much as 20-40 KB of the tree's own code.
set(TORVANE_BATCH_BYTES 200000 CACHE STRING "Bytes of source compiled in one batch")
# Bytes of source that fill a batch of a test program (tests/CMakeLists.txt).
# Test code compiles without optimisation, so the headers a batch parses once
# (GoogleTest's, Ogre's, CEGUI's) weigh more against its own code than in a
# library: its batches hold twice as much. The largest such unit takes about
# as long as the largest library batch, in under 2 GB of memory.
set(TORVANE_TEST_BATCH_BYTES 400000 CACHE STRING "Bytes of source compiled in one batch of a test program")

# torvane_compile_in_batches(<target> [BYTES <bytes>] [ALONE <file names>...])
# Replaces the target's C++ sources by batches of them. ALONE names the
# sources (by file name) that compile on their own, e.g. those whose
# file-local helpers or macros would clash with a neighbour's; so do sources
# with compile options of their own, sources that include Xlib (its macros,
# True, None, Bool, DisplayString..., would take over names of the sources
# after them), and sources outside the source tree or inside the build
# tree (generated ones). Call it after the target has all its sources.
function(torvane_compile_in_batches target)
    cmake_parse_arguments(B "" "BYTES" "ALONE" ${ARGN})
    if(NOT B_BYTES)
        set(B_BYTES ${TORVANE_BATCH_BYTES})
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(kept)
    set(batched)
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        get_filename_component(name "${path}" NAME)
        get_source_file_property(own_options "${source}" COMPILE_OPTIONS)
        file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
        set(xlib "")
        if(name MATCHES "\\.cpp$")
            file(STRINGS "${path}" xlib REGEX "^[ \t]*#[ \t]*include[ \t]*<X11/" LIMIT_COUNT 1)
        endif()
        string(FIND "${path}/" "${CMAKE_BINARY_DIR}/" in_build)
        if(NOT name MATCHES "\\.cpp$" OR name IN_LIST B_ALONE OR own_options OR xlib
           OR relative MATCHES "^\\.\\./" OR in_build EQUAL 0)
            list(APPEND kept "${source}")
        else()
            list(APPEND batched "${relative}")
        endif()
    endforeach()
    list(LENGTH batched count)
    if(count LESS 2)
        return()
    endif()

    set(folder "${CMAKE_CURRENT_BINARY_DIR}/Batches/${target}")
    set(index 0)
    set(bytes 0)
    set(content "")
    set(batch_files)
    foreach(relative IN LISTS batched)
        file(SIZE "${CMAKE_SOURCE_DIR}/${relative}" size)
        if(NOT content STREQUAL "" AND bytes GREATER 0 AND NOT bytes LESS B_BYTES)
            _torvane_write_batch("${folder}" ${index} "${content}" batch_file)
            list(APPEND batch_files "${batch_file}")
            math(EXPR index "${index} + 1")
            set(bytes 0)
            set(content "")
        endif()
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR bytes "${bytes} + ${size}")
    endforeach()
    _torvane_write_batch("${folder}" ${index} "${content}" batch_file)
    list(APPEND batch_files "${batch_file}")
    # Batch files of an earlier configure that had more batches would only
    # be left lying; they are not in the target any more.
    set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batch_files})
endfunction()

# Writes one batch file, touching it only when its text changes, so that a
# re-configure does not recompile the batches.
function(_torvane_write_batch folder index content result)
    set(file "${folder}/batch_${index}.cpp")
    file(CONFIGURE OUTPUT "${file}"
         CONTENT "// Sources of one target compiled as one unit; written by the build.\n${content}" @ONLY)
    set(${result} "${file}" PARENT_SCOPE)
endfunction()
