#!/usr/bin/env bash
# Converts the sample's skinned models (sample/Media/Models/*.mesh.xml and
# *.skeleton.xml, Ogre XML) into the binary .mesh and .skeleton files Ogre
# loads. The binaries are kept in git beside their sources, so that the
# sample runs without the converter; run this after changing the XML and
# commit both.
#
#   scripts/convert_sample_models.sh [output folder]
#
# The output folder defaults to sample/Media/Models itself. The converter's
# log goes to a temporary file, shown only when a conversion fails.
# Exits 2 when OgreXMLConverter (Debian's ogre-1.12-tools) is missing, 1
# when a conversion fails.
set -euo pipefail

models="$(cd "$(dirname "${BASH_SOURCE[0]}")/../sample/Media/Models" && pwd)"
out="${1:-$models}"
converter="${OGRE_XML_CONVERTER:-$(command -v OgreXMLConverter || true)}"
if [ -z "$converter" ] || [ ! -x "$converter" ]; then
    echo "OgreXMLConverter not found (Debian package ogre-1.12-tools)" >&2
    exit 2
fi
mkdir -p "$out"
log="$(mktemp "${TMPDIR:-/tmp}/convert_sample_models.XXXXXX")"
trap 'rm -f "$log"' EXIT

# Skeletons first: a mesh names its skeleton, so both should be current
# together. (The converter itself only records the skeleton's name.)
shopt -s nullglob
for source in "$models"/*.skeleton.xml "$models"/*.mesh.xml; do
    name="$(basename "${source%.xml}")"
    rm -f "$out/$name"
    if ! "$converter" -q -log "$log" "$source" "$out/$name" >/dev/null; then
        echo "converting $source failed:" >&2
        cat "$log" >&2
        exit 1
    fi
    if [ ! -s "$out/$name" ]; then
        echo "converting $source wrote nothing:" >&2
        cat "$log" >&2
        exit 1
    fi
done
