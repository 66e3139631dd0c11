#!/usr/bin/env bash
# Checks how the engine's sources include each other's files.
#
# Usage: check_includes.sh [tree]   (tree: the source tree, default the one
# this script lies in)
#
# Each library has one include root, its own folder, and every library sees
# shared/ as well. A quoted include names a file by its path from one of
# those roots. A bare name that finds its file only because the compiler
# first looks in the including file's own folder, or only because of the
# order of a target's include folders, breaks as soon as a file moves or a
# folder is added: this check makes such names fail the test suite.
#
# It reads every .h, .cpp and .inl file under the scanned folders and
# reports, as file:line and a reason, each quoted include that
#   - in a library file below its library's root, reaches its file through
#     the including file's own folder;
#   - climbs folders with "..";
#   - can name more than one file among the include roots;
#   - names no file at all;
#   - crosses one of the layering rules below.
# Test programs (tests/<program>/, bench/) are not libraries: a program's
# own headers are found in the including file's folder or by path from the
# program's folder. Angle-bracket includes are left to the compiler.
# Exits 1 when it reports anything.

set -u

# Folders whose files are scanned.
SCANNED=(modules platform host game shared tests bench)

# Library include roots: each folder these patterns match is one library's
# root (a module, a platform library, the host, the game library, the shared
# headers, the test support library).
LIBRARY_ROOTS=("modules/*" "platform/*" host game shared tests/support)

# Program folders: each matching folder that is not a library root holds
# test or benchmark programs.
PROGRAM_ROOTS=("tests/*" bench)

# Layering rules: "<layer> <folder>...": a file under <layer> may include,
# of its own library, only files under the listed folders. Files of other
# libraries (shared/ above all) are not restricted here.
LAYERS=(
    # The ODE layer is the bottom of the physics module: it knows nothing of
    # the module built on it.
    "modules/physics/ode modules/physics/ode"
)

# Quoted includes that name a file the build writes (no such header yet).
GENERATED=()

tree="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$tree" || { echo "check_includes: no tree at $tree" >&2; exit 2; }

shopt -s nullglob

library_roots=()
for pattern in "${LIBRARY_ROOTS[@]}"; do
    for dir in $pattern; do
        [[ -d "$dir" ]] && library_roots+=("$dir")
    done
done

is_library_root() {
    local root
    for root in "${library_roots[@]}"; do
        [[ "$1" == "$root" ]] && return 0
    done
    return 1
}

program_roots=()
for pattern in "${PROGRAM_ROOTS[@]}"; do
    for dir in $pattern; do
        [[ -d "$dir" ]] && ! is_library_root "$dir" && program_roots+=("$dir")
    done
done

# Sets "owner" to the library root or program folder the file lies in, and
# "owner_kind" to library or program. The longest matching folder wins.
find_owner() {
    local file="$1" root
    owner="" owner_kind=""
    for root in "${library_roots[@]}"; do
        if [[ "$file" == "$root/"* && ${#root} -gt ${#owner} ]]; then
            owner="$root" owner_kind=library
        fi
    done
    for root in "${program_roots[@]}"; do
        if [[ "$file" == "$root/"* && ${#root} -gt ${#owner} ]]; then
            owner="$root" owner_kind=program
        fi
    done
    if [[ -z "$owner" ]]; then
        owner="${file%/*}" owner_kind=program
    fi
}

# Candidate files of one include, each found once, in "found".
found=()
add_found() {
    local candidate="$1" known
    [[ -f "$candidate" ]] || return 0
    for known in "${found[@]}"; do
        [[ "$known" == "$candidate" ]] && return 0
    done
    found+=("$candidate")
}

is_generated() {
    local name
    for name in "${GENERATED[@]}"; do
        [[ "$1" == "$name" ]] && return 0
    done
    return 1
}

failures=0
report() {
    echo "$1: $2"
    failures=$((failures + 1))
}

# Checks the layering rules for one include of "file" that found "target".
check_layers() {
    local file="$1" target="$2" where="$3" row layer allowed ok folder target_owner
    for row in "${LAYERS[@]}"; do
        read -r layer allowed <<<"$row"
        [[ "$file" == "$layer/"* ]] || continue
        find_owner "$target"
        target_owner="$owner"
        find_owner "$file"
        [[ "$target_owner" == "$owner" ]] || continue
        ok=0
        for folder in $allowed; do
            [[ "$target" == "$folder/"* ]] && ok=1
        done
        if [[ $ok -eq 0 ]]; then
            report "$where" "\"${target#"$owner"/}\" lies above $layer, which may include only from: $allowed"
        fi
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

while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]] || continue
    name="${BASH_REMATCH[1]}"
    checked=$((checked + 1))
    where="$file:$line"
    folder="${file%/*}"
    find_owner "$file"

    if [[ "/$name/" == *"/../"* || "/$name/" == *"/./"* ]]; then
        report "$where" "\"$name\" climbs folders; name the file by its path from an include root"
        continue
    fi

    found=()
    if [[ "$owner_kind" == library && "$folder" != "$owner" && -f "$folder/$name" ]]; then
        report "$where" "\"$name\" is found through the including file's own folder; name it by its path from $owner/ (\"${folder#"$owner"/}/$name\")"
        check_layers "$file" "$folder/$name" "$where"
        continue
    fi
    if [[ "$owner_kind" == program ]]; then
        add_found "$folder/$name"
        add_found "$owner/$name"
    fi
    for root in "${library_roots[@]}"; do
        add_found "$root/$name"
    done

    if [[ ${#found[@]} -eq 0 ]]; then
        is_generated "$name" || report "$where" "\"$name\" names no file under any include root"
    elif [[ ${#found[@]} -gt 1 ]]; then
        report "$where" "\"$name\" is ambiguous: ${found[*]}"
    else
        check_layers "$file" "${found[0]}" "$where"
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.inl' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${scanned[@]}" | LC_ALL=C sort -t: -k1,1 -k2,2n)

if [[ $failures -gt 0 ]]; then
    echo "check_includes: $failures of $checked quoted includes break the include layout"
    exit 1
fi
echo "check_includes: each of $checked quoted includes names its file by path from an include root"
