#!/usr/bin/env bash
# Checks how the engine's sources include each other's files.
#
# Usage: check_includes.sh [tree]   (tree: the source tree, default the one
# this script lies in)
#
# Every quoted include starts with the name of the library it reaches, so a
# reader knows from the line alone where the file lives:
#   - an engine module by its folder under modules/: "logic/Actor.h",
#     "graphics/objects/Node.h", "physics/ode/Body.h";
#   - the game, the host, the platform libraries, the tests and the
#     benchmarks by their folder at the tree's root: "game/world/units/BaseUnit.h",
#     "host/Main.h", "platform/core/os/DynamicLibrary.h",
#     "tests/support/TempFolder.h", "bench/BenchmarkPairs.h";
#   - the contracts by their folder under shared/: "Core/Log.h",
#     "TorvaneApi/GraphicsNodes.h", "TorvaneMath/Vector3.h".
# The build gives every target the same three roots (modules/, the tree's
# root and shared/), so the compiler would take more than these names; this
# check keeps to them.
#
# It reads every .h, .cpp and .inl file under the scanned folders and
# reports, as file:line and a reason, each quoted include that
#   - climbs folders with ".." or names "./";
#   - does not start with a library's name or a shared/ folder;
#   - names no file, or a name two roots both hold;
#   - would be found first in the including file's own folder, where the
#     compiler looks before the roots, instead of the file it names;
#   - reaches a library that the including library may not use (the table
#     below), crosses a layering rule inside a library (the game's floors
#     among them), or names a header kept for a few files (RESERVED below)
#     from any other;
# and each game file that lies outside the game's floors.
# Angle-bracket includes are left to the compiler.
# Exits 1 when it reports anything.

set -u

# Folders whose files are scanned.
SCANNED=(modules platform host shared game tests bench)

# Folders at the tree's root that are included by their own name.
ROOT_FOLDERS=(game host platform tests bench)

# Which libraries each library may include, besides itself and shared/
# (which every file may include). A library is a folder: modules/<name>,
# platform/<name>, host, game, tests/support. Test programs (tests/<name>)
# and benchmarks (bench) may include any library; no library includes them.
USES=(
    # The bindings make the logic module's classes known to Lua.
    "modules/scripting modules/logic"
    # The game builds its actors and components on the logic module's.
    "game modules/logic"
    # The test support's fakes and fixtures stand beside the engine modules.
    "tests/support modules/logic modules/graphics modules/physics modules/database modules/scripting"
)

# Headers only a few may include: "<header> <file or folder>...": the
# header may be included only from the listed files and folders.
RESERVED=(
    # The game's manager is reached by what builds and drives it (the
    # flow: the module, the states and the manager's own source) and by
    # tests; every other part of the game uses one of its narrow faces.
    "game/flow/GameManager.h game/flow tests"
    # The scene actor is reached by its own sources, its factories, the
    # flow, tests and benchmarks; every other part knows it by the faces it
    # answers (IUnitScene, IMusicScene, ...), found with SceneFace
    # (SceneFace.h).
    "game/world/actors/ActorScene.h game/world/actors game/flow tests bench"
)

# Layering rules inside one library: "<layer> <folder>...": a file under
# <layer> may include, of its own library, only files under the listed
# folders.
LAYERS=(
    # The ODE layer is the bottom of the physics module: it knows nothing of
    # the module built on it.
    "modules/physics/ode modules/physics/ode"
    # The graphics module's API objects reach the facade that made them
    # through the bridge's narrow face (FacadeLinks.h), never through the
    # facade's own header: a change of the facade rebuilds none of them.
    "modules/graphics/objects modules/graphics/objects modules/graphics/bridge modules/graphics/scene modules/graphics/effects modules/graphics/particleuniverse modules/graphics/terrain modules/graphics/vegetation"
    # What the facade and the objects both stand on stands on nothing else
    # of the module.
    "modules/graphics/bridge modules/graphics/bridge"
    # The game stands in five floors. A file reaches down through a face,
    # never up: a part that must call a higher one declares the face on its
    # own floor (or lower), and the higher floor answers it.
    # base: the faces of the game and their lookup, the log, settings,
    # input, profiles, save, ini, text, ramps and the console.
    "game/base game/base"
    # rules: the role-playing rules and their records.
    "game/rules game/rules game/base"
    # world: what lives in a scene (units, ai, actors, player, spawners,
    # effects, inventory, quests, modes, things).
    "game/world game/world game/rules game/base"
    # screens: what the player looks at (hud, character, dialog, gui,
    # windows).
    "game/screens game/screens game/world game/rules game/base"
    # flow: the manager, the states, the module and the faces' answers,
    # which build and drive everything below.
    "game/flow game/flow game/screens game/world game/rules game/base"
)

# Libraries whose every file lies in one of their layers above, so that a
# new folder cannot stand beside the floors and escape them.
FLOORED=(game)

tree="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$tree" || { echo "check_includes: no tree at $tree" >&2; exit 2; }

shopt -s nullglob

# The first folder of an include name and the root folder it stands for.
declare -A first_root=()
ambiguous_first=()
add_first() {
    local first="$1" root="$2"
    if [[ -n "${first_root[$first]:-}" && "${first_root[$first]}" != "$root" ]]; then
        ambiguous_first+=("$first")
    fi
    first_root[$first]="$root"
}
for dir in modules/*/; do
    dir="${dir%/}"
    add_first "${dir#modules/}" "$dir"
done
for dir in "${ROOT_FOLDERS[@]}"; do
    [[ -d "$dir" ]] && add_first "$dir" "$dir"
done
for dir in shared/*/; do
    dir="${dir%/}"
    add_first "${dir#shared/}" "$dir"
done
known_names="$(printf '%s\n' "${!first_root[@]}" | LC_ALL=C sort | tr '\n' ' ')"

is_ambiguous_first() {
    local name
    for name in "${ambiguous_first[@]}"; do
        [[ "$1" == "$name" ]] && return 0
    done
    return 1
}

# Sets "unit" to the library or program a file lies in.
unit_of() {
    local file="$1" top rest
    top="${file%%/*}"
    rest="${file#*/}"
    case "$top" in
        modules | platform | tests) unit="$top/${rest%%/*}" ;;
        *) unit="$top" ;;
    esac
}

is_program() {
    [[ "$1" == bench || ( "$1" == tests/* && "$1" != tests/support ) ]]
}

# Whether library "$1" may include files of library "$2".
may_use() {
    local user="$1" used="$2" row lib allowed
    [[ "$user" == "$used" || "$used" == shared ]] && return 0
    is_program "$user" && return 0
    is_program "$used" && return 1
    for row in "${USES[@]}"; do
        read -r lib allowed <<<"$row"
        [[ "$lib" == "$user" ]] || continue
        for lib in $allowed; do
            [[ "$lib" == "$used" ]] && return 0
        done
    done
    return 1
}

failures=0
report() {
    echo "$1: $2"
    failures=$((failures + 1))
}

# How many includes each layer's rule checked, by layer.
declare -A layer_checked=()

# Checks the layering rules for one include of "file" that found "target".
check_layers() {
    local file="$1" target="$2" where="$3" row layer allowed ok folder
    for row in "${LAYERS[@]}"; do
        read -r layer allowed <<<"$row"
        [[ "$file" == "$layer/"* ]] || continue
        unit_of "$target"
        local target_unit="$unit"
        unit_of "$file"
        [[ "$target_unit" == "$unit" ]] || continue
        layer_checked[$layer]=$((${layer_checked[$layer]:-0} + 1))
        ok=0
        for folder in $allowed; do
            [[ "$target" == "$folder/"* ]] && ok=1
        done
        if [[ $ok -eq 0 ]]; then
            report "$where" "\"$target\" lies above $layer, which may include only from: $allowed"
        fi
    done
}

# Checks the reserved headers for one include of "file" that found "target".
check_reserved() {
    local file="$1" target="$2" where="$3" row header allowed place
    for row in "${RESERVED[@]}"; do
        read -r header allowed <<<"$row"
        [[ "$target" == "$header" ]] || continue
        for place in $allowed; do
            [[ "$file" == "$place" || "$file" == "$place/"* ]] && return 0
        done
        report "$where" "\"$header\" may be included only from: $allowed"
    done
}

scanned=()
for dir in "${SCANNED[@]}"; do
    [[ -d "$dir" ]] && scanned+=("$dir")
done
if [[ ${#scanned[@]} -eq 0 ]]; then
    echo "check_includes: none of ${SCANNED[*]} lies in $tree" >&2
    exit 2
fi

checked=0

# Reports each file of a floored library that lies in none of its layers.
for library in "${FLOORED[@]}"; do
    [[ -d "$library" ]] || continue
    floors=()
    for row in "${LAYERS[@]}"; do
        read -r layer _ <<<"$row"
        [[ "$layer" == "$library/"* ]] && floors+=("$layer")
    done
    while IFS= read -r file; do
        inside=0
        for layer in "${floors[@]}"; do
            [[ "$file" == "$layer/"* ]] && inside=1
        done
        [[ $inside -eq 1 ]] || report "$file" "lies in none of $library's floors: ${floors[*]}"
    done < <(find "$library" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | LC_ALL=C sort)
done

while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    name="${BASH_REMATCH[1]}"
    checked=$((checked + 1))
    where="$file:$line"

    if [[ "/$name/" == *"/../"* || "/$name/" == *"/./"* ]]; then
        report "$where" "\"$name\" climbs folders; start it with its library's name"
        continue
    fi
    first="${name%%/*}"
    root="${first_root[$first]:-}"
    if [[ "$name" != */* || -z "$root" ]]; then
        report "$where" "\"$name\" does not start with a library's name or a shared/ folder (one of: ${known_names% })"
        continue
    fi
    if is_ambiguous_first "$first"; then
        report "$where" "\"$name\" is ambiguous: \"$first\" is the name of more than one include root's folder"
        continue
    fi
    target="${root%/*}"
    [[ "$root" == */* ]] && target="$target/$name" || target="$name"
    if [[ ! -f "$target" ]]; then
        report "$where" "\"$name\" names no file ($target)"
        continue
    fi
    folder="${file%/*}"
    if [[ -f "$folder/$name" && "$folder/$name" != "$target" ]]; then
        report "$where" "\"$name\" is found first in the including file's own folder ($folder/$name), not at $target"
        continue
    fi
    unit_of "$file"
    user="$unit"
    unit_of "$target"
    if ! may_use "$user" "$unit"; then
        report "$where" "\"$name\": $user may not include $unit"
        continue
    fi
    check_layers "$file" "$target" "$where"
    check_reserved "$file" "$target" "$where"
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.inl' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${scanned[@]}" | LC_ALL=C sort -t: -k1,1 -k2,2n)

if [[ $failures -gt 0 ]]; then
    echo "check_includes: $failures of $checked quoted includes break the include layout"
    exit 1
fi
echo "check_includes: each of $checked quoted includes starts with its library's name or a shared/ folder"
# The layers kept, each with the includes its rule checked: a layer whose
# count falls to none checks nothing any more (a moved folder, say).
for row in "${LAYERS[@]}"; do
    read -r layer _ <<<"$row"
    echo "check_includes: kept $layer: ${layer_checked[$layer]:-0} includes of its own library, each within the folders it may reach"
done
