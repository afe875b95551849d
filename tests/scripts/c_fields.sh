#!/usr/bin/env bash
# field.h for generated programs: FIELD records with positional initialisers and
# hooks compile as gnu89 C (gcc and clang) and as C++, link the installed library
# through pkg-config, and run headless on a key script.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/support/installed_library.sh"

prog="$src/tests/scripts/c_programs/fields.c"
for cc in gcc clang; do
  command -v "$cc" >/dev/null || continue
  if [ "$cc" = clang ] && [ ${#sanitize[@]} -gt 0 ]; then
    # clang's C driver does not bring the C++ sanitizer run-time: compile only.
    clang -std=gnu89 -Wall -Wextra -Werror -c -o "$work/fields-clang.o" "$prog" $(pkg-config --cflags wexlo)
    continue
  fi
  "$cc" -std=gnu89 -Wall -Wextra -Werror "${sanitize[@]}" -o "$work/fields-$cc" "$prog" \
    $(pkg-config --cflags --libs wexlo)
done
printf '#include "field.h"\nstatic FIELD f = {1, 1, 1, 0, 0, 0, 2, F_NUMERIC, NORMAL, NORMAL, NO_BLANK | CONFIRM_NEEDED, 0, text_input, 0, 0};\nint main() { return f.finput == text_input ? 0 : 1; }\n' > "$work/cxx.cpp"
g++ -std=c++20 -Wall -Wextra -Werror $(pkg-config --cflags wexlo) -fsyntax-only "$work/cxx.cpp"

for exe in "$work"/fields-gcc "$work"/fields-clang; do
  [ -x "$exe" ] || continue
  # 25 is refused by the range hook and typed over; Enter then ends the field.
  printf '25<Enter><Home>12<Enter>' > "$work/keys"
  out=$(WEXLO_KEYS="$work/keys" WEXLO_SCREENS="$work/screens" "$exe")
  [ "$out" = "ended with 257, ichar 257, value 12, posted 12" ] || { echo "$exe: unexpected output: $out"; exit 1; }
  grep -q '^         26/12/27' "$work/screens" || { echo "$exe: no date field"; cat "$work/screens"; exit 1; }
  grep -q '^                   25 ' "$work/screens" || { echo "$exe: no field while editing"; cat "$work/screens"; exit 1; }
  rm -f "$work/screens"
done
echo "c fields: ok"
