#!/usr/bin/env bash
# packaging/check.sh BUILD_DIR: installs every program of a build into a staging directory,
# validates its desktop entry, catalogue entry and icons, builds the Debian packages and checks
# them with lintian and the version note of each packaged executable.
set -euo pipefail
build=$(realpath "$1")
work=$build/packaging/check
stage=$work/stage
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

mapfile -t programs < "$build/packaging/programs"
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no program is installed by $build" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

for line in "${programs[@]}"; do
  read -r program id sizes <<<"$line"
  desktop=$usr/share/applications/$id.desktop
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$desktop" && pass "$id.desktop is valid" || fail "$id.desktop"
  appstreamcli validate --no-net --strict "$metainfo" >"$work/$id.validate" 2>&1 \
    && pass "$id.metainfo.xml is valid" || { cat "$work/$id.validate"; fail "$id.metainfo.xml"; }

  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$usr/bin/${exec_line%% *}" ] && pass "Exec=$exec_line is installed" || fail "Exec=$exec_line is not in $usr/bin"
  [ "$(sed -n 's/^StartupWMClass=//p' "$desktop")" = "$program" ] || fail "$id.desktop: StartupWMClass is not $program"
  # The window names its desktop entry through the desktopFileName its main passes.
  grep -qaF "$id" "$usr/bin/$program" && pass "$program names its desktop entry $id" \
    || fail "$program does not pass desktopFileName \"$id\""

  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in $sizes; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," \
      && pass "icon $icon at ${size}x${size}" || fail "icon $icon has no ${size}x${size} PNG"
  done
done

appstreamcli validate-tree --no-net --strict "$usr/.." >"$work/validate-tree" 2>&1 \
  && pass "validate-tree" || { cat "$work/validate-tree"; fail "appstreamcli validate-tree"; }

# The catalogue composer must take every program with its icon, and report no issue about it.
compose=$work/compose
appstreamcli compose --no-net --print-report=full --prefix=/usr --origin=greet \
  --result-root="$compose" "$stage" >"$work/compose.log" 2>&1 || fail "appstreamcli compose"
grep -qiE "icon|error|warning" "$work/compose.log" && fail "appstreamcli compose reports issues"
catalog=$compose/usr/share/swcatalog
for line in "${programs[@]}"; do
  read -r program id sizes <<<"$line"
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
  read -r program id sizes <<<"$line"
  deb=$(ls "$debs/${program}_"*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || { fail "no package for $program"; continue; }
  lintian --fail-on error,warning "$deb" && pass "lintian $(basename "$deb")" || fail "lintian $(basename "$deb")"
  dpkg-deb -f "$deb" Depends | grep -q "qt6-translations-l10n" || fail "$program does not depend on qt6-translations-l10n"
  root=$work/unpacked/$program
  mkdir -p "$root"
  dpkg-deb -x "$deb" "$root"
  exe=$root/usr/bin/$program
  file -b "$exe" | grep -q ", stripped" || fail "$program is not stripped"
  notes=$(readelf -n "$exe" | grep "Packaging Metadata:" || true)
  [ "$(grep -c . <<<"$notes")" -eq 1 ] || fail "$program: not exactly one packaging note"
  grep -qF "\"name\":\"$program\"" <<<"$notes" && grep -qF '"version":"1.00"' <<<"$notes" \
    && pass "$program's note: $notes" || fail "$program's note: $notes"
done

[ "$failures" -eq 0 ] || { echo "$failures packaging check(s) failed" >&2; exit 1; }
echo "packaging: all checks passed; packages in $debs"
