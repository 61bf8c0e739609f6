# What every program's package and catalogue entry shares: version, release, ids, maintainer, licence.
# debian/changelog holds the same version and date (packaging/check.sh compares them).
set(GREET_VERSION ${PROJECT_VERSION})
# The inspector's desktop entry, catalogue entry and icons are named GREET_ID_PREFIX.saluti_inspect;
# a program's are named by its desktop id in programs.txt, which its windows pass as their
# desktopFileName. The catalogue names the developer by the same prefix.
set(GREET_ID_PREFIX it.greet)
set(GREET_RELEASE_DATE 2026-12-22)
# What changed in this release, in the package's changelog and the catalogue's release entry.
set(GREET_RELEASE_NOTE "First release.")
set(GREET_RELEASE_NOTE_IT "Prima versione.")
set(GREET_DEVELOPER "greet maintainers")
# Placeholder: where the project publishes the pictures of docs/ that the README shows; the
# catalogue's screenshots are this address followed by the picture's file name.
set(GREET_SCREENSHOT_BASE_URL https://greet.example/docs)
# The licence of the whole project (LICENSE, which also holds the copyright notice), as SPDX names
# it; debian/copyright names it as Debian does.
set(GREET_LICENSE MIT)
# The hicolor sizes installed: the desktop's menus and panels look for 16 to 64, the software
# catalogue for 64 and 128, HiDPI menus for the larger ones. Up to 32 each is one of the icon
# file's pixel images, unscaled; the larger ones are rendered from the scalable icon, which is
# installed as well.
set(GREET_ICON_IMAGE_SIZES 16 22 24 32)
set(GREET_ICON_SVG_SIZES 48 64 128 256)
