#!/usr/bin/env bash
# Runs check_compile_definitions.sh on small compile databases written here,
# in the form CMake writes them: a clean one it must pass (with the options
# the cache rewrites and values that only look close to a root), and copies
# with one fault each that it must report with the unit and the option.
# Exits 1 when the check misses a fault or reports a clean database.

set -u

check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_compile_definitions.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/check_compile_definitions.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failed=0

# The roots of the databases below; the build tree lies inside the source
# tree, as a developer's build/ does, and one root holds a blank.
source_root=/src/torvane
build_root=/src/torvane/build

# entry <file> <options>: one database entry compiling <file>, as CMake
# writes it (the options shell-quoted, then JSON-escaped).
entry() {
    printf '{\n  "directory": "%s/tests",\n  "command": "/usr/bin/c++ %s -o tests/CMakeFiles/T.dir/%s.o -c %s/%s",\n  "file": "%s/%s"\n},\n' \
        "$build_root" "$2" "$1" "$source_root" "$1" "$source_root" "$1"
}

# The options no fault lies in.
clean_entries() {
    entry platform/Plain.cpp '-DNDEBUG -DTIXML_USE_STL -I/src/torvane/modules -I/src/torvane -O3'
    # System paths are the same in every clone.
    entry tests/SystemTest.cpp '-DTORVANE_OGRE_PLUGIN_DIR=\\\"/usr/lib/x86_64-linux-gnu/OGRE-1.12\\\"'
    # The options the cache rewrites.
    entry tests/PchTest.cpp '-include /src/torvane/build/tests/CMakeFiles/T.dir/cmake_pch.hxx -MD -MT /src/torvane/build/x.o -MF /src/torvane/build/x.o.d -isystem /src/torvane/shared'
    # A folder whose name only starts with the root's.
    entry tests/SiblingTest.cpp '-DOTHER=\\\"/src/torvane-old/sample\\\" -DRELATIVE=\\\"sample/Bin\\\"'
}

# expect_fault <case> <expected text> <file> <options>: the clean entries and
# one more; the check must fail and print the text.
expect_fault() {
    local name="$1" expected="$2" database="$work/$1.json"
    shift 2
    { echo '['; clean_entries; entry "$@"; echo '{}]'; } >"$database"
    local output status
    output="$(bash "$check" "$database" "$source_root" "$build_root" 2>&1)"
    status=$?
    if [[ $status -ne 1 || "$output" != *"$expected"* ]]; then
        echo "FAIL $name: expected exit 1 and: $expected"
        echo "got exit $status and:"
        echo "$output"
        failed=1
    else
        echo "ok   $name"
    fi
}

clean="$work/clean.json"
{ echo '['; clean_entries; echo '{}]'; } >"$clean"
if output="$(bash "$check" "$clean" "$source_root/" "$build_root" 2>&1)"; then
    echo "ok   clean database"
else
    echo "FAIL clean database: reported"
    echo "$output"
    failed=1
fi

expect_fault source-folder \
    'tests/SampleTest.cpp (tests/CMakeFiles/T.dir/tests/SampleTest.cpp.o): -DSAMPLE="/src/torvane/sample" holds the source root /src/torvane' \
    tests/SampleTest.cpp '-DNDEBUG -DSAMPLE=\\\"/src/torvane/sample\\\" -I/src/torvane'
expect_fault the-root-itself '-DROOT="/src/torvane" holds the source root' \
    tests/RootTest.cpp '-DROOT=\\\"/src/torvane\\\"'
expect_fault build-program '-DHOST="/src/torvane/build/bin/Torvane" holds the build root /src/torvane/build' \
    tests/HostTest.cpp '-DHOST=\\\"/src/torvane/build/bin/Torvane\\\"'
expect_fault unquoted-value '-DDATA=/src/torvane/tests/data holds the source root' \
    tests/DataTest.cpp '-DDATA=/src/torvane/tests/data'
expect_fault separate-word '-DGRABS=/src/torvane/build/grabs holds the build root' \
    tests/GrabsTest.cpp '-D GRABS=/src/torvane/build/grabs'
expect_fault inside-a-longer-value '-DLIST="/usr/share:/src/torvane/sample" holds the source root' \
    tests/ListTest.cpp '-DLIST=\\\"/usr/share:/src/torvane/sample\\\"'

# A root with a blank in it: CMake quotes the whole option.
blank="$work/blank.json"
source_root='/my src' build_root='/my src/build' entry tests/BlankTest.cpp '\"-DSAMPLE=\\\"/my src/sample\\\"\"' |
    { echo '['; cat; echo '{}]'; } >"$blank"
output="$(bash "$check" "$blank" '/my src' '/my src/build' 2>&1)"
if [[ $? -eq 1 && "$output" == *'-DSAMPLE="/my src/sample" holds the source root /my src'* ]]; then
    echo "ok   root with a blank"
else
    echo "FAIL root with a blank: got"
    echo "$output"
    failed=1
fi

# A file that is not there, or holds no command, is an error of its own.
empty="$work/empty.json"
echo '[]' >"$empty"
for database in "$work/missing.json" "$empty"; do
    bash "$check" "$database" "$source_root" "$build_root" >/dev/null 2>&1
    status=$?
    if [[ $status -eq 2 ]]; then
        echo "ok   unreadable ${database##*/}"
    else
        echo "FAIL unreadable ${database##*/}: exit $status, expected 2"
        failed=1
    fi
done

exit "$failed"
