#!/usr/bin/env bash
# packaging/check.sh PRESET: installs every program of the build of PRESET into a staging
# directory, validates its desktop entry, catalogue entry and icons, builds the Debian packages
# and checks them: lintian, the version note of each packaged executable, its debug symbols once
# installed, and that a second build from the same sources gives the same packages byte for byte.
set -euo pipefail
src=$(realpath "$(dirname "$0")/..")
preset=$1
build=$src/build/$preset
work=$build/packaging/check
stage=$work/stage
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Every time stamp in the packages is the last commit's date, so the same sources give the same
# packages whenever they are built.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

mapfile -t programs < "$build/packaging/programs"
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no program is installed by $build" >&2; exit 1; }

# The second build, whose packages must equal these, runs meanwhile: from a copy of the sources
# elsewhere, compiled anew.
again=$work/again
"$src/packaging/build_again.sh" "$preset" "$again" &
again_pid=$!

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

# The catalogue validator here predates AppStream 1.0 and reports its <developer> element as an
# unknown tag; every other issue, down to the pedantic ones, counts.
appstream_issues() { grep -E '^ *[EWIP]: ' "$1" | grep -vE '^ *I: [^ ]+ unknown-tag developer$' || true; }

for line in "${programs[@]}"; do
  read -r program id image_sizes svg_sizes <<<"$line"
  desktop=$usr/share/applications/$id.desktop
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$desktop" && pass "$id.desktop is valid" || fail "$id.desktop"
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/$id.validate" 2>&1 || true
  [ -z "$(appstream_issues "$work/$id.validate")" ] && pass "$id.metainfo.xml is valid, pedantic hints included" \
    || { cat "$work/$id.validate"; fail "$id.metainfo.xml"; }

  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$usr/bin/${exec_line%% *}" ] && pass "Exec=$exec_line is installed" || fail "Exec=$exec_line is not in $usr/bin"
  [ "$(sed -n 's/^StartupWMClass=//p' "$desktop")" = "$program" ] || fail "$id.desktop: StartupWMClass is not $program"
  # The window names its desktop entry through the desktopFileName its main passes.
  grep -qaF "$id" "$usr/bin/$program" && pass "$program names its desktop entry $id" \
    || fail "$program does not pass desktopFileName \"$id\""

  icon=$(sed -n 's/^Icon=//p' "$desktop")
  icons=$usr/share/icons/hicolor
  for size in ${image_sizes//,/ } ${svg_sizes//,/ }; do
    png=$icons/${size}x${size}/apps/$icon.png
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," \
      && pass "icon $icon at ${size}x${size}" || fail "icon $icon has no ${size}x${size} PNG"
  done
  # The scalable icon is drawn on the icon file's largest image, and every size above that image
  # is the scalable icon rendered, not a smaller image enlarged.
  svg=$icons/scalable/apps/$icon.svg
  largest=${image_sizes##*,}
  file -b "$svg" 2>/dev/null | grep -q "^SVG Scalable Vector Graphics image" \
    && rsvg-convert "$svg" | file -b - | grep -q "^PNG image data, $largest x $largest," \
    && pass "scalable icon $icon, drawn at ${largest}x${largest}" || fail "no scalable icon $icon of ${largest}x${largest}"
  for size in ${svg_sizes//,/ }; do
    rsvg-convert --width "$size" --height "$size" "$svg" 2>/dev/null | cmp -s - "$icons/${size}x${size}/apps/$icon.png" \
      && pass "icon $icon at ${size}x${size} is the scalable icon" || fail "icon $icon at ${size}x${size} is not the scalable icon"
  done
done

appstreamcli validate-tree --no-net --pedantic "$usr/.." >"$work/validate-tree" 2>&1 || true
[ -z "$(appstream_issues "$work/validate-tree")" ] && pass "validate-tree" \
  || { cat "$work/validate-tree"; fail "appstreamcli validate-tree"; }

# The catalogue composer must take every program with its icon, and report no issue about it.
compose=$work/compose
appstreamcli compose --no-net --print-report=full --prefix=/usr --origin=greet \
  --result-root="$compose" "$stage" >"$work/compose.log" 2>&1 || fail "appstreamcli compose"
grep -qiE "icon|error|warning" "$work/compose.log" && fail "appstreamcli compose reports issues"
catalog=$compose/usr/share/swcatalog
for line in "${programs[@]}"; do
  read -r program id _ <<<"$line"
  zcat "$catalog/xml/greet.xml.gz" | grep -qF "<id>$id</id>" || fail "compose left out $id"
  for size in 64 128; do
    [ -f "$catalog/icons/greet/${size}x${size}/$id.png" ] && pass "composed $id with its ${size}x${size} icon" \
      || fail "compose has no ${size}x${size} icon for $id"
  done
done
[ "$failures" -eq 0 ] || cat "$work/compose.log"

debs=$work/debs
cpack --config "$build/CPackConfig.cmake" -B "$debs" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
for line in "${programs[@]}"; do
  read -r program id _ <<<"$line"
  deb=$(ls "$debs/${program}_"*.deb 2>/dev/null | head -n 1)
  dbgsym=$(ls "$debs/${program}-dbgsym_"*.ddeb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || fail "no package for $program"
  [ -n "$dbgsym" ] || fail "no -dbgsym package for $program"
  for package in $deb $dbgsym; do
    name=$(basename "$package")
    # Nothing at error, warning or pedantic level and no hardening tag; the info tags are shown.
    lintian --pedantic --display-info "$package" 2>/dev/null >"$work/$name.lintian" || true
    sed 's/^/  /' "$work/$name.lintian"
    grep -qE '^[EWP]: |hardening' "$work/$name.lintian" && fail "lintian $name" || pass "lintian $name"
  done
  [ -n "$deb" ] || continue
  root=$work/installed/$program
  mkdir -p "$root"
  dpkg-deb -x "$deb" "$root"
  exe=$root/usr/bin/$program
  # Depends is what dpkg-shlibdeps finds for the executable, nothing more; Qt's translations and
  # its Wayland platform are only recommended.
  mkdir -p "$work/shlibdeps/debian"
  touch "$work/shlibdeps/debian/control"
  found=$(cd "$work/shlibdeps" && dpkg-shlibdeps -O -e "$exe" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  [ -n "$found" ] && [ "$(dpkg-deb -f "$deb" Depends)" = "$found" ] && pass "$program depends on $found" \
    || fail "$program depends on \"$(dpkg-deb -f "$deb" Depends)\", dpkg-shlibdeps finds \"$found\""
  [ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland" ] \
    || fail "$program does not recommend exactly qt6-translations-l10n and qt6-wayland"
  file -b "$exe" | grep -q ", stripped" || fail "$program is not stripped"
  notes=$(readelf -n "$exe" | grep "Packaging Metadata:" || true)
  [ "$(grep -c . <<<"$notes")" -eq 1 ] || fail "$program: not exactly one packaging note"
  grep -qF "\"name\":\"$program\"" <<<"$notes" && grep -qF '"version":"1.00"' <<<"$notes" \
    && pass "$program's note: $notes" || fail "$program's note: $notes"
  # With its -dbgsym package installed beside it, gdb finds the program's symbols by its build id
  # and knows the source line of main.
  [ -z "$dbgsym" ] || dpkg-deb -x "$dbgsym" "$root"
  gdb -batch -nx -iex "set debug-file-directory $root/usr/lib/debug" -ex "info line main" "$exe" \
    >"$work/$program.gdb" 2>&1 || true
  grep -qE "^Line [0-9]+ of \"[^\"]*$program/main.cpp\"" "$work/$program.gdb" \
    && pass "gdb finds $program's symbols in its -dbgsym package" || { cat "$work/$program.gdb"; fail "gdb finds no symbols for $program"; }
done

# The second build's packages must be the same bytes.
if wait "$again_pid"; then
  (cd "$debs" && ls ./*.deb ./*.ddeb) >"$work/packages"
  (cd "$again/debs" && ls ./*.deb ./*.ddeb) | cmp -s - "$work/packages" || fail "the second build made other packages"
  while read -r package; do
    cmp -s "$debs/$package" "$again/debs/$package" && pass "$package is the same in a second build" \
      || fail "$package differs in a second build"
  done <"$work/packages"
else
  tail -n 20 "$again"/*.log
  fail "the second build"
fi

[ "$failures" -eq 0 ] || { echo "$failures packaging check(s) failed" >&2; exit 1; }
echo "packaging: all checks passed; packages in $debs"
