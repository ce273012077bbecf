#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# A web page named on the command line opens with the colours of its
# linked sheet and its <style> block; a link code typed with real X input
# and saved with Ctrl+S changes only that value in the page, the sheet
# keeps its bytes, and headless Chromium computes the page's new colours.
#   page_save.sh TINCTOR
source "$(dirname "$0")/lib.sh"
require chromium:chromium

page="$work/index.html"
mkdir -p "$work/css"
printf 'body { background-color: #FBF8F1; color: #2B2A28; }\n' >"$work/css/site.css"
cp "$work/css/site.css" "$work/before.css"
cat >"$page" <<'PAGE'
<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <title>Field notes</title>
  <link rel="stylesheet" href="css/site.css">
  <style>
    a { color: #CC0000; }
  </style>
</head>
<body>
  <main><p>Read <a href="notes.html">the notes</a>.</p></main>
</body>
</html>
PAGE
expected=$(sed 's/#CC0000/#0B3D91/' "$page")

start_xvfb
program_args=("$page")
window_caption='^index\.html'
start_program
expect_color sp_bg "251,248,241" "background swatch from the linked sheet"
expect_color sp_Link "204,0,0" "link swatch from the <style> block"

type_code 3 "0b3d91"
expect_color sp_Link "11,61,145" "link swatch after typing"
xdotool key ctrl+s
expect_file "$page" "$expected" "the saved page"
kill -TERM "$app_pid"
expect_program_ends

cmp -s "$work/css/site.css" "$work/before.css" || fail "the sheet changed: $(cat "$work/css/site.css")"
colors=$(python3 "$(dirname "$0")/page_colors_chromium.py" "$page") || fail "Chromium could not read the page"
[ "$colors" = "rgb(251, 248, 241) rgb(43, 42, 40) rgb(11, 61, 145)" ] ||
    fail "Chromium computes the saved page's colours as $colors"
echo "PASS: page save"
