// greetwin written the obvious way with Qt: the launcher shows the picture under its menu, whose
// "Form1" opens the greeting window; there "Scegli" opens QColorDialog and QFontDialog, and
// "&Visualizza" greets and gives the box their latest choices with one setFont.
#include "twin.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>

namespace {

using twin::twips;

// Stretches the picture to fill `place`, whatever its proportions. It loads a QPixmap, so the
// QApplication must exist first.
QLabel* picture(QWidget* parent, QRect place) {
    auto* image = new QLabel(parent);
    image->setGeometry(place);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QStringLiteral(":/assets/caps.bmp")));
    return image;
}

// What the dialogs chose last: black and 8 pt regular until they are used.
struct Choices {
    QColor colour = Qt::black;
    QFont font{QStringLiteral("Sans Serif"), 8};
};

// Each call builds a separate window with its own Choices and returns it hidden and without a
// parent: the caller shows it, and closing it deletes it. The dialogs only record a choice; the
// greeting box takes it at the next "&Visualizza".
QMainWindow* greetingWindow() {
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("SALUTI"));
    QWidget* client = twin::clientArea(6165, 4455);
    window->setCentralWidget(client);

    auto* label = new QLabel(QStringLiteral("Nome:"), client);
    label->setGeometry(twips(240, 120, 1215, 495));
    auto* name = new QLineEdit(client);
    name->setGeometry(twips(1560, 120, 4455, 495));
    picture(client, twips(360, 1320, 2880, 2025));
    auto* greeting = new QPlainTextEdit(client);
    greeting->setGeometry(twips(3360, 1320, 2655, 2055));
    greeting->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    greeting->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* visualizza =
        twin::button(client, QStringLiteral("&Visualizza"), twips(120, 3600, 1455, 660), 0xC0FFFF);
    auto* cancella =
        twin::button(client, QStringLiteral("&Cancella"), twips(2400, 3600, 1455, 660), 0xFFC0FF);
    auto* esci =
        twin::button(client, QStringLiteral("&Esci"), twips(4560, 3600, 1455, 660), 0xFFC0C0);

    // The handlers hold copies of this pointer, so the choices outlive this function and are freed
    // when the window and its connections go.
    auto choices = std::make_shared<Choices>();
    QMenu* scegli = window->menuBar()->addMenu(QStringLiteral("Scegli"));
    scegli->addAction(QStringLiteral("Colore"), window, [=] {
        const QColor colour = QColorDialog::getColor(choices->colour, window);
        // A cancelled dialog returns an invalid colour; the earlier choice then stands and is
        // offered again next time.
        if (colour.isValid()) choices->colour = colour;
    });
    scegli->addAction(QStringLiteral("Carattere"), window, [=] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, choices->font, window);
        if (ok) choices->font = font;
    });
    QObject::connect(visualizza, &QPushButton::clicked, greeting, [=] {
        greeting->setPlainText(QStringLiteral("Ciao ") + name->text() + greeting->toPlainText());
        twin::setColour(greeting, QPalette::Text, choices->colour);
        // Starting from the box's own font keeps its family: only bold, italic, underline and size
        // come from the dialog. If no font was chosen, the first press takes the box from the
        // inherited 12 pt bold to 8 pt regular.
        QFont font = greeting->font();
        font.setBold(choices->font.bold());
        font.setItalic(choices->font.italic());
        font.setUnderline(choices->font.underline());
        font.setPointSizeF(choices->font.pointSizeF());
        greeting->setFont(font);
    });
    QObject::connect(cancella, &QPushButton::clicked, greeting, &QPlainTextEdit::clear);
    // Closes this window alone and leaves the launcher running.
    QObject::connect(esci, &QPushButton::clicked, window, &QWidget::close);
    return window;
}

}  // namespace

// The launcher lives on the stack, declared after app so that it is destroyed first; the greeting
// window is made on demand.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow launcher;
    launcher.setWindowTitle(QStringLiteral("SALUTI"));
    QWidget* client = twin::clientArea(5580, 3915);
    launcher.setCentralWidget(client);
    // 376 by 263 pixels on a client area of 372 by 261: the picture covers it fully and is cut off
    // at the right and bottom.
    picture(client, twips(0, 0, 5640, 3945));

    // Becomes null when the closed window is deleted, so the next "Form1" builds a new one with
    // default choices; until then the same window is shown. The handler captures it by reference,
    // so its assignment is seen at later clicks.
    QPointer<QMainWindow> greeting;
    QMenu* forms = launcher.menuBar()->addMenu(QStringLiteral("Visualizza Form"));
    forms->addAction(QStringLiteral("Form1"), &launcher, [&] {
        if (!greeting) greeting = greetingWindow();
        greeting->show();
    });
    // Placed on the menu bar itself, so a click quits at once without opening a menu.
    launcher.menuBar()->addAction(QStringLiteral("Esci"), &app, &QApplication::quit);
    launcher.show();
    return app.exec();
}
