// snapshot SCENE OUT.png [PALETTE]: renders one window of the programs, headless, to a PNG file,
// under a desktop's palette where one is named. `snapshot` alone lists the scenes and palettes.
#include "desktop_palettes.h"
#include "pixels.h"
#include "scenes.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed; a value
    // already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Without a PALETTE argument this holds a default palette, so an empty optional means that a
    // named palette was not found.
    const std::optional<QPalette> palette =
        argc == 4 ? forms::testing::desktopPalette(QString::fromLocal8Bit(argv[3])) : QPalette();
    if ((argc != 3 && argc != 4) || !palette) {
        std::fprintf(stderr, "usage: snapshot SCENE OUT.png [PALETTE]\nscenes:\n");
        for (const Scene& s : scenes()) std::fprintf(stderr, "  %-22s %s\n", s.name, s.what);
        std::fprintf(stderr, "palettes: %s\n",
                     qPrintable(forms::testing::desktopPaletteNames().join(QLatin1Char(' '))));
        return 2;
    }
    // Set before the scene is prepared, so that its widgets are created under this palette.
    if (argc == 4) QApplication::setPalette(*palette);
    for (const Scene& s : scenes()) {
        // Every path after a match returns, so of two scenes with the same name the first is
        // rendered.
        if (std::strcmp(s.name, argv[1]) != 0) continue;
        forms::Program program(s.program);
        QWidget* window = s.prepare(program);
        if (!window) {
            std::fprintf(stderr, "snapshot: scene %s shows no window\n", s.name);
            return 1;
        }
        // Runs the event loop for 50 ms, so that pending layout and paint events are handled
        // before the picture is taken.
        QTest::qWait(50);
        if (!forms::testing::picture(window).save(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "snapshot: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "snapshot: no scene %s\n", argv[1]);
    return 2;
}
