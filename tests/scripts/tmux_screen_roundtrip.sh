#!/usr/bin/env bash
# A small data-entry screen made as a person makes it, in a real terminal (tmux
# at 80x25): File New over the customers, CUSTNO selected, Design, a title typed
# in TEXT mode, Save and eXit; then the screen designer started again, the
# screen opened and designed again shows the same screen.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

designer_workspace screen-designer
layout() { pane | sed -n '2,23p'; }

start_session "bash $work/run.sh"
wait_for "sheLl"
keys n
wait_for "Name"
keys -l entry; keys Enter
wait_for "?"
keys y; keys Enter
keys Escape
keys Enter
wait_for "CUSTNO"
keys Space; keys Escape
keys d
wait_for "ELEMENTS"
keys F3
wait_for "TEXT MODE"
keys Down; keys Down; keys Down
keys -l "Customer entry"
wait_for "Customer entry"
keys Escape
wait_for "ELEMENTS"
made=$(layout)
keys Escape; keys Escape
keys f; keys s
sleep 0.5
keys Escape
keys f; keys x
wait_for "Exit Program ?"
keys y
first_run_ended_well
[ -s "$work/ws/screens/entry.scr" ] || fail "no definition saved"

rm -f "$work/status"
start_session "bash $work/run.sh"
wait_for "sheLl"
keys o
wait_for "ENTRY"
keys Enter
wait_for "Screen Definition Name: entry"
keys d
wait_for "ELEMENTS"
again=$(layout)
[ "$made" = "$again" ] || { echo "the screen read back differs:"; diff <(echo "$made") <(echo "$again"); exit 1; }
printf '%s\n' "$again" | grep -q "Customer entry" || fail "title not shown"
printf '%s\n' "$again" | grep -q "Customer number" || fail "element not shown"
echo "tmux screen round trip: ok"
