// greetbanner written the obvious way with Qt: the colour options colour the banner and enable
// "Visualizza" and "Cancella", which fill and empty it.
#include "twin.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// Opens with an empty banner, no option chosen and two buttons disabled. The state lives in the
// widgets: an option's click writes the banner's palette and enables both buttons, which stay
// enabled from then on. Colour and text are independent, so a new option recolours a greeting
// already shown, and "Cancella" leaves the colour for the next one.
int main(int argc, char** argv) {
    using twin::twips;
    QApplication app(argc, argv);
    QWidget* window = twin::clientArea(5580, 3915);
    window->setWindowTitle(QStringLiteral("SALUTI"));

    auto* banner = new QLabel(window);
    banner->setGeometry(twips(240, 120, 5175, 615));
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setAlignment(Qt::AlignCenter);
    banner->setFont(QFont(QStringLiteral("Sans Serif"), 18, QFont::Bold));
    auto* visualizza =
        twin::button(window, QStringLiteral("Visualizza"), twips(3360, 1080, 1815, 660), 0xC0FFFF);
    auto* cancella =
        twin::button(window, QStringLiteral("Cancella"), twips(3360, 1920, 1815, 660), 0xFFC0FF);
    auto* esci =
        twin::button(window, QStringLiteral("Esci"), twips(3360, 2760, 1815, 660), 0xFFC0C0);
    visualizza->setEnabled(false);
    cancella->setEnabled(false);

    // The options are placed relative to this box, and since they share it as parent, Qt keeps at
    // most one of them on.
    auto* colours = new QGroupBox(QStringLiteral("Scegli il colore"), window);
    colours->setGeometry(twips(240, 960, 2055, 2535));
    twin::fillWhite(colours);
    struct Option {
        const char* caption;
        int top, width, height;
        unsigned captionColour, bannerColour;
    };
    // Caption and banner shades can differ: "Blu" has 0xC00000, blue 192, for its caption and
    // 0xFF0000, blue 255, for the banner.
    const Option options[] = {{"Rosso", 360, 1335, 435, 0x0000FF, 0x0000FF},
                              {"Verde", 840, 1335, 495, 0x00C000, 0x00FF00},
                              {"Blu", 1320, 1455, 495, 0xC00000, 0xFF0000},
                              {"Nero", 1920, 1575, 375, 0, 0}};
    for (const Option& o : options) {
        auto* option = new QRadioButton(QString::fromLatin1(o.caption), colours);
        option->setGeometry(twips(240, o.top, o.width, o.height));
        // Zero leaves the caption in its inherited colour; a banner colour of zero is real black
        // and is set like the others.
        if (o.captionColour)
            twin::setColour(option, QPalette::WindowText, twin::bgr(o.captionColour));
        const QColor colour = twin::bgr(o.bannerColour);
        QObject::connect(option, &QRadioButton::clicked, banner, [=] {
            twin::setColour(banner, QPalette::WindowText, colour);
            visualizza->setEnabled(true);
            cancella->setEnabled(true);
        });
    }

    QObject::connect(visualizza, &QPushButton::clicked, banner,
                     [=] { banner->setText(QStringLiteral("BUON GIORNO")); });
    QObject::connect(cancella, &QPushButton::clicked, banner, &QLabel::clear);
    QObject::connect(esci, &QPushButton::clicked, &app, &QApplication::quit);
    window->show();
    const int status = app.exec();
    // No parent owns the window, so it must be deleted before app is destroyed on return.
    delete window;
    return status;
}
