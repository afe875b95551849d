#!/usr/bin/env bash
# A small batch run made as a person makes it, in a real terminal (tmux at
# 80x25): File New over the customers with a display screen, NAME selected and
# given a default value (order number 1), BALANCE selected and taken off the
# screen, the display screen laid out in Design, Save and eXit; then the batch
# designer started again shows the same elements, order numbers and screen.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

designer_workspace batch-designer
# The list's rows up to the order numbers, without the current-row marker, in
# name order: an open sorts the list by the elements' painter order.
list() { pane | sed -n '6,12p' | sed 's/►/ /' | cut -c1-24 | sed 's/ *$//' | sort; }
layout() { pane | sed -n '2,23p'; }

start_session "bash $work/run.sh"
wait_for "sheLl"
keys n
wait_for "Name"
keys -l bat; keys Enter
wait_for "?"
keys y; keys Enter
wait_for "Driving Table  : cust"
keys Enter; keys Enter
keys y; keys Enter
keys Enter
wait_for "Table <cust>"
# NAME: selected, Set to "Alpha"; BALANCE: selected, off the display screen.
keys Down; keys Space
keys F4
wait_for "field Set"
keys s
wait_for " Set Default "
keys -l Alpha; keys Enter
keys Escape
wait_for "Set to"
keys Down; keys Down; keys Down; keys Space
keys F4
wait_for "display on scReen"
keys r
keys Escape
keys Escape
keys d
wait_for "ELEMENTS"
pane | grep -q "Customer name" || fail "NAME not on the display screen"
! pane | grep -q "Customer balance" || fail "BALANCE drawn though off the screen"
keys Down; keys Down; keys Right; keys Right
made=$(layout)
keys Escape
keys m
wait_for "Table <cust>"
rows=$(list)
keys Escape
keys f; keys s
sleep 0.5
keys Escape
keys f; keys x
wait_for "Exit Program ?"
keys y
first_run_ended_well
[ -s "$work/ws/batches/bat.upd" ] || fail "no definition saved"
[ -s "$work/ws/batches/bat.bxt" ] || fail "no display screen saved"
printf '%s\n' "$rows" | grep -q "NAME  *1" || fail "NAME without its order number: $rows"

rm -f "$work/status"
start_session "bash $work/run.sh"
wait_for "sheLl"
keys o
wait_for "BAT"
keys Enter
wait_for "Batch Definition Name: bat"
keys m
wait_for "Table <cust>"
again_rows=$(list)
[ "$rows" = "$again_rows" ] || { echo "the list read back differs:"; diff <(echo "$rows") <(echo "$again_rows"); exit 1; }
keys Escape
keys d
wait_for "ELEMENTS"
again=$(layout)
[ "$made" = "$again" ] || { echo "the display screen read back differs:"; diff <(echo "$made") <(echo "$again"); exit 1; }
echo "tmux batch round trip: ok"
