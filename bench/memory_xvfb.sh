#!/bin/sh
# The game's private memory as a player's desktop sees it: the release game in its default window
# under Xvfb on a 1280x1440 screen, Private_Dirty summed over /proc/PID/smaps 8 s after start (the
# title screen), then the 150-stage session of bench_memory played into the window with xdotool,
# measured at each point bench_memory reports (after 45 stages and after 150, each after 8 s on the
# stage screen, among them).
#
#   bench/memory_xvfb.sh [BUILD_DIR] [DISPLAY_NUMBER] [DATA_DIR]
#
# BUILD_DIR defaults to build/release, the display to :17, the data folder to a fresh temporary one.
# The session is written by BUILD_DIR's bench_memory, or by the one MEMORY_BENCH names (to measure
# a build without it). Needs Xvfb and xdotool; writes a screenshot of the last frame to $DATA_DIR.png.
set -eu

build=${1:-build/release}
display=:${2:-17}
data=${3:-$(mktemp -d /tmp/quizcube-memory-XXXXXX)}
session=$data.session
sync  # a freshly written program's pages would count as dirty until written back

private_mb() {
  awk '/^Private_Dirty:/ { kb += $2 } END { printf "%.1f", kb / 1024 }' "/proc/$1/smaps"
}

QUIZCUBE_MEMORY_SESSION=$session "${MEMORY_BENCH:-$build/bench/bench_memory}" >/dev/null 2>&1

Xvfb "$display" -screen 0 1280x1440x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
game=
sleep 1
rm -rf "$data" && mkdir -p "$data"
DISPLAY=$display QUIZCUBE_DATA_DIR=$data "$build/bin/quizcube" >"$data.log" 2>&1 &
game=$!
sleep 8
title=$(private_mb "$game")
printf '%-28s %6s MB private\n' "title screen after 8 s:" "$title"

# Design units to window pixels: the window's height is 1280 units, the design centred across.
window=$(DISPLAY=$display xdotool search --sync --name QuizCube | head -n 1)
eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
# The session's first lines are the title's 8 s, waited above, and its point. The rest is cut at
# each point into a script of its own, $session.N.xdo, named on line N of $session.points. The waits
# get some slack, so that a busy machine's late frames do not put a tap ahead of what it is meant for.
rm -f "$session".*.xdo "$session.points"
tail -n +3 "$session" | awk -v w="$WIDTH" -v h="$HEIGHT" -v win="$window" -v out="$session" '
  BEGIN { r = h / 1280; dx = (w - 720 * r) / 2; n = 1; file = out "." n ".xdo" }
  function at(x, y) { printf "mousemove --window %s %d %d\n", win, dx + x * r, y * r > file }
  $1 == "wait" { printf "sleep %.3f\n", $2 * 1.25 / 1000 + 0.05 > file }
  $1 == "down" { at($2, $3); print "mousedown 1" > file; print "sleep 0.04" > file }
  $1 == "move" { at($2, $3) }
  $1 == "up"   { at($2, $3); print "mouseup 1" > file; print "sleep 0.08" > file }
  $1 == "mark" { $1 = ""; print substr($0, 2) > (out ".points"); close(file); n++; file = out "." n ".xdo" }
'
n=1
first=
firstPoint=
lastPoint=
while IFS= read -r point; do
  DISPLAY=$display xdotool "$session.$n.xdo"
  mb=$(private_mb "$game")
  printf '%-28s %6s MB private\n' "$point:" "$mb"
  case $point in "after "*) [ -n "$first" ] || { first=$mb; firstPoint=$point; } ;; esac
  last=$mb
  lastPoint=$point
  n=$((n + 1))
done <"$session.points"
DISPLAY=$display import -window root "$data.png" 2>/dev/null || true

awk -v t="$title" -v a="$last" 'BEGIN { printf "%-28s %6.2f\n", "end / title:", a / t }'
awk -v f="$first" -v a="$last" -v what="$lastPoint / $firstPoint:" 'BEGIN { printf "%-28s %6.2f\n", what, a / f }'
