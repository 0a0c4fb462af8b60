#!/bin/sh
# The game's private memory as a player's desktop sees it: the release game in its default window
# under Xvfb on a 1280x1440 screen, Private_Dirty summed over /proc/PID/smaps 8 s after start (the
# title screen), and again at the end of the 45-stage session of bench_memory played into the window
# with xdotool (the session ends with 8 s on the stage screen).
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

# Design units to window pixels: the window's height is 1280 units, the design centred across.
window=$(DISPLAY=$display xdotool search --sync --name QuizCube | head -n 1)
eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
# The session's first line is the title's 8 s, waited above. The waits get some slack, so that a busy
# machine's late frames do not put a tap ahead of what it is meant for.
tail -n +2 "$session" | awk -v w="$WIDTH" -v h="$HEIGHT" -v win="$window" '
  BEGIN { r = h / 1280; dx = (w - 720 * r) / 2 }
  function at(x, y) { printf "mousemove --window %s %d %d\n", win, dx + x * r, y * r }
  $1 == "wait" { printf "sleep %.3f\n", $2 * 1.25 / 1000 + 0.05 }
  $1 == "down" { at($2, $3); print "mousedown 1"; print "sleep 0.04" }
  $1 == "move" { at($2, $3) }
  $1 == "up"   { at($2, $3); print "mouseup 1"; print "sleep 0.08" }
' >"$session.xdo"
DISPLAY=$display xdotool "$session.xdo"
after=$(private_mb "$game")
DISPLAY=$display import -window root "$data.png" 2>/dev/null || true

echo "title screen after 8 s:        $title MB private"
echo "after the 45-stage session:    $after MB private"
awk -v t="$title" -v a="$after" 'BEGIN { printf "ratio:                         %.2f\n", a / t }'
