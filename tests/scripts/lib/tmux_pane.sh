# Sourced by the scripts that drive a program in a real terminal: a private
# tmux server at 80x25, a work directory removed on every way out, and waits
# for text in the pane. Gives $work and $sock, start_session, pane, row,
# wait_for and keys, and for the designers' round trips designer_workspace, fail and
# first_run_ended_well.
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
work=$(mktemp -d)
sock="wexlo-$(basename "$0" .sh)-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# Runs the command in a new session; a server that dies at start (a busy
# machine) is started again, a few times at most.
start_session() {
  for _ in 1 2 3; do
    tmux -L "$sock" kill-server 2>/dev/null || true
    if tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "env -u NO_COLOR -u WEXLO_KEYS $1" &&
       sleep 0.2 && tmux -L "$sock" has-session 2>/dev/null; then
      return 0
    fi
    sleep 0.5
  done
  echo "tmux would not start"; exit 1
}
pane() { tmux -L "$sock" capture-pane -p -t 0; }
row() { pane | sed -n "${1}p"; }
wait_for() {
  for _ in $(seq 1 100); do
    # grep reads the whole capture: a reader that stops early would make the
    # capture fail with SIGPIPE, and pipefail then takes a hit for a miss.
    if pane | grep -F -- "$1" >/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1"; pane; exit 1
}
# Types keys as tmux names them; an Esc is let alone for a while, so that the
# next key is not read with it as an Alt key.
keys() {
  tmux -L "$sock" send-keys -t 0 "$@"
  case " $* " in *" Escape "*) sleep 0.6 ;; *) sleep 0.15 ;; esac
}

# The round trips' set-up: the sample workspace in $work/ws, a front end that
# only ends, and $work/run.sh, which runs designer $1 there and keeps its exit
# status in $work/status (the scripts set $src and $bin before sourcing this).
designer_workspace() {
  cp -r "$src/sample/workspace" "$work/ws"
  mkdir "$work/bin"
  printf '#!/bin/sh\nexit 0\n' > "$work/bin/tavik"
  chmod +x "$work/bin/tavik"
  cat > "$work/run.sh" <<EOS
cd "$work/ws"
HOME="$work/ws" PATH="$work/bin:\$PATH" "$bin/programs/$1"
echo "\$?" > "$work/status"
sleep 60
EOS
}
fail() { echo "$1"; pane; exit 1; }
# The designer's first run has ended with status 0; the next run starts afresh.
first_run_ended_well() {
  for _ in $(seq 1 100); do [ -s "$work/status" ] && break; sleep 0.1; done
  [ "$(cat "$work/status")" = "0" ] || fail "first run ended with $(cat "$work/status")"
}
