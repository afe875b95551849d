#!/usr/bin/env bash
# The C interface: the installed headers compile as gnu89 C (gcc and clang) and as
# C++, a C program links the installed library through pkg-config, and it runs
# headless on a key script.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/support/installed_library.sh"

for cc in gcc clang; do
  command -v "$cc" >/dev/null || continue
  if [ "$cc" = clang ] && [ ${#sanitize[@]} -gt 0 ]; then
    # clang's C driver does not bring the C++ sanitizer run-time: compile only.
    clang -std=gnu89 -Wall -Wextra -Werror -c -o "$work/boxes-clang.o" \
      "$src/tests/scripts/c_programs/boxes.c" $(pkg-config --cflags wexlo)
    continue
  fi
  "$cc" -std=gnu89 -Wall -Wextra -Werror "${sanitize[@]}" -o "$work/boxes-$cc" \
    "$src/tests/scripts/c_programs/boxes.c" $(pkg-config --cflags --libs wexlo)
done
printf '#include "wexlo.h"\nint main() { return K_CR == 257 ? 0 : 1; }\n' > "$work/cxx.cpp"
g++ -std=c++20 -Wall -Wextra -Werror $(pkg-config --cflags wexlo) -fsyntax-only "$work/cxx.cpp"

printf 'x<Enter>' > "$work/keys"
out=$(WEXLO_KEYS="$work/keys" WEXLO_SCREENS="$work/screens" "$work/boxes-gcc")
[ "$out" = "ended with 257" ] || { echo "unexpected output: $out"; exit 1; }
grep -q '┌────────────────────────────┐' "$work/screens" || { echo "no single box"; cat "$work/screens"; exit 1; }
grep -q '╔════════════════════════════╗' "$work/screens" || { echo "no double box"; exit 1; }
grep -q 'Code 40' "$work/screens" || { echo "no formatted text"; exit 1; }
grep -q 'Mixed Üß' "$work/screens" || { echo "no code page 437 text"; exit 1; }
grep -q ' Enter Select Esc eXit' "$work/screens" || { echo "no key line"; exit 1; }

# Each run starts the dump file afresh: a second run leaves one run's screens.
waits=$(grep -c '^=== ' "$work/screens")
WEXLO_KEYS="$work/keys" WEXLO_SCREENS="$work/screens" "$work/boxes-gcc" >/dev/null
[ "$(grep -c '^=== ' "$work/screens")" -eq "$waits" ] || { echo "the dump file grew across runs"; exit 1; }

# The script used up ends the program with its own status.
printf 'x' > "$work/keys"
set +e
WEXLO_KEYS="$work/keys" "$work/boxes-gcc" >/dev/null
status=$?
set -e
[ "$status" -eq 99 ] || { echo "used-up script gave status $status"; exit 1; }
echo "c interface: ok"
