#!/bin/sh
# The start of the release game beside that of Keen (Debian's sgt-puzzles, for the comparison only)
# as a player's desktop sees it: both under one Xvfb, started in turn ROUNDS times each, every start
# timed by bench_start_window from its spawn to its window mapping, to the first painted pixels in
# that window and to the next change of them (for the game, the splash's next frame: a start whose
# frames wait on something shows a late one).
#
#   bench/start_xvfb.sh [BUILD_DIR] [ROUNDS] [DISPLAY_NUMBER]
#
# BUILD_DIR defaults to build/release, ROUNDS to 15, the display to :18. The game runs with the
# machine's own sound set-up (on a machine without a sound device, that is the start without one)
# and a data folder of its own, made by a first start that is not counted; Keen gets one uncounted
# start too. KEEN names another Keen program. Needs Xvfb; every start is listed in $LOG (a temporary
# file unless given), the game's output in $LOG.game.
set -eu

build=${1:-build/release}
rounds=${2:-15}
display=:${3:-18}
keen=${KEEN:-/usr/games/sgt-keen}
game=$build/bin/quizcube
poll=$build/bench/bench_start_window
log=${LOG:-$(mktemp /tmp/quizcube-start-XXXXXX)}
for f in "$game" "$poll"; do
  [ -x "$f" ] || { echo "start_xvfb: $f is missing (build the release preset)" >&2; exit 2; }
done
[ -x "$keen" ] || { echo "start_xvfb: $keen is missing (apt-get install sgt-puzzles)" >&2; exit 2; }

if [ -e "/tmp/.X11-unix/X${display#:}" ]; then
  echo "start_xvfb: display $display is in use; name a free one" >&2
  exit 2
fi
data=$(mktemp -d /tmp/quizcube-start-data-XXXXXX)
Xvfb "$display" -screen 0 1280x1440x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$data"' EXIT
trap 'exit 1' HUP INT PIPE TERM
export DISPLAY="$display"
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ $tries -lt 50 ] || { echo "start_xvfb: Xvfb did not start on $display" >&2; exit 1; }
  sleep 0.1
done

# start NAME PROGRAM...: one start, its line "NAME map paint next" appended to the log.
start() {
  name=$1
  shift
  printf '%s %s\n' "$name" "$("$poll" --timeout 1500 "$@" 2>>"$log.game")" >>"$log"
}

: >"$log"
: >"$log.game"
QUIZCUBE_DATA_DIR=$data "$poll" --timeout 1500 "$game" >/dev/null 2>>"$log.game" || true
"$poll" --timeout 1500 "$keen" >/dev/null 2>&1 || true
i=0
while [ $i -lt "$rounds" ]; do
  export QUIZCUBE_DATA_DIR="$data"
  start game "$game"
  unset QUIZCUBE_DATA_DIR
  start keen "$keen"
  i=$((i + 1))
done

awk '
  function mean(a, n,   s, k) { s = 0; for (k = 1; k <= n; ++k) s += a[k]; return n ? s / n : 0 }
  function median(a, n,   k, j, t, b) {
    for (k = 1; k <= n; ++k) b[k] = a[k]
    for (k = 2; k <= n; ++k) for (j = k; j > 1 && b[j - 1] > b[j]; --j) { t = b[j]; b[j] = b[j - 1]; b[j - 1] = t }
    return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
  }
  $2 != "-" { map[$1, ++nm[$1]] = $2 }
  $3 != "-" { paint[$1, ++np[$1]] = $3 }
  $1 == "game" && $3 != "-" {
    gap = ($4 == "-") ? 1e9 : $4 - $3
    if (gap > worst) worst = gap
    if (gap > 50) ++late
  }
  END {
    for (p = 0; p < 2; ++p) {
      who = p ? "keen" : "game"
      for (k = 1; k <= nm[who]; ++k) m[k] = map[who, k]
      for (k = 1; k <= np[who]; ++k) f[k] = paint[who, k]
      mm[who] = mean(m, nm[who]); md[who] = median(m, nm[who])
      fm[who] = mean(f, np[who]); fd[who] = median(f, np[who])
      printf "%s: window mapped %.1f ms (median %.1f), first painted frame %.1f ms (median %.1f), %d starts\n",
             who, mm[who], md[who], fm[who], fd[who], np[who]
    }
    printf "game / keen: window mapped %.2fx (median %.2fx), first painted frame %.2fx (median %.2fx)\n",
           mm["game"] / mm["keen"], md["game"] / md["keen"], fm["game"] / fm["keen"], fd["game"] / fd["keen"]
    printf "game: next frame at most %s ms after the first; %d of %d starts over 50 ms\n",
           (worst >= 1e9 ? "(none within the time-out)" : sprintf("%.1f", worst)), late, np["game"]
  }
' "$log"
echo "every start: $log"
