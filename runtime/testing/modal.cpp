// Modal boxes answered from a timer while their own event loop runs.
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace forms::testing {

// Answers modal boxes from inside the event loop they run. whileModal starts a timer and then
// calls the action, which blocks while its box is up; the timer's ticks arrive in that nested loop
// and hand the box to the answer. The answer has to close the box, or the action does not return.
QAbstractButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

bool answerDialog(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    QAbstractButton* button = dialogButton(dialog, which);
    if (button) QTest::mouseClick(button, Qt::LeftButton);
    return button;
}

bool whileModal(const std::function<void()>& action,
                const std::function<void(QWidget* modal)>& answer) {
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || opened) return;
        // Set before answering, since events handled during the answer could otherwise start it
        // again; only the first box is answered.
        opened = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    action();
    poll.stop();
    return opened;
}

QString errorMessageOf(const std::function<void()>& action) {
    QString text;
    whileModal(action, [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Read before the click on OK, which ends the box.
            text = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    return text;
}

}  // namespace forms::testing
