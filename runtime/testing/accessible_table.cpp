// A window's controls as assistive technology reads them, through Qt's accessibility
// interfaces.
#include "accessible_table.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QMetaEnum>
#include <QTest>

namespace forms::testing {

namespace {

// Asks for both directions of labelling at once and tells them apart by the flag that comes with
// each partner: a text box labelled by Label1 gives "by Label1", the label itself "for" and the
// box's name. Several are joined by spaces, none gives an empty text.
QString relationOf(QAccessibleInterface* item) {
    QStringList found;
    for (const auto& [other, relation] :
         item->relations(QAccessible::Label | QAccessible::Labelled)) {
        found << (relation & QAccessible::Label ? QStringLiteral("by ") : QStringLiteral("for ")) +
                     other->object()->objectName();
    }
    return found.join(QLatin1Char(' '));
}

}  // namespace

AccessibleRow accessibleRow(QWidget* widget) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
    // Without an accessibility interface the row has four empty texts.
    if (!item) return {};
    const QAccessible::State state = item->state();
    QStringList states;
    // Qt keeps the opposite flag, so enabled is its absence. The order of these tests is the order
    // in the text: an enabled, editable text box that takes the focus gives "enabled focusable
    // editable".
    if (!state.disabled) states << QStringLiteral("enabled");
    if (state.focusable) states << QStringLiteral("focusable");
    if (state.checked) states << QStringLiteral("checked");
    if (state.editable) states << QStringLiteral("editable");
    return {QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(item->role())),
            item->text(QAccessible::Name), states.join(QLatin1Char(' ')), relationOf(item)};
}

QStringList controlNames(QWidget* window) {
    QStringList names;
    auto* client = window->findChild<QWidget*>(QStringLiteral("client"));
    if (!client) return names;
    // The search goes through all levels, so the parent test is what leaves out the inner parts of
    // controls, such as a combo box's edit field.
    for (QWidget* w : client->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (!w->objectName().isEmpty() && (parent == client || qobject_cast<QGroupBox*>(parent)))
            names << w->objectName();
    }
    // Sorted, so that a comparison does not depend on the order in which the controls were made.
    names.sort();
    return names;
}

QString pictureDescription() {
    QFile file(QStringLiteral(":/assets/caps.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void addAccessibleColumns() {
    // compareAccessibleRow fetches these columns by name and type, so the two lists must change
    // together.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("relation");
}

void compareAccessibleRow(QWidget* window) {
    QFETCH(QString, control);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, states);
    QFETCH(QString, relation);
    // An empty control name stands for the window itself.
    QWidget* widget = control.isEmpty() ? window : window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    const AccessibleRow row = accessibleRow(widget);
    QCOMPARE(row.role, role);
    QCOMPARE(row.name, name);
    QCOMPARE(row.states, states);
    QCOMPARE(row.relation, relation);
}

}  // namespace forms::testing
