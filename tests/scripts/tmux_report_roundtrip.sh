#!/usr/bin/env bash
# A small report made as a person makes it, in a real terminal (tmux at 80x25):
# File New over the customers, CUSTNO selected, Design Report, a title typed in
# TEXT mode, Save and eXit; then the designer started again, the report
# opened and designed again shows the same layout.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

designer_workspace report-designer
layout() { pane | sed -n '2,22p'; }

start_session "bash $work/run.sh"
wait_for "sheLl"
keys n
wait_for "Name"
keys -l sales; keys Enter
wait_for "?"
keys y; keys Enter
wait_for "Help File Name"
keys Escape
keys Enter
wait_for "CUSTNO"
keys Space; keys Escape
keys d; keys r
wait_for "ELEMENTS"
keys F3
wait_for "TEXT MODE"
keys -l "Customer list"
wait_for "Customer list"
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
[ -s "$work/ws/reports/sales.rpt" ] || fail "no definition saved"

rm -f "$work/status"
start_session "bash $work/run.sh"
wait_for "sheLl"
keys o
wait_for "SALES"
keys Enter
wait_for "Report Definition Name: sales"
keys Enter
wait_for "CUSTNO"
keys Escape
keys d; keys r
wait_for "ELEMENTS"
again=$(layout)
[ "$made" = "$again" ] || { echo "the layout read back differs:"; diff <(echo "$made") <(echo "$again"); exit 1; }
printf '%s\n' "$again" | grep -q "Customer list" || fail "title not shown"
echo "tmux report round trip: ok"
