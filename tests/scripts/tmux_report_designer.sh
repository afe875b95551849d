#!/usr/bin/env bash
# The report designer in a real terminal (tmux at 80x25) as a person meets it:
# the title row, the menu bar, the File pull-down open; eXit and Yes hand over
# to the front end with the report designer's key macro.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

cp -r "$src/sample/workspace" "$work/ws"
mkdir "$work/bin"
cat > "$work/bin/tavik" <<EOS
#!/bin/sh
printf '%s\n' "\$@" > "$work/tavik.args"
EOS
chmod +x "$work/bin/tavik"
cat > "$work/run.sh" <<EOS
cd "$work/ws"
HOME="$work/ws" PATH="$work/bin:\$PATH" "$bin/programs/report-designer"
echo "\$?" > "$work/status"
sleep 60
EOS
start_session "bash $work/run.sh"

wait_for "Report Definition Name:"
row 1 | grep -q '^ Report Definition Name: .*TAVIK  2\.2' || { echo "title row"; pane; exit 1; }
row 2 | grep -qF ' File   Maintenance   Compute   Design   conditionS   meNu   eXtras   Generate' || { echo "bar"; pane; exit 1; }
wait_for "sheLl"
row 6 | grep -qF '│Save        │' || { echo "File pull-down"; pane; exit 1; }
row 24 | grep -qF 'F1 Help' || { echo "key line"; pane; exit 1; }

tmux -L "$sock" send-keys -t 0 x
wait_for "Exit Program ?"
tmux -L "$sock" send-keys -t 0 y
for _ in $(seq 1 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/tavik.args" 2>/dev/null)" = '$G{DOWN}{DOWN}$' ] || { echo "front end got: $(cat "$work/tavik.args" 2>/dev/null)"; exit 1; }
[ "$(cat "$work/status")" = "0" ] || { echo "status $(cat "$work/status")"; exit 1; }
echo "tmux report designer: ok"
