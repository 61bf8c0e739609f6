// A bare Qt Widgets window with one label, of greetstyle's size: the floor of a Qt start.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("SALUTI"));
    window.resize(411, 377);
    QLabel label(QStringLiteral("Ciao"), &window);
    label.move(16, 8);
    window.show();
    return app.exec();
}
