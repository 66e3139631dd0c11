#!/usr/bin/env bash
# Plays a copy of the sample for a while and samples the game's memory
# (VmRSS and VmHWM of /proc/<pid>/status) once a minute, to show whether it
# stays flat once the story has started.
#
#   scripts/soak.sh [--minutes N] [--out FILE] [--warmup M] [--limit-kb K]
#
# The run: the title screen (one sample "title" once it shows), a new story,
# then, until N minutes (default 30) of play have passed, the player walks
# ahead into the spawner's trigger and back, fires, strafes, and every few
# cycles the console restarts the spawners (so that waves keep coming),
# saves and shows the quests. The player is made invulnerable and given
# ammunition through the console: a death would end the soak's fighting,
# and the death screen is not what it measures.
#
# --minutes 0 ends at the title screen (the profile of a start alone).
# The samples go to FILE (default soak.tsv in the current folder): one line
# per minute, "minute <tab> VmRSS kB <tab> VmHWM kB <tab> RssAnon kB". The
# run passes when RssAnon grew by less than K kB (default 6144) from minute
# M (default 10, at most a third of the run) to its end: the first minutes
# load what the story meets the first time (the dedaros, the weapons'
# effects, the HUD's windows, Mesa's shaders), after that a game that keeps
# nothing it no longer needs holds what it holds. RssAnon is the heap and
# the other anonymous memory, where a leak grows; VmRSS also counts the
# pages of the libraries (Mesa's and LLVM's alone are some 100 MB), which
# the kernel drops and reads again as the machine's other programs need
# memory, so it moves by tens of MB without the game doing anything. The
# bound leaves room for the heap's fragmentation and glibc's per-thread
# arenas, which move RssAnon by a few MB from minute to minute without any
# growth of what is allocated; a leak of 5 kB a second (some hundred bytes
# a frame) passes it in the last 20 minutes of a 30-minute run.
#
# Runs on the build in TORVANE_BUILD_DIR (by default build/; it needs the
# host, the game and the test module TestMenuProbe, whose file MenuProbe.txt
# tells the script where the title's buttons stand). The copy of the sample
# lies in a temporary folder that is removed at the end (TORVANE_SOAK_KEEP=1
# keeps it). TORVANE_SOAK_WRAP runs the host under another program, e.g.
# TORVANE_SOAK_WRAP="heaptrack -o /tmp/soak" for a heap profile of the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

minutes=30
out="$PWD/soak.tsv"
warmup=10
limit_kb=6144
while [ $# -gt 0 ]; do
    case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --out) out="$(realpath -m "$2")"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --limit-kb) limit_kb="$2"; shift 2 ;;
    *) torvane_log "soak: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [ "$warmup" -gt $((minutes / 3)) ]; then
    warmup=$((minutes / 3))
fi

host="$TORVANE_BUILD_DIR/bin/Torvane"
for file in "$host" "$TORVANE_BUILD_DIR/bin/libAshgrave.so" "$TORVANE_BUILD_DIR/bin/libTestMenuProbe.so"; do
    if [ ! -e "$file" ]; then
        torvane_log "soak: $file is missing (ninja -C $TORVANE_BUILD_DIR Torvane Ashgrave TestMenuProbe)" >&2
        exit 1
    fi
done
for tool in xdotool awk; do
    command -v "$tool" >/dev/null || { torvane_log "soak: $tool is not installed" >&2; exit 1; }
done

copy="$(mktemp -d "${TMPDIR:-/tmp}/torvane-soak.XXXXXX")"
game_pid=""
runner_pid=""
finish() {
    if [ -n "$runner_pid" ] && kill -0 "$runner_pid" 2>/dev/null; then
        if [ -n "$window" ]; then
            xdotool windowclose "$window" 2>/dev/null || true
        fi
        for _ in $(seq 1 300); do
            kill -0 "$runner_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$runner_pid" 2>/dev/null || true
    fi
    if [ "${TORVANE_SOAK_KEEP:-0}" = 1 ]; then
        torvane_log "soak: the copy stays in $copy"
    else
        rm -rf "$copy"
    fi
    torvane_stop_displays
}
window=""
trap finish EXIT
cp -a "$TORVANE_ROOT/sample/." "$copy/"
bin="$copy/Bin"
sed -i 's/^\[\/modules\]/TestMenuProbe\n[\/modules]/' "$bin/modules.cfg"
# xdotool's pointer reaches the GUI only when the game leaves the mouse to the desktop.
sed -i 's/MouseMode = Exclusive/MouseMode = Shared/' "$bin/Main.ini"

torvane_ensure_display
# Again: the display's start sets a trap of its own (finish calls it).
trap finish EXIT
probe="$bin/MenuProbe.txt"

# The middle of the shown window with that ID (a button when several carry
# it), as "x y"; nothing when none shows.
window_middle() {
    awk -F '\t' -v id="$1" '
        $1 == "window" && $3 == id && (found == "" || $4 ~ /Button/) {
            found = int(($5 + $7) / 2) " " int(($6 + $8) / 2)
        }
        END { if (found != "") print found }' "$probe" 2>/dev/null
}

# The text of the shown window of that name.
window_text() {
    awk -F '\t' -v name="$1" '$1 == "window" && $2 == name { print $9; exit }' "$probe" 2>/dev/null
}

shows() {
    awk -F '\t' -v name="$1" '$1 == "window" && $2 == name { found = 1 } END { exit !found }' "$probe" 2>/dev/null
}

# Waits (at most the given seconds) until the command succeeds.
await() {
    local seconds="$1" what="$2"
    shift 2
    local end=$((SECONDS + seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ] || ! kill -0 "$runner_pid" 2>/dev/null; then
            torvane_log "soak: the game never showed $what" >&2
            return 1
        fi
        sleep 0.2
    done
}

has_window_id() { [ -n "$(window_middle "$1")" ]; }
text_is() { [ "$(window_text "$1")" = "$2" ]; }
hidden() { ! shows "$1"; }

cursor() { awk -F '\t' '$1 == "cursor" { print int($2) " " int($3); exit }' "$probe" 2>/dev/null; }

# Clicks the middle of the window with that ID once it shows. CEGUI's cursor
# may stand off the pointer by a fixed amount (it adds the motion from where
# it first saw the pointer): the click goes where the cursor lands on it.
click_id() {
    local id="$1" what="$2" middle x y seen cx cy
    await 120 "$what" has_window_id "$id" || return 1
    middle="$(window_middle "$id")"
    x="${middle% *}" y="${middle#* }"
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" "$x" "$y"
        sleep 0.5
        seen="$(cursor)"
        cx="${seen% *}" cy="${seen#* }"
        [ "$seen" = "${middle% *} ${middle#* }" ] && break
        x=$((x + ${middle% *} - cx)) y=$((y + ${middle#* } - cy))
    done
    xdotool click 1
    sleep 0.5
}

console() {
    xdotool key --delay 100 grave
    await 60 "the console" shows ConsoleEdit || return 1
    xdotool type --delay 100 "$1"
    xdotool key --delay 100 Return
    sleep 0.5
    xdotool key --delay 100 grave
    await 60 "the console closed" hidden ConsoleWindow || return 1
    sleep 0.5
}

sample_memory() {
    awk -v label="$1" '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { hwm = $2 } /^RssAnon:/ { anon = $2 }
        END { printf "%s\t%d\t%d\t%d\n", label, rss, hwm, anon }' \
        "/proc/$game_pid/status" | tee -a "$out"
}

cd "$bin"
# shellcheck disable=SC2086
${TORVANE_SOAK_WRAP:-} "$host" >"$copy/host.out" 2>&1 &
runner_pid=$!
torvane_log "soak: playing a copy of the sample in $copy for $minutes minutes on $DISPLAY"
# The game itself: the host, or the host under the wrapper (a process of
# the host's program whose folder is the copy's).
game_process() {
    local status
    for status in /proc/[0-9]*; do
        if [ "$(readlink "$status/exe" 2>/dev/null)" = "$(realpath "$host")" ] &&
            [ "$(readlink "$status/cwd" 2>/dev/null)" = "$bin" ]; then
            echo "${status#/proc/}"
            return 0
        fi
    done
    return 1
}
await 60 "its process" game_process >/dev/null
game_pid="$(game_process)"
await 300 "the title screen" shows MainMenuWindow
window="$(xdotool search --name '^Torvane$' | head -n 1)"
printf 'minute\tVmRSS_kB\tVmHWM_kB\tRssAnon_kB\n' >"$out"
sleep 5
sample_memory title
if [ "$minutes" -eq 0 ]; then
    exit 0
fi

click_id 3 "the \"Play\" button"
click_id 4105 "the play menu's \"New story\" button"
click_id 1080 "the question's \"Yes\" button"
await 300 "the story's first page" text_is StoryTextTitle Awakening
# A page takes the space key only once it has shown a moment: pressed
# again until the page turns.
turn_page() {
    local text end=$((SECONDS + 120))
    text="$(window_text StoryTextText)"
    while [ "$(window_text StoryTextText)" = "$text" ]; do
        if [ "$SECONDS" -ge "$end" ]; then
            torvane_log "soak: the story's page never turned" >&2
            return 1
        fi
        xdotool key --delay 100 space
        sleep 1
    done
}
turn_page
turn_page
await 300 "the HUD" shows MainCharacterWeaponAmmo_StaticImage
sleep 3
console "god on"
console "ammo"
sample_memory 0

start=$SECONDS
next=60
cycle=0
hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}
while [ $((SECONDS - start)) -lt $((minutes * 60)) ]; do
    kill -0 "$game_pid" 2>/dev/null || { torvane_log "soak: the game ended early" >&2; exit 1; }
    cycle=$((cycle + 1))
    hold w 4
    xdotool mousedown 1
    hold a 1
    hold d 1
    xdotool mouseup 1
    hold s 4
    xdotool mousedown 1
    sleep 3
    xdotool mouseup 1
    if [ $((cycle % 6)) -eq 0 ]; then
        console respawn
        console ammo
    fi
    if [ $((cycle % 20)) -eq 0 ]; then
        console save
        console quests
    fi
    while [ $((SECONDS - start)) -ge "$next" ]; do
        sample_memory $((next / 60))
        next=$((next + 60))
    done
done

# The growth from the end of the warm-up to the end of the run.
read -r from to < <(awk -F '\t' -v w="$warmup" -v n="$minutes" '$1 == w { a = $4 } $1 == n { b = $4 } END { print a + 0, b + 0 }' "$out")
title_hwm="$(awk -F '\t' '$1 == "title" { print $3 }' "$out")"
last_hwm="$(awk -F '\t' -v n="$minutes" '$1 == n { print $3 }' "$out")"
growth=$((to - from))
torvane_log "soak: VmHWM $((title_hwm / 1024)) MB at the title, $((last_hwm / 1024)) MB after $minutes minutes;" \
    "RssAnon grew by $growth kB from minute $warmup to minute $minutes (bound $limit_kb kB); samples in $out"
if [ "$growth" -ge "$limit_kb" ]; then
    torvane_log "soak: the game's memory grew after the warm-up" >&2
    exit 1
fi
