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

// Starts a program with the inspector's window beside it and turns short calls into real clicks
// and key presses on both. The constructor taking a name looks the program up and hands over to
// the one that does the work, so the name must be one that findProgram knows. Script steps go to
// the program's windows; the other methods find the inspector's trace, tree and tables by object
// name and act on them as a user would.
Inspected::Inspected(const char* program, const char* window)
    : Inspected(*findProgram(program), window) {}

Inspected::Inspected(const InspectedProgram& p, const char* window) {
    inspector_ = std::make_unique<InspectorWindow>(QString::fromLatin1(p.name));
    program_ = std::make_unique<forms::Program>(p.info);
    p.start(*program_);
    // Activated by the test: with no window manager (a bare X server) nothing else does it.
    QWidget* opened = formWindow(window);
    inspector_->showBeside(opened);
    // The form is activated only once the inspector is exposed, so that the inspector's appearing
    // does not come after it.
    if (QTest::qWaitForWindowExposed(inspector_.get()) && opened) opened->activateWindow();
    script_.setWindow(activeFormWindow(window));
}

// Left to themselves the members would go in reverse order of declaration, the program first. The
// explicit reset makes the inspector go before the program is stopped.
Inspected::~Inspected() {
    inspector_.reset();
    stopProgram(program_);
}

QStringList Inspected::trace() const {
    return inspector_->tracer().plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Inspected::chooseInTrace(const QString& line) const {
    // The search below reads the view's model, so the tracer is flushed first.
    inspector_->tracer().flush();
    auto* view = inspector_->findChild<QTreeView*>(QStringLiteral("trace"));
    // The -1 asks for every match, nested lines included, so that the last one can be taken when a
    // line occurs more than once.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, line.trimmed(), -1,
                             Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    if (found.isEmpty()) return false;
    const QModelIndex index = found.last();
    // A line under a collapsed parent has no rectangle to click, so its ancestors are opened
    // before visualRect is asked.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) view->expand(p);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return view->currentIndex() == index;
}

void Inspected::clearTrace() const { inspector_->tracer().clear(); }

bool Inspected::run(const QString& script) {
    const QString failed = script_.run(script);
    if (!failed.isEmpty()) qWarning("cannot do: %s", qPrintable(failed));
    return failed.isEmpty();
}

bool Inspected::select(const QString& form, const QString& control) const {
    InspectorWindow& inspector = *inspector_;
    inspector.activateWindow();
    if (!QTest::qWaitForWindowActive(&inspector)) return false;
    forms::testing::pressAccessKey(&inspector, 'c');
    auto* tree = inspector.findChild<QTreeWidget*>(QStringLiteral("controlTree"));
    if (!QTest::qWaitFor([&] { return tree->isVisible() && tree->topLevelItemCount() > 0; }))
        return false;
    const auto found =
        tree->findItems(control.isEmpty() ? form : control, Qt::MatchExactly | Qt::MatchRecursive);
    // Two forms can each have a control of the same name: for Text1 of Form2, a Text1 whose
    // topmost item is Form1 is passed over.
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
    // A table that is not found gives an empty list.
    for (int r = 0; table && r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + QStringLiteral(": ") + table->item(r, 1)->text();
    return rows;
}

QWidget* Inspected::openEditor(const QString& property) const {
    auto* table = inspector_->findChild<QTableWidget*>(QStringLiteral("currentValues"));
    const auto found = table->findItems(property, Qt::MatchExactly);
    // The search covers the value column too; a first hit there is not a property name and is
    // refused.
    if (found.isEmpty() || found.first()->column() != 0) return nullptr;
    QTableWidgetItem* value = table->item(found.first()->row(), 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(value).center());
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // Focus still on the table means that F2 opened no editor.
    return editor == table ? nullptr : editor;
}

bool Inspected::edit(const QString& property, const QString& text, bool pasted) const {
    // The QPointer turns null when the editor is deleted, which is what the wait at the end looks
    // for.
    const QPointer<QWidget> editor = openEditor(property);
    if (!editor) return false;
    // Selects the old text so that the new one replaces it: 12 becomes 0, not 120.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (pasted)
        paste(editor, text);
    else
        typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes the new text, and the write happens, as the editor closes.
    return QTest::qWaitFor([&] { return editor.isNull(); });
}
