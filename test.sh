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

cd "$TORVANE_BUILD_DIR"
ctest --output-on-failure --no-tests=error -j "$(nproc)" --resource-spec-file "$TORVANE_DISPLAYS_SPEC" "$@"
