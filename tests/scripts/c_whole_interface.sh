#!/usr/bin/env bash
# Every name of the C interface, used as a K&R program with int for 16-bit numbers
# and int-returning hooks uses it, compiles without a warning against the
# installed headers (gcc and clang, gnu89 and C99) and links the installed
# library; then a few of its checks run headless.
set -euo pipefail
src=$1 bin=$2
. "$src/tests/scripts/support/installed_library.sh"

prog="$src/tests/scripts/c_programs/interface.c"
for cc in gcc clang; do
  command -v "$cc" >/dev/null || continue
  flags=(-Wall -Wextra -Werror)
  if [ "$cc" = clang ]; then
    flags+=(-Werror=incompatible-function-pointer-types)
    # Newer clang warns about K&R definitions, which this program is written in.
    if clang -Werror -Wno-deprecated-non-prototype -fsyntax-only -x c /dev/null 2>/dev/null; then
      flags+=(-Wno-deprecated-non-prototype)
    fi
  fi
  for std in gnu89 c99; do
    std_flags=(-std=$std)
    [ "$std" = c99 ] && std_flags+=(-pedantic)
    if [ "$cc" = clang ] && [ ${#sanitize[@]} -gt 0 ]; then
      # clang's C driver does not bring the C++ sanitizer run-time: compile only.
      clang "${std_flags[@]}" "${flags[@]}" -c -o "$work/interface-clang-$std.o" "$prog" $(pkg-config --cflags wexlo)
      continue
    fi
    "$cc" "${std_flags[@]}" "${flags[@]}" "${sanitize[@]}" -o "$work/interface-$cc-$std" "$prog" \
      $(pkg-config --cflags --libs wexlo)
  done
done

# A 3 is refused by the field's own validation hook and typed over.
printf '3<Enter><Home>12<Enter>' > "$work/keys"
expected=$(printf 'keys Enter F1 1\nfull_path 0 /\nget2dig 1234 -1 1234\nfield 257 257 12 12')
for exe in "$work"/interface-*-gnu89 "$work"/interface-*-c99; do
  [ -x "$exe" ] || continue
  out=$(cd "$work" && WEXLO_KEYS="$work/keys" "$exe")
  [ "$out" = "$expected" ] || { echo "$exe: unexpected output:"; echo "$out"; exit 1; }
done
echo "c whole interface: ok"
