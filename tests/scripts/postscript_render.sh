#!/usr/bin/env bash
# PostScript output rendered: a C program prints three pages through a
# PostScript entry of "prtcap"; ghostscript must take the file without an
# error, render one PNG per page and find marks where the pages have them.
set -euo pipefail
src=$1 bin=$2
if ! command -v gs >/dev/null; then
  echo "postscript render: skipped, no ghostscript (gs)"
  exit 0
fi
. "$src/tests/scripts/support/installed_library.sh"
gcc -std=gnu89 -Wall -Wextra -Werror "${sanitize[@]}" -o "$work/print_page" \
  "$src/tests/scripts/c_programs/print_page.c" $(pkg-config --cflags --libs wexlo)

cat > "$work/prtcap" <<'CAPS'
# A PostScript printer with the single-line box set
BEGIN(PostScript)
POSTSCRIPT
BOX1_VERT     \263
BOX1_HORIZ    \304
BOX1_TOP_LFT  \332
BOX1_TOP_RT   \277
BOX1_BOT_LFT  \300
BOX1_BOT_RT   \331
BOX1_LFT_TEE  \303
BOX1_RT_TEE   \264
END
CAPS
(cd "$work" && PATH="$work:$PATH" ./print_page PostScript)
ps="$work/file"
[ "$(od -An -c -N12 "$ps" | tr -s ' ')" = " % ! P S - A d o b e \r \n" ] ||
  { echo "no PostScript header"; head -c 80 "$ps"; exit 1; }

if ! gs -q -dSAFER -dBATCH -dNOPAUSE -sPAPERSIZE=letter -sDEVICE=png16m -r72 \
     -sOutputFile="$work/page%d.png" "$ps" > "$work/gs.log" 2>&1; then
  echo "ghostscript failed:"; cat "$work/gs.log"; exit 1
fi
if grep -qi 'error' "$work/gs.log"; then echo "ghostscript reported:"; cat "$work/gs.log"; exit 1; fi
for n in 1 2 3; do
  png="$work/page$n.png"
  [ -s "$png" ] || { echo "no page $n"; exit 1; }
  # The PNG signature, then the IHDR chunk: 612 by 792 pixels at 72 dpi.
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "page $n is no PNG"; exit 1; }
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = 0000026400000318 ] || { echo "page $n has the wrong size"; exit 1; }
done
[ ! -e "$work/page4.png" ] || { echo "more pages than print pages"; exit 1; }

# Where the marks are: text from x = 18 below the top line at y = 756 on page
# 1, the glyphs on page 2, nothing on page 3 (no glyphs for '+', '-', '|').
gs -q -dSAFER -dBATCH -dNOPAUSE -sPAPERSIZE=letter -sDEVICE=bbox "$ps" > "$work/bbox" 2>&1
mapfile -t boxes < <(grep '^%%BoundingBox:' "$work/bbox")
[ ${#boxes[@]} -eq 3 ] || { echo "bounding boxes:"; cat "$work/bbox"; exit 1; }
read -r _ x1 y1 x2 y2 <<< "${boxes[0]}"
{ [ "$x1" -ge 17 ] && [ "$x1" -le 18 ] && [ "$y2" -ge 760 ] && [ "$y2" -le 770 ] && [ "$x2" -gt 400 ] && [ "$y1" -gt 600 ]; } ||
  { echo "page 1 marks at ${boxes[0]}"; exit 1; }
read -r _ x1 y1 x2 y2 <<< "${boxes[1]}"
{ [ "$x2" -gt "$x1" ] && [ "$y1" -ge 715 ] && [ "$y2" -le 756 ]; } || { echo "page 2 marks at ${boxes[1]}"; exit 1; }
[ "${boxes[2]}" = "%%BoundingBox: 0 0 0 0" ] || { echo "page 3 marks at ${boxes[2]}"; exit 1; }
echo "postscript render: ok"
