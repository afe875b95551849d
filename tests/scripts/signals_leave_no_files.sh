#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP sent to the report designer in a real terminal
# (tmux at 80x25) while a definition is loaded: the designer ends by the
# signal, its page work file is gone from the definitions directory, and
# nothing was made in the current directory.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

cp -r "$src/sample/workspace" "$work/ws"
printf 'nsales<Enter>y<Enter>fs' > "$work/keys"
(cd "$work/ws" && HOME="$work/ws" WEXLO_KEYS="$work/keys" "$bin/programs/report-designer") || [ $? -eq 99 ]
[ -f "$work/ws/reports/sales.rpt" ] || { echo "the definition was not made"; exit 1; }
before=$(ls -A "$work/ws")
reports=$(ls -A "$work/ws/reports")

for sig in TERM INT HUP; do
  rm -f "$work/pid" "$work/status"
  cat > "$work/run.sh" <<EOS
cd "$work/ws"
HOME="$work/ws" bash -c 'echo \$\$ > "$work/pid"; exec "$bin/programs/report-designer"'
echo "\$?" > "$work/status"
sleep 60
EOS
  start_session "bash $work/run.sh"
  wait_for "sheLl"
  tmux -L "$sock" send-keys -t 0 o
  wait_for "SALES"
  tmux -L "$sock" send-keys -t 0 Enter
  wait_for "Definition Name: sales"
  ls "$work/ws/reports" | grep -q '\.tmp$' || { echo "no page work file while loaded"; exit 1; }

  kill -"$sig" "$(cat "$work/pid")"
  for _ in $(seq 1 100); do [ -s "$work/status" ] && break; sleep 0.1; done
  want=$((128 + $(kill -l "$sig")))
  [ "$(cat "$work/status" 2>/dev/null)" = "$want" ] || { echo "SIG$sig: status $(cat "$work/status" 2>/dev/null)"; exit 1; }
  [ "$(ls -A "$work/ws/reports")" = "$reports" ] || { echo "SIG$sig left: $(ls -A "$work/ws/reports")"; exit 1; }
  [ "$(ls -A "$work/ws")" = "$before" ] || { echo "SIG$sig made: $(ls -A "$work/ws")"; exit 1; }
  tmux -L "$sock" kill-server 2>/dev/null || true
done
echo "signals leave no files: ok"
