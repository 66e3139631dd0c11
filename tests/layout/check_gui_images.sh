#!/usr/bin/env bash
# Every image the game names in the GUI's notation ("set:SET image:NAME") is
# an image of an image set the sample's "Dedaro" scheme loads: a window
# given an image the GUI lacks throws, and the refresh that set it (an
# inventory, a trade panel, a character sheet page) stops halfway. Names
# made at run time ("set:SET image:" followed by a variable) and comments
# are not checked. Plain bash, grep and sed.
#   check_gui_images.sh ROOT
set -euo pipefail
root=${1:?the source tree}
gui="$root/sample/Media/GUI"
scheme="$gui/Dedaro.scheme"
# "SET/NAME" of every image of every image set the scheme loads.
known=$(for file in $(sed -nE 's/.*<Imageset filename="([^"]+)".*/\1/p' "$scheme"); do
    set_name=$(sed -nE 's/.*<Imageset [^>]*name="([^"]+)".*/\1/p' "$gui/$file")
    sed -nE "s|.*<Image name=\"([^\"]+)\".*|$set_name/\1|p" "$gui/$file"
done | sort -u)
named=$(grep -rhE 'set:[A-Za-z0-9_]+ image:[A-Za-z0-9_]+' "$root/game" --include='*.cpp' --include='*.h' |
    grep -vE '^\s*//' | grep -oE 'set:[A-Za-z0-9_]+ image:[A-Za-z0-9_]+' | sed -E 's/set:([^ ]+) image:/\1\//' | sort -u)
missing=$(comm -13 <(echo "$known") <(echo "$named"))
if [ -n "$missing" ]; then
    for image in $missing; do
        echo "check_gui_images: the game names the image '$image', which no image set of $scheme holds" >&2
    done
    exit 1
fi
echo "check_gui_images: each of $(echo "$named" | wc -w) images the game names is in the sample's scheme"
