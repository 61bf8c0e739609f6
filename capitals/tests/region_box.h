// The region combo box driven as a user drives it: its drop-down list opened with the mouse or
// the keyboard and an item picked in it, and the rows of a list as the user reads them.
#pragma once

#include "forms_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace capitals::testing {

inline QStringList rowsOf(const QAbstractItemView* view) {
    QStringList rows;
    for (int i = 0; i < view->model()->rowCount(); ++i)
        rows << view->model()->index(i, 0).data().toString();
    return rows;
}

// Opens the combo box's drop-down list with a click on its arrow; the list, or nullptr.
inline QAbstractItemView* openWithMouse(QComboBox* combo) {
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    return QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000) ? combo->view()
                                                                             : nullptr;
}

// Opens the drop-down list with the mouse and clicks the item `text` in it.
inline bool pickWithMouse(QComboBox* combo, const QString& text) {
    QAbstractItemView* view = openWithMouse(combo);
    if (!view) return false;
    const auto row = static_cast<int>(rowsOf(view).indexOf(text));
    if (row < 0) return false;
    // The open list ignores a release that comes within a double click of the opening press,
    // so that the click that opened it cannot also pick.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 0)).center());
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

// Focuses the combo box, opens its drop-down list with F4, goes to its top with Home and down
// to `text`, and presses Enter.
inline bool pickWithKeyboard(QComboBox* combo, const QString& text) {
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    forms::testing::pressKey(Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000)) return false;
    forms::testing::pressKey(Qt::Key_Home);
    for (int i = 0; i < view->model()->rowCount() && view->currentIndex().data().toString() != text;
         ++i)
        forms::testing::pressKey(Qt::Key_Down);
    if (view->currentIndex().data().toString() != text) return false;
    forms::testing::pressKey(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

}  // namespace capitals::testing
