#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Start-up time, memory and idle CPU of Tinctor beside an empty Qt Widgets
# window (bench/empty_window.cpp), both under one private X server, run in
# turn so that a busy machine slows both alike. For each program:
#   window mapped   time from exec until its first top-level window is mapped,
#                   and the CPU time the program spent until then
#   resident memory VmRSS one second after exec
#   idle CPU        utime+stime over the next idle seconds (name-plate sweep
#                   and text cursor running), as % of one core; "exact" is
#                   the same from the scheduler's nanosecond run times
#   idle CPU unmapped the same again after the probe has unmapped the window,
#                   as a window manager does with a minimised one
# and prints the medians (and the fastest run mapped, the one least disturbed
# by other work) and the ratios Tinctor / empty. A benchmark, not a
# test: it passes no judgement, it only reports.
#
# With --trace it first shows where Tinctor's start-up time goes: the
# medians of bench_startup_trace's marks (application made, fonts, main
# window made, shown, first exposed, first painted, in ms since main()),
# and, when perf is installed, the share of the program's CPU until it
# idles that each of its own parts and Qt's big steps take, inclusive of
# what they call (perf record -g over a few starts).
#
#   bench/startup.sh [--trace] [BUILD_DIR]  default: build-bench beside this folder
#   RUNS=7 IDLE_SECONDS=10                  runs per program; length of the idle window
set -euo pipefail

trace=""
if [ "${1:-}" = --trace ]; then
    trace=yes
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=$(realpath -m "${1:-$source_dir/build-bench}")
runs=${RUNS:-7}
idle=${IDLE_SECONDS:-10}

# Reuses a build when there is one, and builds only what is missing.
if ! grep -qs '^TINCTOR_BUILD_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    build_type=()
    [ -f "$build/CMakeCache.txt" ] || build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake -S "$source_dir" -B "$build" "${build_type[@]}" -DTINCTOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target tinctor bench_empty_window bench_map_probe \
    ${trace:+bench_startup_trace} >/dev/null
tracer=$build/bench/bench_startup_trace

tinctor=$build/app/tinctor
empty=$build/bench/bench_empty_window
probe=$build/bench/bench_map_probe

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and reports it, as in tests/e2e/lib.sh.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
read -r -t 10 number <&"$display_fd" || {
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
}
export DISPLAY=":$number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# A private runtime folder, as a desktop session gives; Qt warns without one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

sorted_values() { # FILE KEY: the values of KEY=value over the file's lines, smallest first
    tr ' ' '\n' <"$1" | sed -n "s/^$2=//p" | sort -g
}
median() { # FILE KEY
    sorted_values "$1" "$2" |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
fastest() { # FILE KEY: the smallest value, the run that other work on the machine disturbed least
    sorted_values "$1" "$2" | head -n 1
}

# --trace: the first show in stages, side by side with the empty window's,
# then the instructions each start-up runs, counted by callgrind, which no
# other load on the machine changes.
trace_startup() {
    local stage last_t=0 last_e=0 t e name
    for ((run = 0; run <= runs; run++)); do
        # The first run reads fonts and libraries from disk: not recorded.
        "$tracer" >>"$work/trace-tinctor.$((run > 0))"
        "$tracer" --empty >>"$work/trace-empty.$((run > 0))"
    done
    echo "first show in stages, medians of $runs runs: ms since main() when each ended, and its own ms"
    printf '%-12s %9s %9s %9s %9s\n' stage Tinctor own empty own
    for stage in application window show exposed painted; do
        t=$(median "$work/trace-tinctor.1" "$stage")
        e=$(median "$work/trace-empty.1" "$stage")
        awk -v s="$stage" -v t="$t" -v e="$e" -v lt="$last_t" -v le="$last_e" \
            'BEGIN { printf "%-12s %9.1f %9.1f %9.1f %9.1f\n", s, t, t - lt, e, e - le }'
        last_t=$t
        last_e=$e
    done
    command -v valgrind >/dev/null || {
        echo "(valgrind is not installed, Debian valgrind: no instruction counts)"
        return
    }
    echo
    echo "instructions until the first paint ended (callgrind), in millions"
    for name in tinctor empty; do
        local which=()
        [ "$name" = empty ] && which=(--empty)
        # Away from the sources: below its working folder, callgrind_annotate
        # names files by relative paths, and splits functions in two.
        (
            cd "$work"
            valgrind --tool=callgrind --callgrind-out-file="callgrind.$name" "$tracer" "${which[@]}" \
                >/dev/null 2>&1
            callgrind_annotate --inclusive=yes --tree=calling --threshold=100 "callgrind.$name" \
                >"calls.$name" 2>/dev/null
        )
    done
    # calls NAME FUNCTION: FUNCTION's instructions with its callees', then
    # those of each callee that runs half a million or more.
    calls() {
        awk -v f="$2" '$0 ~ ("[*]  .*" f) { on = 1; n = $1; gsub(",", "", n); printf "%12.2f  in all\n", n / 1e6; next }
            on && /^$/ { exit }
            on { n = $1; gsub(",", "", n); if (n + 0 >= 5e5) { s = $0; sub(/^ *[0-9,]+ *\([ 0-9.%]+\) *> *[^:]*:/, "", s);
                 sub(/\(.*$/, "", s); printf "%12.2f  %s\n", n / 1e6, s } }' "$work/calls.$1" | sort -rn
    }
    for name in tinctor empty; do
        printf '%s: %s in all; main():\n' "$name" \
            "$(awk '/PROGRAM TOTALS/ { n = $1; gsub(",", "", n); printf "%.2f", n / 1e6 }' "$work/calls.$name")"
        calls "$name" 'startup_trace.cpp:main'
    done
    echo "Tinctor's main window made:"
    calls tinctor 'Form1::Form1[(]QWidget'
    echo
}

measure() { # NAME PROGRAM: one run, its line appended to $work/NAME
    local line
    line=$("$probe" --rss-after 1000 --idle "$idle" -- "$2")
    printf '%-8s %s\n' "$1" "$line"
    echo "$line" >>"$work/$1"
}

[ -n "$trace" ] && trace_startup

# One run of each first, unrecorded: the first start reads fonts and
# libraries from disk, which no later start does.
"$probe" --rss-after 1000 --idle 1 -- "$tinctor" >/dev/null
"$probe" --rss-after 1000 --idle 1 -- "$empty" >/dev/null

for ((run = 1; run <= runs; run++)); do
    # Alternate which goes first, so that neither always follows the other.
    if ((run % 2)); then
        measure tinctor "$tinctor"
        measure empty "$empty"
    else
        measure empty "$empty"
        measure tinctor "$tinctor"
    fi
done

report() { # LABEL KEY SCALE TARGET [ratio [STATISTIC]]: STATISTIC median (the default) or fastest
    local t e statistic=${6:-median}
    t=$("$statistic" "$work/tinctor" "$2")
    e=$("$statistic" "$work/empty" "$2")
    awk -v label="$1" -v t="$t" -v e="$e" -v scale="$3" -v target="$4" -v ratio="${5:-}" 'BEGIN {
        r = (ratio != "" && e > 0) ? sprintf("%.2f", t / e) : "-"
        printf "%-26s %10.3f %10.3f %7s   %s\n", label, t / scale, e / scale, r, target
    }'
}

echo
echo "medians of $runs runs, idle window ${idle} s"
printf '%-26s %10s %10s %7s   %s\n' "" "Tinctor" "empty" "ratio" "target"
report "window mapped (ms)" map_ms 1 "ratio <= 1.15" ratio
report "  CPU until mapped (ms)" map_cpu_ms 1 "" ratio
report "  fastest run mapped (ms)" map_ms 1 "" ratio fastest
report "resident memory (MiB)" rss_kb 1024 "ratio <= 1.15" ratio
report "idle CPU (% of a core)" cpu_pct 1 "Tinctor <= 0.15"
report "idle CPU, exact (%)" run_pct 1 "Tinctor <= 0.15"
report "idle CPU unmapped (%)" unmapped_cpu_pct 1 ""
report "  unmapped, exact (%)" unmapped_run_pct 1 ""
