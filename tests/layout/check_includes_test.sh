#!/usr/bin/env bash
# Runs check_includes.sh on small trees written here: a clean one it must
# pass, and copies of it with one fault each that it must report with the
# faulty line. Exits 1 when the check misses a fault or reports a clean tree.

set -u

check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_includes.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/check_includes.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failed=0

# put <tree> <file> <line>...: writes the file, one argument a line.
put() {
    local tree="$1" file="$2"
    shift 2
    mkdir -p "$tree/${file%/*}"
    printf '%s\n' "$@" >"$tree/$file"
}

# A tree that keeps every rule, with the cases that look close to a fault
# but are not one.
clean_tree() {
    local tree="$1"
    put "$tree" shared/Core/Log.h '#pragma once'
    # Shared headers name each other from shared/.
    put "$tree" shared/Core/Event.h '#pragma once' '#include "Core/Log.h"'
    put "$tree" modules/alpha/Alpha.h '#pragma once' '#include <vector>' '#include <Core/Event.h>'
    # A file at its library's root may name its neighbours bare: they are
    # at the root.
    put "$tree" modules/alpha/Alpha.cpp '#include "Alpha.h"' '#  include "parts/Part.h"'
    put "$tree" modules/alpha/parts/Part.h '#pragma once' '#include "Alpha.h"'
    put "$tree" modules/physics/World.h '#pragma once'
    put "$tree" modules/physics/ode/Body.h '#pragma once' '#include "ode/Space.h"'
    put "$tree" modules/physics/ode/Space.h '#pragma once' '#include "Core/Log.h"'
    put "$tree" tests/support/Fake.h '#pragma once' '#include "Alpha.h"'
    # A test program's own headers: beside the file, or at the program's
    # folder for a file in a subfolder.
    put "$tree" tests/alpha/Local.h '#pragma once'
    put "$tree" tests/alpha/AlphaTest.cpp '#include "Local.h"' '#include "Fake.h"' '#include "parts/Part.h"'
    put "$tree" tests/alpha/more/MoreTest.cpp '#include "Local.h"'
    put "$tree" bench/AlphaBenchmark.cpp '#include "Fake.h"'
}

# expect_fault <case> <expected text> <file> <line>...: the clean tree with
# the file written; the check must fail and print the text.
expect_fault() {
    local name="$1" expected="$2" tree="$work/$1"
    shift 2
    clean_tree "$tree"
    put "$tree" "$@"
    local output status
    output="$(bash "$check" "$tree" 2>&1)"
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

clean="$work/clean"
clean_tree "$clean"
if output="$(bash "$check" "$clean" 2>&1)"; then
    echo "ok   clean tree"
else
    echo "FAIL clean tree: reported"
    echo "$output"
    failed=1
fi

expect_fault own-folder \
    'modules/alpha/parts/Wheel.cpp:2: "Part.h" is found through the including file'"'"'s own folder' \
    modules/alpha/parts/Wheel.cpp '#include <vector>' '#include "Part.h"'
expect_fault ambiguous-roots \
    'modules/alpha/parts/Part.h:2: "Alpha.h" is ambiguous' \
    modules/beta/Alpha.h '#pragma once'
expect_fault ambiguous-local \
    'tests/alpha/AlphaTest.cpp:2: "Fake.h" is ambiguous' \
    tests/alpha/Fake.h '#pragma once'
expect_fault missing \
    'modules/alpha/Gear.cpp:3: "parts/Prat.h" names no file' \
    modules/alpha/Gear.cpp '#include "Alpha.h"' '' '#include "parts/Prat.h"'
expect_fault climbing \
    'tests/alpha/ClimbTest.cpp:1: "../support/Fake.h" climbs folders' \
    tests/alpha/ClimbTest.cpp '#include "../support/Fake.h"'
expect_fault layering \
    'modules/physics/ode/Joint.h:2: "World.h" lies above modules/physics/ode' \
    modules/physics/ode/Joint.h '#pragma once' '#include "World.h"'

exit $failed
