#!/usr/bin/env bash
# A generated menu program built with the README's one command (gcc and clang,
# gnu89, the installed library through pkg-config), then run headless: the
# menu is drawn, a command runs and comes back, a program is chained to.
set -euo pipefail
src=$1 bin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$bin" --prefix "$work/prefix" >/dev/null
export HOME=$work
ln -s "$work/prefix" "$HOME/wexlo"
extra=()
if grep -q '^WEXLO_SANITIZE:BOOL=ON' "$bin/CMakeCache.txt"; then
  extra=(-fsanitize=address,undefined)
fi
cp "$src/tests/menu_generator/golden/main_a.c" "$work/main.c"
cd "$work"

for cc in gcc clang; do
  command -v "$cc" >/dev/null || continue
  if [ "$cc" = clang ] && [ ${#extra[@]} -gt 0 ]; then
    clang -std=gnu89 -DMOUSE -c main.c $(PKG_CONFIG_PATH="$HOME/wexlo/lib/pkgconfig" pkg-config --cflags wexlo) -o main-clang.o
    continue
  fi
  # The README's command, with the compiler named.
  "$cc" -std=gnu89 -DMOUSE "${extra[@]}" main.c $(PKG_CONFIG_PATH="$HOME/wexlo/lib/pkgconfig" pkg-config --cflags --libs wexlo) -o "main-$cc"
done

mkdir bin
for p in lister payroll; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/ran"\n' "$p" "$work" > "bin/$p"
  chmod +x "bin/$p"
done
printf 'FP' > keys
PATH="$work/bin:$PATH" WEXLO_KEYS=keys WEXLO_SCREENS=screens ./main-gcc
[ "$(cat ran)" = "$(printf 'lister \npayroll ')" ] || { echo "unexpected programs:"; cat ran; exit 1; }
grep -q '┌─Main Menu' screens || { echo "no menu box"; head -30 screens; exit 1; }
grep -q '    Stock Control' screens || { echo "no prompts"; exit 1; }
echo "menu program: ok"
