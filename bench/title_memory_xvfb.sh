#!/bin/sh
# The title screen's private memory beside a peer desktop puzzle's: on one Xvfb server (1280x1440),
# each round starts each given build's release game (a fresh data folder each time) and then Keen
# from Debian's sgt-puzzles with GDK_GL=disable (no GL probe), one program at a time, and sums
# Private_Dirty over /proc/PID/smaps 8 s after its start. Prints each program's figures and median.
#
#   bench/title_memory_xvfb.sh [ROUNDS] [DISPLAY_NUMBER] [BUILD_DIR...]
#
# ROUNDS defaults to 5, the display to :18, the builds to build/release. Keen is for the comparison
# only (apt-get install sgt-puzzles); without it only the builds are measured.
set -eu

rounds=${1:-5}
display=:${2:-18}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
[ $# -gt 0 ] || set -- build/release
keen=/usr/games/sgt-keen
[ -x "$keen" ] || { echo "no $keen: measuring the game alone"; keen=; }
sync  # a freshly written program's pages would count as dirty until written back

private_mb() {
  awk '/^Private_Dirty:/ { kb += $2 } END { printf "%.2f", kb / 1024 }' "/proc/$1/smaps"
}

Xvfb "$display" -screen 0 1280x1440x24 >/dev/null 2>&1 &
xvfb=$!
pid=
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
sleep 1
figures=$(mktemp /tmp/quizcube-title-memory-XXXXXX)

# Starts a program (the rest of the line), waits 8 s, notes its figure under the name $1, ends it.
measure() {
  name=$1
  shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 8
  echo "$name $(private_mb "$pid")" >>"$figures"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

round=1
while [ "$round" -le "$rounds" ]; do
  for build in "$@"; do
    data=$(mktemp -d /tmp/quizcube-title-XXXXXX)
    measure "$build" env DISPLAY="$display" QUIZCUBE_DATA_DIR="$data" "$build/bin/quizcube"
    rm -rf "$data"
  done
  [ -z "$keen" ] || measure keen env DISPLAY="$display" GDK_GL=disable "$keen"
  round=$((round + 1))
done

# Each program's figures in the order taken, then their median.
awk '{ if (!($1 in v)) name[++programs] = $1; v[$1] = v[$1] " " $2 }
  END {
    for (p = 1; p <= programs; p++) {
      k = name[p]
      c = split(substr(v[k], 2), x, " ")
      for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (x[j] < x[i]) { t = x[i]; x[i] = x[j]; x[j] = t }
      median = c % 2 ? x[(c + 1) / 2] : (x[c / 2] + x[c / 2 + 1]) / 2
      printf "%-40s median %6.2f MB private  (%s)\n", k, median, substr(v[k], 2)
    }
  }' "$figures"
rm -f "$figures"
