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
    # Shared headers name each other by their shared/ folder.
    put "$tree" shared/Core/Event.h '#pragma once' '#include "Core/Log.h"'
    put "$tree" modules/alpha/Alpha.h '#pragma once' '#include <vector>' '#include <Core/Event.h>'
    put "$tree" modules/alpha/Alpha.cpp '#include "alpha/Alpha.h"' '#  include "alpha/parts/Part.h"'
    put "$tree" modules/alpha/parts/Part.h '#pragma once' '#include "alpha/Alpha.h"'
    put "$tree" modules/logic/Actor.h '#pragma once'
    put "$tree" modules/physics/World.h '#pragma once' '#include "physics/ode/Body.h"'
    put "$tree" modules/physics/ode/Body.h '#pragma once' '#include "physics/ode/Space.h"'
    put "$tree" modules/physics/ode/Space.h '#pragma once' '#include "Core/Log.h"'
    # The game may use the logic module; its floors include down or
    # across their own floor.
    put "$tree" game/world/units/Unit.h '#pragma once' '#include "logic/Actor.h"' '#include "game/base/Manager.h"'
    put "$tree" game/world/units/Unit.cpp '#include "game/world/units/Unit.h"' '#include "game/world/things/Tree.h"'
    put "$tree" game/world/things/Tree.h '#pragma once' '#include "game/rules/rpg/Rule.h"'
    put "$tree" game/rules/rpg/Rule.h '#pragma once' '#include "game/base/Manager.h"'
    put "$tree" game/base/Manager.h '#pragma once'
    put "$tree" game/screens/hud/Panel.h '#pragma once' '#include "game/world/units/Unit.h"'
    # The game's manager and the scene actor, from the places that may
    # include them.
    put "$tree" game/flow/GameManager.h '#pragma once'
    put "$tree" game/world/actors/ActorScene.h '#pragma once' '#include "game/world/units/Unit.h"'
    put "$tree" game/world/actors/factories/SceneFactory.cpp '#include "game/world/actors/ActorScene.h"'
    put "$tree" game/flow/states/Flow.cpp '#include "game/flow/GameManager.h"' '#include "game/screens/hud/Panel.h"' \
        '#include "game/world/actors/ActorScene.h"'
    put "$tree" tests/alpha/ManagerTest.cpp '#include "game/flow/GameManager.h"' '#include "game/world/actors/ActorScene.h"'
    put "$tree" platform/core/os/Library.h '#pragma once'
    put "$tree" tests/support/Fake.h '#pragma once' '#include "physics/World.h"'
    # A test program may include any library, its own headers and those of
    # other programs by their path from the tree's root.
    put "$tree" tests/alpha/Local.h '#pragma once'
    put "$tree" tests/alpha/AlphaTest.cpp '#include "tests/alpha/Local.h"' '#include "tests/support/Fake.h"' \
        '#include "alpha/parts/Part.h"' '#include "platform/core/os/Library.h"' '#include "game/world/units/Unit.h"'
    put "$tree" tests/alpha/more/MoreTest.cpp '#include "tests/alpha/Local.h"'
    put "$tree" bench/AlphaBenchmark.cpp '#include "tests/support/Fake.h"' '#include "bench/Pairs.h"'
    put "$tree" bench/Pairs.h '#pragma once'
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
    # The report names each floor it kept, with the includes it checked.
    if [[ "$output" == *"kept game/world: 6 includes"* && "$output" == *"kept game/flow: 3 includes"* ]]; then
        echo "ok   clean tree"
    else
        echo "FAIL clean tree: the floors kept are not reported"
        echo "$output"
        failed=1
    fi
else
    echo "FAIL clean tree: reported"
    echo "$output"
    failed=1
fi

expect_fault bare-name \
    'modules/alpha/parts/Wheel.cpp:2: "Part.h" does not start with a library'"'"'s name' \
    modules/alpha/parts/Wheel.cpp '#include <vector>' '#include "Part.h"'
expect_fault root-folder-name \
    'game/rules/rpg/Dice.cpp:1: "modules/logic/Actor.h" does not start with a library'"'"'s name' \
    game/rules/rpg/Dice.cpp '#include "modules/logic/Actor.h"'
expect_fault shared-folder-name \
    'modules/alpha/Gear.cpp:1: "shared/Core/Log.h" does not start with a library'"'"'s name' \
    modules/alpha/Gear.cpp '#include "shared/Core/Log.h"'
expect_fault ambiguous-roots \
    'modules/alpha/parts/Part.h:2: "alpha/Alpha.h" is ambiguous' \
    shared/alpha/Alpha.h '#pragma once'
expect_fault own-folder-first \
    'modules/alpha/parts/Part.h:2: "alpha/Alpha.h" is found first in the including file'"'"'s own folder' \
    modules/alpha/parts/alpha/Alpha.h '#pragma once'
expect_fault missing \
    'modules/alpha/Gear.cpp:3: "alpha/parts/Prat.h" names no file' \
    modules/alpha/Gear.cpp '#include "alpha/Alpha.h"' '' '#include "alpha/parts/Prat.h"'
expect_fault climbing \
    'tests/alpha/ClimbTest.cpp:1: "tests/alpha/../support/Fake.h" climbs folders' \
    tests/alpha/ClimbTest.cpp '#include "tests/alpha/../support/Fake.h"'
expect_fault library-not-used \
    'game/base/Manager.h:2: "alpha/Alpha.h": game may not include modules/alpha' \
    game/base/Manager.h '#pragma once' '#include "alpha/Alpha.h"'
expect_fault private-core \
    'modules/alpha/Alpha.cpp:2: "platform/core/os/Library.h": modules/alpha may not include platform/core' \
    modules/alpha/Alpha.cpp '#include "alpha/Alpha.h"' '#include "platform/core/os/Library.h"'
expect_fault program-from-library \
    'tests/support/Fake.h:2: "tests/alpha/Local.h": tests/support may not include tests/alpha' \
    tests/support/Fake.h '#pragma once' '#include "tests/alpha/Local.h"'
expect_fault reserved-header \
    'game/world/units/Unit.cpp:1: "game/flow/GameManager.h" may be included only from' \
    game/world/units/Unit.cpp '#include "game/flow/GameManager.h"'
expect_fault reserved-scene-actor \
    'game/screens/hud/Panel.cpp:1: "game/world/actors/ActorScene.h" may be included only from: game/world/actors game/flow tests bench' \
    game/screens/hud/Panel.cpp '#include "game/world/actors/ActorScene.h"'
# The game's floors: an include goes down or stays on its floor.
expect_fault game-floor-upward \
    'game/world/units/Unit.cpp:2: "game/screens/hud/Panel.h" lies above game/world, which may include only from: game/world game/rules game/base' \
    game/world/units/Unit.cpp '#include "game/world/units/Unit.h"' '#include "game/screens/hud/Panel.h"'
expect_fault game-rules-reach-world \
    'game/rules/rpg/Rule.h:2: "game/world/things/Tree.h" lies above game/rules' \
    game/rules/rpg/Rule.h '#pragma once' '#include "game/world/things/Tree.h"'
expect_fault game-outside-floors \
    "game/units/Stray.cpp: lies in none of game's floors: game/base game/rules game/world game/screens game/flow" \
    game/units/Stray.cpp '#include "game/world/units/Unit.h"'
expect_fault layering \
    'modules/physics/ode/Joint.h:2: "modules/physics/World.h" lies above modules/physics/ode' \
    modules/physics/ode/Joint.h '#pragma once' '#include "physics/World.h"'

exit $failed
