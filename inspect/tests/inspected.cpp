// Starting a program under the inspector and driving its windows from a script.
#include "inspected.h"

#include "forms_test.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace forms::testing;

Inspected::Inspected(const char* program, const char* window)
    : Inspected(*findProgram(program), window) {}

Inspected::Inspected(const InspectedProgram& p, const char* window) {
    inspector_ = std::make_unique<InspectorWindow>(QString::fromLatin1(p.name));
    program_ = std::make_unique<forms::Program>(p.info);
    p.start(*program_);
    // Activated by the test: with no window manager (a bare X server) nothing else does it.
    window_ = formWindow(window);
    inspector_->showBeside(window_);
    if (!QTest::qWaitForWindowExposed(inspector_.get())) window_ = nullptr;
    if (window_) window_->activateWindow();
    window_ = activeFormWindow(window);
}

Inspected::~Inspected() {
    inspector_.reset();
    stopProgram(program_);
}

QStringList Inspected::trace() const {
    return inspector_->tracer().plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Inspected::chooseInTrace(const QString& line) const {
    inspector_->tracer().flush();
    auto* view = inspector_->findChild<QTreeView*>(QStringLiteral("trace"));
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, line.trimmed(), -1,
                             Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    if (found.isEmpty()) return false;
    const QModelIndex index = found.last();
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) view->expand(p);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return view->currentIndex() == index;
}

void Inspected::clearTrace() const { inspector_->tracer().clear(); }

bool Inspected::run(const QString& script) {
    for (const QString& line : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!step(line.trimmed())) {
            qWarning("cannot do: %s", qPrintable(line));
            return false;
        }
    }
    return true;
}

bool Inspected::step(const QString& line) {
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    const QString first = rest.section(QLatin1Char(' '), 0, 0);
    QWidget* target = window_ ? window_->findChild<QWidget*>(first) : nullptr;
    if (verb == QLatin1String("window")) {
        window_ = formWindow(first.toLatin1().constData());
        if (window_) window_->activateWindow();
        return window_ && QTest::qWaitForWindowActive(window_);
    }
    if (verb == QLatin1String("close")) return window_ && window_->close();
    if (verb == QLatin1String("colour")) {
        if (first == QLatin1String("ok"))
            dialogs_.colours.push_back(
                QColor(QLatin1Char('#') + rest.section(QLatin1Char(' '), 1, 1)));
        else
            dialogs_.colours.push_back(std::nullopt);
        return true;
    }
    if (verb == QLatin1String("font")) {
        if (first == QLatin1String("ok")) {
            QFont f(QStringLiteral("Sans Serif"));
            f.setPointSizeF(rest.section(QLatin1Char(' '), 1, 1).toDouble());
            f.setBold(rest.contains(QLatin1String("bold")));
            f.setItalic(rest.contains(QLatin1String("italic")));
            dialogs_.fonts.push_back(f);
        } else {
            dialogs_.fonts.push_back(std::nullopt);
        }
        return true;
    }
    if (verb == QLatin1String("menu")) return chooseMenu(window_, rest.split(QLatin1Char('/')));
    if (verb == QLatin1String("alt")) {
        if (!window_ || !QTest::qWaitForWindowActive(window_)) return false;
        const char letter = first.toUpper().at(0).toLatin1();
        // Where the keyboard goes; the access key clicks at once.
        QWidget* focused = window_->focusWidget() ? window_->focusWidget() : window_;
        QTest::keyClick(focused, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
        return true;
    }
    if (!target) return false;
    if (verb == QLatin1String("type")) {
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClicks(target, rest.section(QLatin1Char(' '), 1));
        return true;
    }
    if (verb == QLatin1String("keys")) {
        QTest::keySequence(target, QKeySequence(rest.section(QLatin1Char(' '), 1)));
        return true;
    }
    if (verb == QLatin1String("click")) {
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(target->width() / 2, target->height() / 2));
        return true;
    }
    return false;
}

bool Inspected::select(const QString& form, const QString& control) const {
    InspectorWindow& inspector = *inspector_;
    inspector.activateWindow();
    if (!QTest::qWaitForWindowActive(&inspector)) return false;
    QTest::keyClick(&inspector, Qt::Key_C, Qt::AltModifier);
    auto* tree = inspector.findChild<QTreeWidget*>(QStringLiteral("controlTree"));
    if (!QTest::qWaitFor([&] { return tree->isVisible() && tree->topLevelItemCount() > 0; }))
        return false;
    const auto found =
        tree->findItems(control.isEmpty() ? form : control, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found) {
        const QTreeWidgetItem* formItem = item;
        while (formItem->parent()) formItem = formItem->parent();
        if (formItem->text(0) != form) continue;
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        return tree->currentItem() == item;
    }
    return false;
}

QStringList Inspected::rows(const char* name) const {
    const auto* table = inspector_->findChild<QTableWidget*>(QString::fromLatin1(name));
    QStringList rows;
    for (int r = 0; table && r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + QStringLiteral(": ") + table->item(r, 1)->text();
    return rows;
}

bool Inspected::edit(const QString& property, const QString& text, bool pasted) const {
    auto* table = inspector_->findChild<QTableWidget*>(QStringLiteral("currentValues"));
    const auto found = table->findItems(property, Qt::MatchExactly);
    if (found.isEmpty() || found.first()->column() != 0) return false;
    QTableWidgetItem* value = table->item(found.first()->row(), 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(value).center());
    QTest::keyClick(table, Qt::Key_F2);
    const QPointer<QWidget> editor = QApplication::focusWidget();
    if (!editor || editor == table) return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes the new text, and the write happens, as the editor closes.
    return QTest::qWaitFor([&] { return editor.isNull(); });
}
