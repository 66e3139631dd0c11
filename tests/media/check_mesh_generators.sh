#!/usr/bin/env bash
# Checks that each generated mesh of the sample (sample/Media/Meshes/*_xml.py)
# is kept in git as its program writes it: runs every program into a
# temporary folder and compares each XML file it writes, byte for byte, with
# the one beside the program. A hand edit of the XML, or a program changed
# without its output, fails with the file's name.
#
#   check_mesh_generators.sh [source tree]   (default: the tree this script lies in)

set -u

tree="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
meshes="$tree/sample/Media/Meshes"
work="$(mktemp -d "${TMPDIR:-/tmp}/check_mesh_generators.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failed=0
shopt -s nullglob
programs=("$meshes"/*_xml.py)
if [ ${#programs[@]} -eq 0 ]; then
    echo "FAILED: no mesh programs in $meshes"
    exit 1
fi
for program in "${programs[@]}"; do
    out="$work/$(basename "$program" .py)"
    mkdir -p "$out"
    if ! PYTHONDONTWRITEBYTECODE=1 python3 "$program" "$out"; then
        echo "FAILED: $(basename "$program") did not run"
        failed=1
        continue
    fi
    written=("$out"/*.xml)
    if [ ${#written[@]} -eq 0 ]; then
        echo "FAILED: $(basename "$program") wrote no XML"
        failed=1
    fi
    for file in "${written[@]}"; do
        name="$(basename "$file")"
        if ! cmp -s "$file" "$meshes/$name"; then
            echo "FAILED: $name differs from what $(basename "$program") writes; run it again"
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] && echo "the generated meshes match their programs"
exit "$failed"
