#!/usr/bin/env bash
# Makes the animated picture docs/trains_passing.svg: records a run of the simulation in a
# terminal of its own (tmux, 80 x 30) with FENNICK_RECORD, keeps the recording as
# docs/trains_passing.cast, and turns it into the picture with animate_recording.
# Usage: tools/make-animation.sh [BUILD_DIR]   (SECONDS_RECORDED and SCALE may be set)
# With REPLAY=1 it only makes the picture again from the recording kept in docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${SECONDS_RECORDED:-90}   # of the run, in real time
scale=${SCALE:-10}                # FENNICK_TIME_SCALE of the run
cast=$root/docs/trains_passing.cast
picture=$root/docs/trains_passing.svg

cmake --build "$build" --target fennick animate_recording >/dev/null
if [ "${REPLAY:-0}" != 1 ]; then
  command -v tmux >/dev/null || { echo "make-animation: tmux is needed to record a run" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'tmux -S "$work/tmux" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
  # Silent (no sound files there), without the opening bell. The run is ended by a signal,
  # so the recording ends on the simulation's last picture rather than on the ESC summary.
  tmux -f /dev/null -S "$work/tmux" new-session -d -x 80 -y 30 \
    "cd '$work' && echo \$\$ >pid && exec env TERM=xterm-256color FENNICK_TIME_SCALE=$scale FENNICK_RECORD='$work/run.cast' '$build/fennick' /noopen"
  sleep "$seconds"
  kill -TERM "$(cat "$work/pid")"
  for _ in $(seq 50); do kill -0 "$(cat "$work/pid")" 2>/dev/null || break; sleep 0.1; done
  # What the program sent the terminal on that signal (not recorded), so a player that
  # replays the recording gets its terminal back.
  last=$(tail -n 1 "$work/run.cast" | sed 's/^\[\([0-9.]*\),.*/\1/')
  printf '[%s, "o", "\\u001b[0m\\u001b[?7h\\u001b[0 q\\u001b[?25h\\u001b[?1049l\\u001b[23;0t"]\n' "$last" >>"$work/run.cast"
  cp "$work/run.cast" "$cast"
fi
"$build/animate_recording" "$cast" "$picture"
