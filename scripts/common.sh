# Shared set-up of run.sh and test.sh: install what is missing, configure and
# build, and give the engine a display. Sourced, not run.

TORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TORVANE_BUILD_DIR="${TORVANE_BUILD_DIR:-$TORVANE_ROOT/build}"
# The clang tree of the fuzz targets (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), apart from the GCC tree.
TORVANE_FUZZ_BUILD_DIR="${TORVANE_FUZZ_BUILD_DIR:-$TORVANE_ROOT/build-fuzz}"

# Debian 12 packages the build, the tests and the engine need.
TORVANE_PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache lld
    xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils libx11-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libogre-1.12-dev ogre-1.12-tools
    libcegui-mk2-dev libcegui-mk2-data fonts-cegui fonts-dejavu-core
    libois-dev libode-dev liblua5.2-dev libluabind-dev libtinyxml-dev libboost-dev libboost-regex-dev
    xdotool imagemagick locales
    clang libclang-rt-14-dev
)

torvane_log() {
    printf '[torvane] %s\n' "$*"
}

# Installs every package of TORVANE_PACKAGES that is not installed yet.
# TORVANE_SKIP_INSTALL=1 leaves it out (a machine set up by hand, or a test
# that runs the scripts on the build it already has).
torvane_install_packages() {
    if [ "${TORVANE_SKIP_INSTALL:-0}" = 1 ]; then
        torvane_log "package installation skipped (TORVANE_SKIP_INSTALL=1)"
        return 0
    fi
    local missing=() pkg
    for pkg in "${TORVANE_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    torvane_log "installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# Configures (once) and builds everything in TORVANE_BUILD_DIR, then says
# what the build cost: its wall and CPU time and its ten slowest steps, so
# that each submission's CI log shows where a growing build's time goes.
# TORVANE_SKIP_BUILD=1 uses the build tree as it is.
torvane_build() {
    if [ "${TORVANE_SKIP_BUILD:-0}" = 1 ]; then
        torvane_log "build skipped (TORVANE_SKIP_BUILD=1)"
        return 0
    fi
    if [ ! -f "$TORVANE_BUILD_DIR/build.ninja" ]; then
        cmake -S "$TORVANE_ROOT" -B "$TORVANE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    local ninja_log="$TORVANE_BUILD_DIR/.ninja_log" logged=0
    if [ -f "$ninja_log" ]; then
        logged=$(wc -l <"$ninja_log")
    fi
    # bash's own timer: it counts the CPU of every process the build waited
    # for (compilers, linkers, the cache), which a fresh machine's missing
    # /usr/bin/time could not.
    local TIMEFORMAT='%R %U %S'
    local times
    { times=$( { time cmake --build "$TORVANE_BUILD_DIR" 2>&3 >&3; } 2>&1 ); } 3>&1
    torvane_report_build "$ninja_log" "$logged" $times
}

# Configures (once) the clang tree of the fuzz targets, builds the fuzz
# programs and only the libraries they link (not the heavy ones, see
# tests/fuzz/CMakeLists.txt), and runs each program a few seconds
# (TORVANE_FUZZ_SECONDS, 3 by default) over a copy of its corpus, so that
# the fuzz build keeps compiling and a fault a short run finds fails the
# check. Line tables only and no optimisation: the build is most of the
# step's cost (-O0 halves the compile of the graphics module's largest
# batch against -O1), the runs are seconds long, and a fault's stack still
# names its lines. Set TORVANE_SKIP_FUZZ=1 to leave it out.
torvane_fuzz_check() {
    if [ "${TORVANE_SKIP_FUZZ:-0}" = 1 ]; then
        torvane_log "fuzz check skipped (TORVANE_SKIP_FUZZ=1)"
        return 0
    fi
    if [ ! -f "$TORVANE_FUZZ_BUILD_DIR/build.ninja" ]; then
        CC=clang CXX=clang++ cmake -S "$TORVANE_ROOT" -B "$TORVANE_FUZZ_BUILD_DIR" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -gline-tables-only -DNDEBUG" \
            "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 -gline-tables-only -DNDEBUG" -DTORVANE_FUZZ=ON -DTORVANE_BUILD_BENCHMARKS=OFF ||
            return 1
    fi
    local ninja_log="$TORVANE_FUZZ_BUILD_DIR/.ninja_log" logged=0
    if [ -f "$ninja_log" ]; then
        logged=$(wc -l <"$ninja_log")
    fi
    # Called where a failure does not end the script (test.sh goes on to
    # report it), so the build's status is kept by hand.
    local TIMEFORMAT='%R %U %S'
    local times built=0
    { times=$( { time cmake --build "$TORVANE_FUZZ_BUILD_DIR" --target TorvaneFuzzTargets 2>&3 >&3; } 2>&1 ); } 3>&1 ||
        built=$?
    torvane_log "fuzz targets (clang):"
    torvane_report_build "$ninja_log" "$logged" $times
    if [ "$built" -ne 0 ]; then
        torvane_log "the fuzz targets did not build" >&2
        return 1
    fi
    # The targets with a window of their own take a display as the
    # suite's windowed tests do.
    local displays=()
    if [ -n "$TORVANE_DISPLAYS_SPEC" ]; then
        displays=(--resource-spec-file "$TORVANE_DISPLAYS_SPEC")
    fi
    ctest --test-dir "$TORVANE_FUZZ_BUILD_DIR" --output-on-failure --no-tests=error -L fuzz -LE heavy -j "$(nproc)" \
        "${displays[@]}"
}

# torvane_report_build <ninja log> <lines it had before> <wall> <user> <system>
# Prints the build's cost and the ten steps that took longest. Ninja appends
# one line per step it ran; when it compacted its log at the start, the
# whole log stands for this build.
torvane_report_build() {
    local ninja_log="$1" skip="$2" wall="$3" user="$4" system="$5"
    if [ ! -f "$ninja_log" ] || [ "$(wc -l <"$ninja_log")" -lt "$skip" ]; then
        skip=0
    fi
    local steps=0
    if [ -f "$ninja_log" ]; then
        steps=$(awk -v skip="$skip" 'NR > skip && !/^#/' "$ninja_log" | wc -l)
    fi
    torvane_log "$(awk -v w="$wall" -v u="$user" -v s="$system" -v n="$steps" \
        'BEGIN { printf "build: %d steps, %.0f s wall, %.0f s CPU (%.1f CPU-minutes: %.0f s user, %.0f s system)", n, w, u + s, (u + s) / 60, u, s }')"
    if [ "$steps" -gt 0 ]; then
        torvane_log "the ten slowest steps of this build (seconds):"
        # The last stage reads all its input: a head that stopped early
        # would end sort by SIGPIPE, which pipefail makes the build's failure.
        awk -F '\t' -v skip="$skip" 'NR > skip && !/^#/ { printf "%9.1f  %s\n", ($2 - $1) / 1000, $4 }' "$ninja_log" |
            sort -rn | awk 'NR <= 10'
    fi
}

# The virtual X servers this script started and the resource file that
# hands them to the tests; one exit trap stops and removes them.
TORVANE_XVFB_PIDS=()
TORVANE_DISPLAYS_SPEC=""
torvane_stop_displays() {
    kill "${TORVANE_XVFB_PIDS[@]}" 2>/dev/null || true
    rm -f "$TORVANE_DISPLAYS_SPEC"
}

# Starts one virtual X server and sets TORVANE_XVFB_DISPLAY to its number
# once it accepts connections. The server picks a free number itself and
# writes it to a file: two scripts that looked for a free number at the same
# moment would both take the same one, and the one whose server failed to
# start would run its tests on the other's, which goes away when that script
# ends.
torvane_start_xvfb() {
    local number_file pid
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    pid=$!
    TORVANE_XVFB_PIDS+=("$pid")
    trap torvane_stop_displays EXIT
    local i n
    for i in $(seq 1 100); do
        if read -r n <"$number_file" && [ -n "$n" ]; then
            rm -f "$number_file"
            TORVANE_XVFB_DISPLAY="$n"
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    rm -f "$number_file"
    torvane_log "could not start Xvfb" >&2
    return 1
}

# Starts a virtual X server when there is no display, for the engine and
# for the tests that send input through xdotool (they run alone).
torvane_ensure_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    torvane_start_xvfb || return 1
    export DISPLAY=":$TORVANE_XVFB_DISPLAY"
    torvane_log "started Xvfb on $DISPLAY"
}

# Starts one virtual X server per test job (at most 8) for the windowed
# tests and writes the CTest resource file that hands them out; its path is
# in TORVANE_DISPLAYS_SPEC, for `ctest --resource-spec-file`. Windows of one
# display overlap, and GL reads back undefined pixels where another window
# covers them, so a windowed test needs a display to itself while it runs:
# with one display they run one at a time, which left all but one core idle
# for most of the suite. CTest gives each test one display and sets
# CTEST_RESOURCE_GROUP_0_DISPLAYS; tests/support/TestDisplay.cpp points
# DISPLAY at it.
torvane_start_test_displays() {
    local count=$1 i entries=()
    if [ "$count" -gt 8 ]; then
        count=8
    fi
    for i in $(seq 1 "$count"); do
        torvane_start_xvfb || return 1
        entries+=("{\"id\": \"$TORVANE_XVFB_DISPLAY\"}")
    done
    TORVANE_DISPLAYS_SPEC="$(mktemp --suffix=.json)"
    local joined
    joined="$(IFS=,; echo "${entries[*]}")"
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [%s]}]}\n' "$joined" >"$TORVANE_DISPLAYS_SPEC"
    torvane_log "started $count Xvfb servers for the windowed tests"
    # Mesa's software renderer compiles each program's shaders anew at its
    # start (its disk cache keeps only some of them), and the windowed tests
    # are short programs that draw a few small frames: LLVM's optimisation
    # of those shaders cost them more than it saved (about a tenth of the
    # windowed tests' CPU). The pixels they check come out the same.
    export GALLIVM_PERF="${GALLIVM_PERF:-nopt}"
    # The engine under test draws at most ten frames a second: drawn as
    # fast as the CPU can, the frames of the windowed tests took most of the
    # suite's CPU, and every test waits on what the engine did (a log line,
    # a file, a window), never on a frame count.
    export TORVANE_FRAME_MILLISECONDS="${TORVANE_FRAME_MILLISECONDS:-100}"
}

# Compiles a German locale (decimal comma) into the build folder and points
# LOCPATH at it, so that the tests that check number texts against the
# process locale run on any machine, whatever locales it has generated.
torvane_prepare_test_locale() {
    local folder="$TORVANE_BUILD_DIR/locale"
    if [ ! -d "$folder/de_DE.UTF-8" ]; then
        mkdir -p "$folder"
        localedef -i de_DE -f UTF-8 "$folder/de_DE.UTF-8" >/dev/null 2>&1 || true
    fi
    if [ -d "$folder/de_DE.UTF-8" ]; then
        export LOCPATH="$folder"
    fi
}
