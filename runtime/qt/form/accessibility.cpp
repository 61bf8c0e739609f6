// What assistive technology is told of a loaded form.
//   form window       -> role Window (a frame on the desktop's accessibility bus), its caption
//                        as name; Qt's dialogs keep their own role
//   a box named by its label (its kind says so: text, combo and list boxes) -> accessible
//                        name: the caption of the label that describes it (core/label_rule.h),
//                        with "&" and a trailing ":" dropped
//   ComboBox          -> role ComboBox, its text as value; the name stays the label's whatever is
//                        typed into it (Qt's own interface names an editable combo box by its
//                        text); children its list and its edit field; its list shown by the
//                        Press and ShowMenu actions
//   label relation    -> QLabel buddy: Qt takes its labelled-by and label-for relations, and the
//                        name of a box without one of its own, from buddies. A label's access
//                        key keeps giving the focus to the control after it in the keyboard
//                        order: where that is another control, the key is redirected to it
//   a label with an access key that describes no box keeps the next control as buddy, so Qt
//   still reports that relation
//   not mapped        -> a box without such a label stays unnamed; no name comes from a design
//                        name
#include "form/accessibility.h"

#include <forms/controls.h>
#include <forms/qt/convert.h>

#include "core/label_rule.h"
#include "form/access_keys.h"
#include "form/form_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcutEvent>

namespace forms::detail {

namespace {

// Qt gives a plain widget the role Client (a filler on the bus); a form's window is a frame.
QAccessibleInterface* formWindowInterface(const QString& key, QObject* object) {
    if (key != QLatin1String(FormWindow::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// A label's access key, which Qt's label sends to its buddy, sent to the control after the label
// in the keyboard order instead, with what a label's access key does there (access_keys.h).
class AccessKeyTarget : public QObject {
  public:
    AccessKeyTarget(QLabel* label, QWidget* target) : QObject(label), target_(target) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut || !target_) return false;
        labelAccessKey(target_, static_cast<QShortcutEvent*>(event)->isAmbiguous());
        return true;
    }

  private:
    QPointer<QWidget> target_;
};

// An editable combo box as Qt's interface for it reads it, with the name kept.
class ComboBoxInterface : public QAccessibleWidget {
  public:
    explicit ComboBoxInterface(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        QWidget* part = index == 0   ? static_cast<QWidget*>(combo()->view())
                        : index == 1 ? combo()->lineEdit()
                                     : nullptr;
        return part ? QAccessible::queryAccessibleInterface(part) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == part) return i;
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* comboBoxInterface(const QString& key, QObject* object) {
    auto* combo = key == QLatin1String("QComboBox") ? qobject_cast<QComboBox*>(object) : nullptr;
    return combo && combo->isEditable() ? new ComboBoxInterface(combo) : nullptr;
}

core::PixelRect rectOf(const QWidget* w) {
    const QRect r = w->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

void describeToAssistiveTechnology(const std::vector<PlacedControl>& placed) {
    static const bool factoryInstalled = (QAccessible::installFactory(formWindowInterface),
                                          QAccessible::installFactory(comboBoxInterface), true);
    (void)factoryInstalled;

    // The labels that say something and the boxes they may name, by the container they lie in.
    struct Container {
        QWidget* widget;
        std::vector<QLabel*> labels;
        std::vector<String> names;
        std::vector<QWidget*> boxes;
    };
    std::vector<Container> containers;
    auto containerOf = [&](QWidget* w) -> Container& {
        for (Container& c : containers)
            if (c.widget == w->parentWidget()) return c;
        return containers.emplace_back(Container{w->parentWidget(), {}, {}, {}});
    };
    for (const auto& [c, w, namedByLabel] : placed) {
        if (dynamic_cast<const Label*>(c)) {
            auto* label = static_cast<QLabel*>(w);
            String name = core::nameFromCaption(fromQString(label->text()));
            if (name.empty()) continue;
            Container& container = containerOf(w);
            container.labels.push_back(label);
            container.names.push_back(std::move(name));
        } else if (namedByLabel) {
            containerOf(w).boxes.push_back(w);
        }
    }
    for (const Container& c : containers) {
        std::vector<core::PixelRect> labels, boxes;
        for (const QLabel* l : c.labels) labels.push_back(rectOf(l));
        for (const QWidget* b : c.boxes) boxes.push_back(rectOf(b));
        const std::vector<int> describing = core::describingLabels(labels, boxes);
        for (std::size_t b = 0; b < c.boxes.size(); ++b) {
            if (describing[b] < 0) continue;
            const auto l = static_cast<std::size_t>(describing[b]);
            QLabel* label = c.labels[l];
            QWidget* box = c.boxes[b];
            box->setAccessibleName(toQString(c.names[l]));
            if (label->buddy() == box) continue;
            if (QWidget* next = label->buddy()) new AccessKeyTarget(label, next);
            label->setBuddy(box);
        }
    }
}

}  // namespace forms::detail
