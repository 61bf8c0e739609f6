// The Controls page: the open windows with their controls and menu entries, the selected one's
// design values and current values, its outline in its window, and live edits of its
// properties.
#pragma once

#include "edit_history.h"

#include <forms/introspection.h>
#include <forms/values.h>

#include <QWidget>
#include <vector>

class ControlPicker;
class LastWriters;
class Stepper;
class QPushButton;
class QSplitter;
class QTimer;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace forms {
class Control;
class Form;
class Menu;
class PropertyBase;
class PropertyOwner;
}  // namespace forms

class ControlsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ControlsPanel(QWidget* parent = nullptr);
    ~ControlsPanel() override;

    // Lists the open windows anew, keeping the selection where the control is still open.
    void reloadForms();
    // Shows the selected control's current values again.
    void refreshValues();
    // The program has done a step that may have changed the values: shown again now where the
    // page is shown, else when it is.
    void programChanged();
    // Where each current value's last writer is found.
    void setWriters(const LastWriters* writers) { writers_ = writers; }
    // Where "Break at writes" sets its breakpoints.
    void setStepper(Stepper* stepper);
    // Selects the control or menu entry `control` of the form `form` (the form itself for an
    // empty name).
    bool select(const QString& form, const QString& control);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Selection {
        forms::Form* form = nullptr;
        forms::Control* control = nullptr;  // neither a control nor a menu entry: the form
        forms::Menu* menu = nullptr;
        // The selected form, control or menu entry, whose properties the values table lists.
        const forms::PropertyOwner& owner() const;
        // Writes `text` to `property` of the selection as the inspector.
        bool write(forms::PropertyBase& property, const QString& text) const;
        // Writes back the selection's design values as the inspector.
        void backToDesign() const;
        const char* name() const;
        // Its properties' values when its form was loaded.
        const std::vector<forms::String>& designTexts() const;
    };
    Selection selection() const;
    void showSelection();
    // The rows from `first` on: what the selected control holds beyond its properties.
    void showHeld(int first, const std::vector<forms::introspection::HeldValue>& held);
    void showDesign(const Selection& s);
    void edited(QTableWidgetItem* item);
    // The selected control's property on the values table's current row, if any.
    forms::PropertyBase* currentProperty() const;
    // What last wrote the value `value` of the selection's property at `index`: a handler and
    // its line, the inspector, the user (a value no write left), or the design.
    QString writerOf(const Selection& s, std::size_t index, const forms::String& value) const;
    // Offers the colour dialog for the current row's colour, and writes the colour chosen.
    void pickColour();
    // Offers the font dialog on the selected control's font, and writes each font member whose
    // value the font chosen changes.
    void pickFont();
    // Writes `text` to `property` of the selection as the inspector, kept to be undone.
    bool write(const Selection& sel, forms::PropertyBase& property, const QString& text);
    // Writes back the values the last edit replaced.
    void undoEdit();
    // Shows whether the program stops at writes of the current row's member.
    void showWriteBreak();
    // Widens the tree's side of the splitter, when the page is first shown, to show the Name
    // column, the whole Kind column and the captions (up to half the page); later the width is
    // the user's.
    void fitTreeColumns();

    QSplitter* splitter_;
    QTreeWidget* tree_;
    QTableWidget* design_;
    QTableWidget* values_;
    QPushButton* backToDesign_;
    QPushButton* pickColour_;  // enabled on a colour's row
    QPushButton* pickFont_;    // enabled for a control with a font
    QTimer* refresh_;          // reads the current values again while the page is shown
    bool updating_ = false;    // the panel itself is filling the tables
    bool treeFitted_ = false;  // the tree's width was fitted to its columns
    bool stale_ = false;       // the program changed while the page was hidden
    const LastWriters* writers_ = nullptr;
    Stepper* stepper_ = nullptr;
    EditHistory history_;
    QPushButton* pick_;  // on: the next click in the program's window picks a control
    ControlPicker* picker_;
    QPushButton* breakAtWrites_;  // on: the program stops at each write of the current row's
                                  // member of the selected control
};
