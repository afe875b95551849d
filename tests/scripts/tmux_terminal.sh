#!/usr/bin/env bash
# A person at a real terminal (tmux at 80x25): a C program built against the
# installed library draws boxed windows and a key line; the pane shows the
# right glyphs in the right cells; Ctrl-C opens the Quit box, Q continues, q
# ends the program with status 1 and the terminal restored.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/lib/tmux_pane.sh"

cmake --install "$bin" --prefix "$work/prefix" >/dev/null
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
extra=()
if grep -q '^WEXLO_SANITIZE:BOOL=ON' "$bin/CMakeCache.txt"; then extra=(-fsanitize=address,undefined); fi
gcc -std=gnu89 -Wall "${extra[@]}" -o "$work/boxes" "$src/tests/scripts/c_programs/boxes.c" \
  $(pkg-config --cflags --libs wexlo)

cat > "$work/run.sh" <<EOS
stty -g > "$work/stty_before"
"$work/boxes"
echo "\$?" > "$work/status"
stty -g > "$work/stty_after"
sleep 60
EOS
start_session "bash $work/run.sh"

expect_row() {
  local got; got=$(row "$1")
  [ "$got" = "$2" ] || { echo "row $1:"; echo " got  [$got]"; echo " want [$2]"; pane; exit 1; }
}

wait_for "Single lines"
expect_row 3  "    ┌────────────────────────────┐"
expect_row 6  "    ├──────────────╔════════════════════════════╗"
expect_row 9  "    │              ║ ►                          ║"
expect_row 14 "                                            │ Mixed Üß         │"
expect_row 24 " Enter Select Esc eXit"

tmux -L "$sock" send-keys -t 0 C-c
wait_for "Continue"
# The box is framed in the program's current box style (it set style 1 last).
row 20 | grep -q '^╒════════╕' || { echo "no Quit box frame"; pane; exit 1; }
row 21 | grep -q '^│  Quit  │' || { echo "no Quit row"; pane; exit 1; }
row 22 | grep -q '^│Continue│' || { echo "no Continue row"; pane; exit 1; }

tmux -L "$sock" send-keys -t 0 Q
for _ in $(seq 1 50); do pane | grep -q Continue || break; sleep 0.1; done
if pane | grep -q Continue; then echo "the Quit box stayed after Q"; pane; exit 1; fi

tmux -L "$sock" send-keys -t 0 C-c
wait_for "Continue"
tmux -L "$sock" send-keys -t 0 q
for _ in $(seq 1 100); do [ -s "$work/stty_after" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "1" ] || { echo "status $(cat "$work/status"), want 1"; exit 1; }
cmp -s "$work/stty_before" "$work/stty_after" || { echo "terminal modes not restored"; exit 1; }

# SIGTERM from outside: the terminal is restored and the signal takes its course.
rm -f "$work/status" "$work/stty_after" "$work/stty_before"
start_session "bash $work/run.sh"
wait_for "Single lines"
pkill -TERM -f "^$work/boxes" || { echo "program not found"; exit 1; }
for _ in $(seq 1 100); do [ -s "$work/stty_after" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "143" ] || { echo "status after SIGTERM $(cat "$work/status"), want 143"; exit 1; }
cmp -s "$work/stty_before" "$work/stty_after" || { echo "terminal modes not restored after SIGTERM"; exit 1; }
echo "tmux terminal: ok"
