#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# A light sheet named on the command line gets Edit > Add Dark Page, chosen
# with real X input, and Ctrl+S: the file keeps every byte it had and gains
# a dark block after them, and the dark page it describes passes AA as
# headless Chromium renders it and as tinctor-contrast reads it.
#   dark_page_save.sh TINCTOR TINCTOR_CONTRAST
source "$(dirname "$0")/lib.sh"
contrast=$2
require chromium:chromium

sheet="$work/site.css"
cat >"$sheet" <<'SHEET'
/* Field notes: site styles */
html {
  font-family: Georgia, serif;
}

body {
  max-width: 42rem;
  margin: 2rem auto;
  background-color: #FBF8F1;
  color: #2B2A28;
  line-height: 1.6;
}

h1, h2 {
  font-weight: normal;
}

a {
  color: #0B5CAD;
}
SHEET
cp "$sheet" "$work/before.css"
size=$(stat -c %s "$sheet")

start_xvfb
program_args=("$sheet")
window_caption='^site\.css'
start_program
expect_color sp_bg "251,248,241" "background swatch from the sheet"

choose_menu_item Edit 6 # below Copy Color, Copy CSS, Paste Color, Pick from Screen, Suggest Readable Colors
deadline=$((SECONDS + 10))
# shellcheck disable=SC2046
until [ $(($(pixel_at $(point_of sp_bg) | tr , +))) -lt 200 ]; do
    [ $SECONDS -ge $deadline ] && fail "the background swatch did not turn dark: Add Dark Page was not chosen"
    sleep 0.2
done
xdotool key ctrl+s
deadline=$((SECONDS + 10))
until [ "$(stat -c %s "$sheet")" -gt "$size" ]; do
    [ $SECONDS -ge $deadline ] && fail "Ctrl+S wrote nothing: $(cat "$sheet")"
    sleep 0.1
done
kill -TERM "$app_pid"
expect_program_ends

head -c "$size" "$sheet" | cmp -s - "$work/before.css" || fail "the light sheet's bytes changed: $(cat "$sheet")"
tail -c +$((size + 1)) "$sheet" | grep -q '@media (prefers-color-scheme: dark)' ||
    fail "no dark block after the light sheet: $(tail -c +$((size + 1)) "$sheet")"
python3 "$(dirname "$0")/dark_page_chromium.py" "$sheet" || fail "Chromium's dark page falls short: $(cat "$sheet")"
"$contrast" "$sheet" || fail "tinctor-contrast finds the saved sheet failing"
echo "PASS: dark page save"
