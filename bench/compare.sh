#!/usr/bin/env bash
# Runs each workload of bench/compare as Quarn (build/quarn) and, when tclsh is installed,
# as Tcl, and prints seconds, the ratio and peak memory side by side; then the list workload
# at doubling sizes. Usage: bench/compare.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
quarn=${1:-build}/quarn
tclsh=$(command -v tclsh || true)
workloads="loop_proc loop_top set10 straight_set proc_call fib list foreach_sort array dict string format
  count_proc set10_proc straight_rounds call2 list_lcg string_splice format_num dict_grow list_grow"

# Prints "seconds peak-KiB" for a command: CPU seconds (user + system; with perf, the
# millisecond-exact task clock averaged over three runs) and the peak resident size.
measure() {
  local log seconds
  log=$(mktemp)
  /usr/bin/time -o "$log" -f "%U %S %M" "$@" >/dev/null 2>&1 || true
  seconds=$(awk '{printf "%.3f", $1 + $2}' "$log")
  if command -v perf >/dev/null && perf stat -x, -o "$log" -r 3 -e task-clock "$@" >/dev/null 2>&1; then
    seconds=$(awk -F, '/task-clock/ {printf "%.3f", $1 / 1000}' "$log")
    /usr/bin/time -o "$log" -f "0 0 %M" "$@" >/dev/null 2>&1 || true
  fi
  echo "$seconds $(awk '{print $3}' "$log")"
  rm -f "$log"
}

printf "%-14s %9s %9s %7s %10s %10s\n" workload quarn_s tcl_s ratio quarn_MiB tcl_MiB
for w in $workloads; do
  read -r qs qm < <(measure "$quarn" "$here/compare/$w.qn")
  if [ -n "$tclsh" ]; then
    read -r ts tm < <(measure "$tclsh" "$here/compare/$w.tcl")
    ratio=$(awk -v q="$qs" -v t="$ts" 'BEGIN { if (t > 0) printf "%.2f", q / t; else printf "-" }')
  else
    ts=-; tm=0; ratio=-
  fi
  printf "%-14s %9s %9s %7s %10.1f %10.1f\n" "$w" "$qs" "$ts" "$ratio" "$(awk -v k="$qm" 'BEGIN{print k/1024}')" \
    "$(awk -v k="$tm" 'BEGIN{print k/1024}')"
done

echo
echo "list workload at doubling sizes (seconds)"
printf "%-8s %9s %9s\n" n quarn_s tcl_s
for n in 5000 10000 20000 40000 80000 160000; do
  read -r qs _ < <(measure "$quarn" "$here/compare/list.qn" "$n")
  ts=-
  [ -n "$tclsh" ] && read -r ts _ < <(measure "$tclsh" "$here/compare/list.tcl" "$n")
  printf "%-8s %9s %9s\n" "$n" "$qs" "$ts"
done
