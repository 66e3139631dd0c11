#!/usr/bin/env bash
# Installs what is missing, builds Torvane and runs the engine and the game
# on the run copy of the bundled sample project.
#
#   ./run.sh [--fresh] [arguments of the host...]
#
# A game writes its project folder (the options into Main.ini, the keys into
# input.ini, the profiles and the saves), so the engine never runs in the
# checkout's sample/: the first run copies it to TORVANE_RUN_DIR (by default
# $TORVANE_BUILD_DIR/run/sample), and later runs keep playing on that copy,
# whose files thus last from run to run. --fresh replaces the copy by a new
# one of sample/ (what earlier runs wrote there is lost); it is not passed on
# to the host. TORVANE_SKIP_INSTALL=1 and TORVANE_SKIP_BUILD=1 leave out the
# package installation and the build.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

fresh=0
host_arguments=()
for argument in "$@"; do
    if [ "$argument" = --fresh ]; then
        fresh=1
    else
        host_arguments+=("$argument")
    fi
done

TORVANE_RUN_DIR="$(realpath -m "${TORVANE_RUN_DIR:-$TORVANE_BUILD_DIR/run/sample}")"
sample="$TORVANE_ROOT/sample"
# Made when a copy starts, inside it: it marks the folder as a run copy (the
# only kind of folder --fresh removes) and dates the copy against the files
# of sample/.
stamp="$TORVANE_RUN_DIR/.run-copy"

# Copies sample/ to a new folder beside the run copy, which then takes the
# copy's place: a copy cut short leaves the last one as it was.
make_run_copy() {
    local parent partial
    parent="$(dirname "$TORVANE_RUN_DIR")"
    mkdir -p "$parent"
    partial="$(mktemp -d "$parent/.run-copy.XXXXXX")"
    # Stamped before the files are copied: a file of sample/ that changes
    # meanwhile counts as newer than the copy.
    touch "$partial/.run-copy"
    if ! cp -a "$sample/." "$partial/"; then
        rm -rf "$partial"
        return 1
    fi
    rm -rf "$TORVANE_RUN_DIR"
    mv "$partial" "$TORVANE_RUN_DIR"
}

torvane_install_packages
torvane_build

host="$TORVANE_BUILD_DIR/bin/Torvane"
if [ ! -x "$host" ]; then
    torvane_log "the host program was not built ($host)" >&2
    exit 1
fi

case "$TORVANE_RUN_DIR/" in
"$(realpath "$sample")"/*)
    torvane_log "TORVANE_RUN_DIR ($TORVANE_RUN_DIR) lies in sample/: the run copy must lie elsewhere" >&2
    exit 1
    ;;
esac
if [ -e "$TORVANE_RUN_DIR" ] && [ ! -f "$stamp" ]; then
    torvane_log "$TORVANE_RUN_DIR is not a run copy made by run.sh: remove it or set TORVANE_RUN_DIR to another folder" >&2
    exit 1
fi
if [ ! -e "$TORVANE_RUN_DIR" ]; then
    make_run_copy
    torvane_log "copied sample/ to $TORVANE_RUN_DIR: the game keeps its options, keys, profiles and saves there"
elif [ "$fresh" = 1 ]; then
    make_run_copy
    torvane_log "made a fresh copy of sample/ in $TORVANE_RUN_DIR"
elif [ -n "$(find "$sample" -newer "$stamp" -print -quit)" ]; then
    torvane_log "sample/ changed since $TORVANE_RUN_DIR was copied from it; the run keeps that copy (./run.sh --fresh copies sample/ anew)"
fi

torvane_ensure_display
cd "$TORVANE_RUN_DIR/Bin"
torvane_log "running the engine in $PWD (Ctrl+C ends it; see Main.log)"
# Not exec: the virtual display started above must be stopped afterwards.
set +e
"$host" "${host_arguments[@]}"
exit $?
