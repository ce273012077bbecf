#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The Debian package as a user gets it: made with CPack from the built tree,
# checked by the validators, unpacked into a private root, and run from there.
# The unpacked program must map its window and its Help window must show the
# page installed under usr/share/tinctor (the package puts none beside the
# program, so the page can only come from there).
#   package_deb.sh CPACK CPACK_CONFIG WORK_DIR APP_ID
cpack=$1
cpack_config=$2
out=$3
app_id=$4
root=$out/root
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/../e2e/require.sh"
require dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    lintian:lintian Xvfb:xvfb xdotool:xdotool import:imagemagick

rm -rf "${out:?}"
mkdir -p "$out"
"$cpack" -G DEB --config "$cpack_config" -B "$out/cpack" >"$out/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$out/cpack.log")"
deb=$(find "$out/cpack" -maxdepth 1 -name 'tinctor_*.deb')
[ -f "$deb" ] || fail "cpack made no tinctor_*.deb: $(cat "$out/cpack.log")"
dpkg-deb -x "$deb" "$root"

# The library dependencies come from dpkg-shlibdeps; the release notes of the
# metainfo and of the Debian changelog must name the packaged version.
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* && "$depends" == *libc6* ]] || fail "Depends lacks Qt or libc: $depends"
# Without it a Wayland session runs the program through Xwayland.
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
zcat "$root/usr/share/doc/tinctor/changelog.gz" | head -n 1 | grep -qF "tinctor ($version)" ||
    fail "the changelog's newest entry is not $version"

for file in usr/bin/tinctor usr/bin/tinctor-contrast usr/share/tinctor/Help.html \
    usr/share/applications/$app_id.desktop usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/man/man1/tinctor.1.gz usr/share/man/man1/tinctor-contrast.1.gz usr/share/doc/tinctor/copyright; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
done
for size in 32 48 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [ -f "$icon" ] || fail "the package lacks the $size px icon"
    [ "$(identify -format %wx%h "$icon")" = "${size}x$size" ] || fail "the icon in ${size}x$size is not $size px"
done
[ "$("$root/usr/bin/tinctor-contrast" --version)" = "tinctor-contrast $version" ] ||
    fail "the packaged tinctor-contrast does not say version $version"
[ ! -e "$root/usr/bin/Help.html" ] || fail "the package puts Help.html beside the program"

desktop_report=$(desktop-file-validate --no-hints "$root/usr/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate: $desktop_report"
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"
appstreamcli validate-tree --no-net "$root" >"$out/appstream.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$out/appstream.log")"
lintian --fail-on error "$deb" || fail "lintian found errors"

# The end-to-end tests' private X server and program start, here with the
# unpacked program.
source "$(dirname "$0")/../e2e/lib.sh" "$root/usr/bin/tinctor"
start_xvfb
start_program

choose_menu_item Others 2                                  # Help
help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Help\?$' | head -n 1) ||
    fail "no Help window"

# The page's own style sheet fills its table headings with #E8EDF3 and writes
# its text in #1B2A3A; the message shown for a missing page has neither.
pixels_of() {
    convert "$work/help.png" -format %c histogram:info:- | awk -v c="$1" '$3 == c { sub(":", "", $1); print $1 }'
}
deadline=$((SECONDS + 10))
while :; do
    import -window "$help" "$work/help.png"
    shade=$(pixels_of '#E8EDF3')
    text=$(pixels_of '#1B2A3A')
    [ "${shade:-0}" -gt 1000 ] && [ "${text:-0}" -gt 100 ] && break
    [ $SECONDS -ge $deadline ] &&
        fail "the Help window does not show the installed page (heading shade ${shade:-0} px, text ${text:-0} px)"
    sleep 0.2
done
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
