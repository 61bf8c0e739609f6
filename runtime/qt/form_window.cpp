// The top-level window of a form.
//   client area      <- a plain child widget below the menu bar, filled with the form's BackColor
//   menu bar         <- QMenuBar laid across the top by hand, no layout
//   close box        -> onClose (the form unloads), never a direct delete
#include "form_window.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace forms::detail {

FormWindow::FormWindow(const char* name, QSize clientSize) : client_(new QWidget(this)), clientSize_(clientSize) {
    setObjectName(QString::fromLatin1(name));
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    fitClientArea();
}

QMenuBar* FormWindow::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
    }
    return menuBar_;
}

int FormWindow::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::fitClientArea() {
    resize(clientSize_.width(), clientSize_.height() + menuHeight());
    resizeEvent(nullptr);
}

void FormWindow::resizeEvent(QResizeEvent*) {
    const int top = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), height() - top);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose) onClose();
}

}  // namespace forms::detail
