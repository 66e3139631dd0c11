#!/usr/bin/env bash
# Every benchmark program (bench/NAME.cpp, one program per file whose name
# holds "Benchmark"; the other files there are parts and support) has its row
# in the README's benchmark table, and every row names such a program: the
# table is how a reader learns what each program times, against what, and its
# target, so a program without a row is a pair nobody knows to run. Plain
# bash and grep.
#   check_bench_table.sh ROOT
set -euo pipefail
root=${1:?the source tree}
programs=$(find "$root/bench" -maxdepth 1 -name '*Benchmark*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort -u)
rows=$(grep -oE '^\| `[A-Za-z0-9_]+Benchmark[A-Za-z0-9_]*` \|' "$root/README.md" | sed -E 's/^\| `([^`]+)` \|/\1/' | sort -u)
status=0
for program in $programs; do
    if ! grep -qx "$program" <<<"$rows"; then
        echo "check_bench_table: $program has no row in the README's benchmark table" >&2
        status=1
    fi
done
for row in $rows; do
    if ! grep -qx "$row" <<<"$programs"; then
        echo "check_bench_table: the README's benchmark table lists $row, which is no program in bench/" >&2
        status=1
    fi
done
[ "$status" = 0 ] && echo "check_bench_table: each of $(echo "$programs" | wc -w) benchmark programs has its row"
exit "$status"
