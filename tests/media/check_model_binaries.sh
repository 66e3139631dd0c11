#!/usr/bin/env bash
# Checks that the sample's committed model binaries (sample/Media/Models:
# .mesh, .skeleton) are what OgreXMLConverter makes from the XML beside
# them, so that a changed XML without its converted binary is caught.
# Converts into a temporary folder with scripts/convert_sample_models.sh and
# compares byte for byte. Exits 77 (skipped) when the converter is missing,
# 1 on any difference, a binary without its XML or an XML without its binary.
#
#   check_model_binaries.sh [source tree]   (default: the tree this script lies in)

set -u

tree="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
models="$tree/sample/Media/Models"
work="$(mktemp -d "${TMPDIR:-/tmp}/check_model_binaries.XXXXXX")"
trap 'rm -rf "$work"' EXIT

"$tree/scripts/convert_sample_models.sh" "$work"
status=$?
if [ "$status" -eq 2 ]; then
    echo "SKIPPED: OgreXMLConverter is not installed (Debian package ogre-1.12-tools); the binaries were not checked"
    exit 77
elif [ "$status" -ne 0 ]; then
    echo "FAILED: the conversion of $models failed"
    exit 1
fi

failed=0
shopt -s nullglob
sources=("$models"/*.mesh.xml "$models"/*.skeleton.xml)
if [ ${#sources[@]} -eq 0 ]; then
    echo "FAILED: no model sources in $models"
    exit 1
fi
for source in "${sources[@]}"; do
    name="$(basename "${source%.xml}")"
    if [ ! -f "$models/$name" ]; then
        echo "FAILED: $name is not committed beside $(basename "$source"); run scripts/convert_sample_models.sh"
        failed=1
    elif ! cmp -s "$work/$name" "$models/$name"; then
        echo "FAILED: $name differs from what the converter makes of $(basename "$source"); run scripts/convert_sample_models.sh"
        failed=1
    fi
done
for binary in "$models"/*.mesh "$models"/*.skeleton; do
    if [ ! -f "$binary.xml" ]; then
        echo "FAILED: $(basename "$binary") has no XML source beside it"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "the model binaries match their sources"
exit "$failed"
