#!/usr/bin/env bash
# Every font the game's rich texts name in their markup ([font='NAME']) is a
# font of the sample project that the game creates at its start: a markup
# font the GUI does not have stops the rendering the first time the text
# shows (a tooltip, a description). Plain bash and grep.
#   check_markup_fonts.sh ROOT
set -euo pipefail
root=${1:?the source tree}
fonts="$root/sample/Media/GUI"
created="$root/game/screens/gui/GUICallback.cpp"
status=0
names=$(grep -rhoE "\[font='[^']+'\]" "$root/game" --include='*.cpp' --include='*.h' | sed -E "s/\[font='([^']+)'\]/\1/" | sort -u)
for name in $names; do
    if [ ! -f "$fonts/$name.font" ]; then
        echo "check_markup_fonts: the markup font '$name' has no $name.font in sample/Media/GUI" >&2
        status=1
    elif ! grep -q "\"$name.font\"" "$created"; then
        echo "check_markup_fonts: the markup font '$name' is not among the fonts the game creates" >&2
        status=1
    elif ! grep -q "name=\"$name\"" "$fonts/$name.font"; then
        echo "check_markup_fonts: $name.font does not name its font '$name'" >&2
        status=1
    fi
done
[ "$status" = 0 ] && echo "check_markup_fonts: each of $(echo "$names" | wc -w) markup fonts is the game's"
exit "$status"
