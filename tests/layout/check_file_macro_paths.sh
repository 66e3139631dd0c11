#!/usr/bin/env bash
# Checks that no test or benchmark finds a file through __FILE__.
#
# Usage: check_file_macro_paths.sh <source root>
#
# The shared compiler cache compiles every unit with its paths relative to
# the build folder, and hands one clone the objects another compiled: the
# __FILE__ a program carries is then neither absolute nor of its own clone,
# and a path built from it points wherever the test's working folder makes
# it. Programs find the trees through tests/support/BuildTree.h instead.
# Exits 1 and names each use it finds.

set -u
if [[ $# -ne 1 ]]; then
    echo "usage: check_file_macro_paths.sh <source root>" >&2
    exit 2
fi
cd "$1" || exit 2
# A use whose line or next line holds __LINE__ names a message's origin;
# comments do not count.
found=$(find tests bench -name '*.cpp' -o -name '*.h' | sort | xargs awk '
    FNR == 1 && pending != "" { print pending; pending = "" }
    pending != "" { if ($0 !~ /__LINE__/) print pending; pending = "" }
    /__FILE__/ && !/__LINE__/ && !/^[ \t]*\/\// { pending = FILENAME ":" FNR ": " $0 }
    END { if (pending != "") print pending }')
if [[ -n "$found" ]]; then
    echo "check_file_macro_paths: these find files through __FILE__; use tests/support/BuildTree.h:"
    echo "$found"
    exit 1
fi
echo "check_file_macro_paths: no test or benchmark finds a file through __FILE__"
