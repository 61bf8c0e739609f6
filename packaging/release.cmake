# What every program's package and catalogue entry shares: version, release, ids, maintainer, licence.
set(GREET_VERSION ${PROJECT_VERSION})
# Desktop entries, catalogue entries and icons are named GREET_ID_PREFIX.PROGRAM; each main.cpp
# passes the same name as its desktopFileName.
set(GREET_ID_PREFIX it.greet)
set(GREET_RELEASE_DATE 2026-12-22)
set(GREET_RELEASE_DATE_CHANGELOG "Tue, 22 Dec 2026 12:00:00 +0000")  # the same day, as Debian writes it
set(GREET_DEVELOPER "greet maintainers")
set(GREET_MAINTAINER "${GREET_DEVELOPER} <maintainers@greet.example>")
# No licence has been granted: all rights reserved.
set(GREET_LICENSE LicenseRef-proprietary)
set(GREET_LICENSE_TEXT "All rights reserved.")
# The hicolor sizes installed: the desktop's menus and panels look for 16 to 64, the software
# catalogue for 64 and 128, HiDPI menus for the larger ones.
set(GREET_ICON_SIZES 16 22 24 32 48 64 128 256)
