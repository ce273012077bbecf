#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Copy CSS checked by a real browser: three colours are typed into the code
# boxes, the style sheet is copied with Ctrl+Shift+C and read back from the
# X clipboard, and Chromium renders a page that uses it, with its text and
# its link written as full blocks. The insides of the page's background,
# text and link must be exactly the colours of the program's three swatches.
source "$(dirname "$0")/lib.sh"

browser=$(command -v chromium) || fail "chromium is not installed"
command -v xclip >/dev/null || fail "xclip is not installed"

# uniform_color FILE WIDTHxHEIGHT+X+Y: the one colour of that part of the
# image, as "R,G,B"; fails when the part holds more than one colour.
uniform_color() {
    local count
    count=$(convert "$1" -crop "$2" +repage -format %k info:)
    [ "$count" = 1 ] || { cp "$1" "$failure_shot"; fail "$2 of the page holds $count colours (screenshot: $failure_shot)"; }
    convert "$1" -crop "$2" +repage -format "%[fx:int(255*p{0,0}.r)],%[fx:int(255*p{0,0}.g)],%[fx:int(255*p{0,0}.b)]" info:
}

start_xvfb
start_program
type_code 1 "fdf6e3"
type_code 2 "663399"
type_code 3 "1e90ff"
expect_pixel 80 24 "253,246,227" "background swatch"
expect_pixel 80 64 "102,51,153" "text swatch"
expect_pixel 80 104 "30,144,255" "link swatch"
swatch_back=$(pixel_at 80 24)
swatch_text=$(pixel_at 80 64)
swatch_link=$(pixel_at 80 104)

xdotool key ctrl+shift+c
css=""
for _ in $(seq 50); do
    css=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$css" ] && break
    sleep 0.1
done
[ -n "$css" ] || fail "nothing on the clipboard after Ctrl+Shift+C"
echo "copied:"
echo "$css"

# The copied sheet as it is, then the layout alone: no colour of its own.
cat >"$work/page.html" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8">
<style>
$css
</style>
<style>
html, body { margin: 0; padding: 0; }
div { font: 64px/80px "DejaVu Sans Mono", monospace; white-space: pre; }
a { text-decoration: none; }
</style></head><body>
<div>█████</div>
<div><a href="#nowhere">█████</a></div>
</body></html>
HTML

timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --force-color-profile=srgb \
    --hide-scrollbars --user-data-dir="$work/chromium" --window-size=400,200 \
    --screenshot="$work/page.png" "file://$work/page.html" >"$work/chromium.log" 2>&1 ||
    fail "chromium did not render the page: $(tail -n 5 "$work/chromium.log")"
[ -s "$work/page.png" ] || fail "chromium wrote no screenshot: $(tail -n 5 "$work/chromium.log")"

# Each line is 80 pixels high and each block about 38 wide; neighbouring
# blocks meet in a faint seam, so the parts below lie inside the second
# block of each line, and the background's right of all of them.
page_text=$(uniform_color "$work/page.png" 20x40+48+20)
page_link=$(uniform_color "$work/page.png" 20x40+48+100)
page_back=$(uniform_color "$work/page.png" 150x180+240+10)

[ "$page_back" = "$swatch_back" ] || fail "page background $page_back, background swatch $swatch_back"
[ "$page_text" = "$swatch_text" ] || fail "page text $page_text, text swatch $swatch_text"
[ "$page_link" = "$swatch_link" ] || fail "page link $page_link, link swatch $swatch_link"
echo "PASS: copied CSS renders the swatches' colours (back $page_back, text $page_text, link $page_link)"
