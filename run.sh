#!/usr/bin/env bash
# Installs what is missing, builds Torvane and runs the engine on the bundled
# sample project.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

torvane_install_packages
torvane_build

host="$TORVANE_BUILD_DIR/bin/Torvane"
if [ ! -x "$host" ]; then
    torvane_log "the host program was not built ($host)" >&2
    exit 1
fi

torvane_ensure_display
cd "$TORVANE_ROOT/sample/Bin"
torvane_log "running the engine in $PWD (Ctrl+C ends it; see Main.log)"
# Not exec: the virtual display started above must be stopped afterwards.
set +e
"$host" "$@"
exit $?
