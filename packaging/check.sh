#!/usr/bin/env bash
# packaging/check.sh: reprotest builds the Debian packages of debian/ twice from a copy of the
# sources with dpkg-buildpackage, under the nocheck profile (./run test runs the tests): once as
# they are built, once varying the build path, time, locale, time zone, umask and more; it fails
# unless both give the same packages (diffoscope prints what differs). The first build's
# packages, .changes and .buildinfo (build/package/control/) are then checked: lintian on the
# .changes, the desktop entries, catalogue entries and icons they install, each executable's
# version note and its debug symbols once its -dbgsym package is installed, the manual pages in
# English and Italian, and the inspector running each program from the installed files with the
# source tree hidden.
set -euo pipefail
src=$(realpath "$(dirname "$0")/..")
work=$src/build/package-check  # the copy of the sources, the checks' logs and scratch files
store=$src/build/package        # the packages of each build: control/, experiment-1/
rm -rf "$work" "$store"
mkdir -p "$work"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Package builds compile everything anew: no compiler cache hands them another build's objects.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
build_command="dpkg-buildpackage -us -uc -b -Pnocheck -j$jobs"

# The packages' version and date are debian/changelog's; the catalogue's and the manual pages'
# come from packaging/release.cmake and must agree.
release() { sed -n "s/^set($1 \\([^)]*\\))$/\\1/p" "$src/packaging/release.cmake"; }
version=$(sed -n 's/^project(greet VERSION \([^ ]*\) .*/\1/p' "$src/CMakeLists.txt")
[ "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)" = "$version" ] \
  && [ "$(date -u -d "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Date)" +%F)" = "$(release GREET_RELEASE_DATE)" ] \
  && pass "debian/changelog names version $version of $(release GREET_RELEASE_DATE)" \
  || fail "debian/changelog's version or date is not the project's ($version, $(release GREET_RELEASE_DATE))"

# The sources as a fresh clone has them, without builds or the repository.
copy_sources() {
  mkdir -p "$1"
  tar -C "$src" --exclude=./build --exclude=./.git -c . | tar -C "$1" -x
}

copy_sources "$work/sources/saluti"
# The .buildinfo files record the environment of their build, which the second build varies;
# the .changes are compared with the packages they list, their .buildinfo left aside.
if (cd "$work/sources" && reprotest \
      --vary=-all,+build_path,+time,+locales,+timezone,+umask,+environment,+home,+exec_path,+kernel,+aslr \
      --min-cpus="$jobs" --store-dir="$store" \
      --diffoscope-arg=--exclude-directory-metadata=yes --diffoscope-arg=--exclude='*.buildinfo' \
      -c "$build_command" saluti '../*.deb ../*.changes ../*.buildinfo') >"$work/reprotest.log" 2>&1; then
  pass "reprotest: $(grep -m 1 'Reproduction successful' "$work/reprotest.log" || echo the builds give the same packages)"
else
  # reprotest prints the build's failure, or diffoscope's report of what differs.
  grep -vE '^\[[0-9]+/[0-9]+\] |^perl: warning|^	(LANGUAGE|LC_ALL|LANG) = |^    are supported and installed' \
    "$work/reprotest.log" | tail -n 200
  fail "reprotest: the builds fail or differ"
fi
built=$store/control
changes=$built/saluti_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
[ -f "$changes" ] && [ -f "${changes%.changes}.buildinfo" ] \
  && pass "dpkg-buildpackage made $(basename "$changes") and its .buildinfo" \
  || { fail "dpkg-buildpackage made no .changes and .buildinfo"; exit 1; }

# Nothing at any level, down to the pedantic, informational and experimental tags.
lintian --pedantic -I -E "$changes" >"$work/lintian.log" 2>&1 || true
grep -E '^[EWIPXO]: ' "$work/lintian.log" && fail "lintian reports the tags above" || pass "lintian --pedantic -I -E reports nothing"

mapfile -t packages < <(sed -n 's/^Package: //p' "$src/debian/control")
prefix=$(release GREET_ID_PREFIX)
# desktop_id PACKAGE: a program's desktop id from programs.txt; the inspector's, with no hyphen.
desktop_id() {
  local listed
  listed=$(sed -n "s/^$1 \+[^ ]\+ \+\([^ ]\+\)$/\1/p" "$src/programs.txt")
  echo "${listed:-$prefix.${1//-/_}}"
}
read -r -a image_sizes <<<"$(release GREET_ICON_IMAGE_SIZES)"
read -r -a svg_sizes <<<"$(release GREET_ICON_SVG_SIZES)"

# Every package and its -dbgsym package, installed into a scratch root outside the source tree.
root=$(mktemp -d /tmp/saluti-root.XXXXXX)
trap 'rm -rf "$root"' EXIT
for package in "${packages[@]}"; do
  for deb in "$built/${package}_${version}_"*.deb "$built/${package}-dbgsym_${version}_"*.deb; do
    [ -f "$deb" ] && dpkg-deb -x "$deb" "$root" || fail "no package $(basename "$deb")"
  done
done
usr=$root/usr

# The catalogue validator here predates AppStream 1.0 and reports its <developer> element as an
# unknown tag; every other issue, down to the pedantic ones, counts.
appstream_issues() { grep -E '^ *[EWIP]: ' "$1" | grep -vE '^ *I: [^ ]+ unknown-tag developer$' || true; }

for program in "${packages[@]}"; do
  id=$(desktop_id "$program")
  desktop=$usr/share/applications/$id.desktop
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$desktop" && pass "$id.desktop is valid" || fail "$id.desktop"
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/$id.validate" 2>&1 || true
  [ -z "$(appstream_issues "$work/$id.validate")" ] && pass "$id.metainfo.xml is valid, pedantic hints included" \
    || { cat "$work/$id.validate"; fail "$id.metainfo.xml"; }

  exec_line=$(sed -n '0,/^Exec=/s/^Exec=//p' "$desktop")
  [ -x "$usr/bin/${exec_line%% *}" ] && pass "Exec=$exec_line is installed" || fail "Exec=$exec_line is not in $usr/bin"
  [ "$(sed -n 's/^StartupWMClass=//p' "$desktop")" = "$program" ] || fail "$id.desktop: StartupWMClass is not $program"

  icon=$(sed -n 's/^Icon=//p' "$desktop")
  icons=$usr/share/icons/hicolor
  for size in "${image_sizes[@]}" "${svg_sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$icon.png
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," \
      && pass "icon $icon at ${size}x${size}" || fail "icon $icon has no ${size}x${size} PNG"
  done
  # The scalable icon is drawn on the icon file's largest image, and every size above that image
  # is the scalable icon rendered, not a smaller image enlarged.
  svg=$icons/scalable/apps/$icon.svg
  largest=${image_sizes[-1]}
  file -b "$svg" 2>/dev/null | grep -q "^SVG Scalable Vector Graphics image" \
    && rsvg-convert "$svg" | file -b - | grep -q "^PNG image data, $largest x $largest," \
    && pass "scalable icon $icon, drawn at ${largest}x${largest}" || fail "no scalable icon $icon of ${largest}x${largest}"
  for size in "${svg_sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" "$svg" 2>/dev/null | cmp -s - "$icons/${size}x${size}/apps/$icon.png" \
      && pass "icon $icon at ${size}x${size} is the scalable icon" || fail "icon $icon at ${size}x${size} is not the scalable icon"
  done

  deb=$(ls "$built/${program}_${version}_"*.deb)
  [ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland" ] \
    || fail "$program does not recommend exactly qt6-translations-l10n and qt6-wayland"
  exe=$usr/bin/$program
  file -b "$exe" | grep -q ", stripped" || fail "$program is not stripped"
  notes=$(readelf -n "$exe" | grep "Packaging Metadata:" || true)
  [ "$(grep -c . <<<"$notes")" -eq 1 ] || fail "$program: not exactly one packaging note"
  grep -qF "\"name\":\"$program\"" <<<"$notes" && grep -qF "\"version\":\"$version\"" <<<"$notes" \
    && pass "$program's note: $notes" || fail "$program's note: $notes"
  # With its -dbgsym package installed beside it, gdb finds the program's symbols by its build id
  # and knows the source line of main.
  gdb -batch -nx -iex "set debug-file-directory $usr/lib/debug" -ex "info line main" "$exe" \
    >"$work/$program.gdb" 2>&1 || true
  grep -qE "^Line [0-9]+ of \"[^\"]*/main.cpp\"" "$work/$program.gdb" \
    && pass "gdb finds $program's symbols in its -dbgsym package" || { cat "$work/$program.gdb"; fail "gdb finds no symbols for $program"; }

  # man finds the English page and, for an Italian reader, the Italian one, each with its name
  # line (the summary the desktop entry's comment also gives).
  for language in C it; do
    key=Comment
    [ "$language" = it ] && key="Comment\\[it\\]"
    summary=$(sed -n "s/^$key=//p" "$desktop")
    page=$(MANPATH=$usr/share/man LC_ALL=C.UTF-8 MANWIDTH=200 man -L "$language" "$program" 2>/dev/null | col -b || true)
    grep -qF -- "$program - $summary" <<<"$page" \
      && pass "man -L $language $program: $program - $summary" || fail "man -L $language finds no page of $program saying \"$summary\""
  done
done
# The window names its desktop entry through the desktopFileName its main passes; the inspector
# shows the windows of the program it runs, named as that program's.
for package in "${packages[@]}"; do
  [ "$package" = saluti-inspect ] && continue
  id=$(desktop_id "$package")
  grep -qaF "$id" "$usr/bin/$package" && pass "$package names its desktop entry $id" \
    || fail "$package does not pass desktopFileName \"$id\""
done

appstreamcli validate-tree --no-net --pedantic "$root" >"$work/validate-tree" 2>&1 || true
[ -z "$(appstream_issues "$work/validate-tree")" ] && pass "validate-tree" \
  || { cat "$work/validate-tree"; fail "appstreamcli validate-tree"; }

# The catalogue composer must take every program with its icon, and report no issue about it.
compose=$work/compose
appstreamcli compose --no-net --print-report=full --prefix=/usr --origin=greet \
  --result-root="$compose" "$root" >"$work/compose.log" 2>&1 || fail "appstreamcli compose"
grep -qiE "icon|error|warning" "$work/compose.log" && { cat "$work/compose.log"; fail "appstreamcli compose reports issues"; }
catalog=$compose/usr/share/swcatalog
for program in "${packages[@]}"; do
  id=$(desktop_id "$program")
  zcat "$catalog/xml/greet.xml.gz" | grep -qF "<id>$id</id>" || fail "compose left out $id"
  for size in 64 128; do
    [ -f "$catalog/icons/greet/${size}x${size}/$id.png" ] && pass "composed $id with its ${size}x${size} icon" \
      || fail "compose has no ${size}x${size} icon for $id"
  done
done

# The installed inspector runs each program with nothing of the source tree or its builds there.
cp "$src/packaging/inspect_installed.sh" "$src/tests/wayland/accessible_tree.py" "$root/"
if "$root/inspect_installed.sh" "$src" "$root" >"$work/inspect_installed.log" 2>&1; then
  grep '^ok: ' "$work/inspect_installed.log"
else
  cat "$work/inspect_installed.log"
  fail "the installed inspector"
fi

[ "$failures" -eq 0 ] || { echo "$failures packaging check(s) failed" >&2; exit 1; }
echo "packaging: all checks passed; packages in $built"
