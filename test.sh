#!/usr/bin/env bash
# Installs what is missing, builds Torvane and runs the whole test suite.
# Exits non-zero when anything fails.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

torvane_install_packages
torvane_build
torvane_ensure_display
torvane_start_test_displays "$(nproc)"
torvane_prepare_test_locale

# The suite first; the fuzz check runs after it whatever the suite's
# result, and either failing fails the run.
status=0
(cd "$TORVANE_BUILD_DIR" &&
    ctest --output-on-failure --no-tests=error -j "$(nproc)" --resource-spec-file "$TORVANE_DISPLAYS_SPEC" "$@") ||
    status=$?
torvane_fuzz_check || status=1
exit "$status"
