// capitals written the obvious way with Qt: an editable combo box of the regions and a sorted
// list that "Visualizza Capoluoghi" fills with the capitals of the region typed or chosen.
#include "twin.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

// Builds the form, then leaves the work to two button handlers. Choosing or typing a region
// changes nothing by itself: the combo box is read when "Visualizza Capoluoghi" is pressed, and
// the list is refilled from that text.
int main(int argc, char** argv) {
    using twin::twips;
    QApplication app(argc, argv);
    QWidget* window = twin::clientArea(4380, 4332);
    window->setWindowTitle(QStringLiteral("PROVINCE"));
    const QFont regular(QStringLiteral("Sans Serif"), 12, QFont::Normal);

    auto* label = new QLabel(QStringLiteral("Scegli la Regione:"), window);
    label->setGeometry(twips(120, 240, 2895, 495));
    label->setFont(regular);
    auto* regions = new QComboBox(window);
    regions->setGeometry(twips(120, 720, 1815, 420));
    regions->setFont(regular);
    regions->setEditable(true);
    regions->addItems(
        {QStringLiteral("BASILICATA"), QStringLiteral("MOLISE"), QStringLiteral("PUGLIA")});
    // Qt makes the first item current when an empty combo box is filled, so this must follow
    // addItems; without it the form would open with BASILICATA chosen.
    regions->setCurrentIndex(-1);
    auto* capitals = new QListWidget(window);
    capitals->setGeometry(twips(2160, 720, 1935, 2448));
    capitals->setFont(regular);
    // Items are placed in order as they are added: PUGLIA's BARI, FOGGIA, BRINDISI show as BARI,
    // BRINDISI, FOGGIA.
    capitals->setSortingEnabled(true);
    auto* visualizza = twin::button(window, QStringLiteral("Visualizza Capoluoghi"),
                                    twips(240, 3600, 1815, 660), 0xC0E0FF);
    auto* esci =
        twin::button(window, QStringLiteral("Esci"), twips(2400, 3600, 1815, 660), 0xFFC0C0);

    QObject::connect(visualizza, &QPushButton::clicked, capitals, [=] {
        capitals->clear();
        // An editable combo box returns the text in its edit field. The comparisons are exact, so
        // other text, or none, leaves the list empty.
        const QString region = regions->currentText();
        if (region == QLatin1String("PUGLIA"))
            capitals->addItems({QStringLiteral("BARI"), QStringLiteral("FOGGIA"),
                                QStringLiteral("BRINDISI"), QStringLiteral("LECCE"),
                                QStringLiteral("TARANTO")});
        else if (region == QLatin1String("BASILICATA"))
            capitals->addItems({QStringLiteral("MATERA"), QStringLiteral("POTENZA")});
        else if (region == QLatin1String("MOLISE"))
            capitals->addItems({QStringLiteral("CAMPOBASSO"), QStringLiteral("ISERNIA")});
    });
    QObject::connect(esci, &QPushButton::clicked, &app, &QApplication::quit);
    window->show();
    const int status = app.exec();
    // The window has no parent, so it is deleted here, with its controls, while app still exists.
    delete window;
    return status;
}
