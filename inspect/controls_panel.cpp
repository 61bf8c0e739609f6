// The Controls page, on the run time's introspection API.
#include "controls_panel.h"

#include "control_picker.h"
#include "font_members.h"
#include "last_writers.h"
#include "readable_values.h"
#include "stepper.h"

#include <forms/introspection.h>
#include <forms/qt/convert.h>
#include <forms/qt/font_style_match.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>

namespace {

// What a line of the tree stands for: the form and the control or menu entry, and their names,
// which find the same line again once the tree is listed anew.
constexpr int formRole = Qt::UserRole;
// The pointers are kept as plain integers, 0 where the line has no such object. A form's own line
// has both at 0, a control's line only this one set, a menu entry's line only menuRole.
constexpr int controlRole = Qt::UserRole + 1;
constexpr int menuRole = Qt::UserRole + 2;
// Pointers die with their form, so a selection is carried over a new listing by these two names.
constexpr int formNameRole = Qt::UserRole + 3;
constexpr int controlNameRole = Qt::UserRole + 4;

using forms::detail::fromQString;
using forms::detail::toQString;

// An unset colour is not the same as black: it reads "default" here, and designRows gives it no
// swatch.
QString colourText(const forms::OptionalColor& c) {
    return c ? toQString(forms::valueText(*c)) : ControlsPanel::tr("default");
}

// The colour 0x00BBGGRR as a small square.
QIcon swatch(forms::Color c) {
    QPixmap square(14, 14);
    square.fill(forms::detail::toQColor(c));
    return QIcon(square);
}

// A 12 point bold Arial reads "Arial, 12 pt, bold"; a font with none of the four styles ends after
// its size.
QString fontText(const forms::FontDesc& f) {
    QStringList parts{toQString(f.face),
                      ControlsPanel::tr("%1 pt").arg(toQString(forms::valueText(f.size)))};
    if (f.bold) parts << ControlsPanel::tr("bold");
    if (f.italic) parts << ControlsPanel::tr("italic");
    if (f.underline) parts << ControlsPanel::tr("underline");
    if (f.strikeout) parts << ControlsPanel::tr("strikeout");
    return parts.join(QStringLiteral(", "));
}

bool isColour(const forms::PropertyBase& p) { return p.type() == forms::ValueType::ColorValue; }

// Takes the same way through valueText and readable as a property's current value, so that a truth
// value reads alike in both tables.
QString truthText(bool b) {
    return readable(forms::ValueType::TruthValue, toQString(forms::valueText(forms::truthOf(b))));
}

// The editor of a value takes a text of any length, as the run time does: a line edit's own
// limit would cut a long pasted caption without a word.
class UnlimitedEditing : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt's standard editor for a text cell is a line edit, which stops at 32767 characters
        // unless told otherwise. An editor of another kind is returned unchanged.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(std::numeric_limits<int>::max());
        return editor;
    }
};

// An empty table with the look both value tables share. The constructor then sets what differs:
// the edit triggers, and for the current values the column widths.
QTableWidget* table(const QString& name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()));
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setTabKeyNavigation(false);  // Tab leaves the table, as everywhere else
    return t;
}

// Puts two new items in the row; the table deletes those they replace, so a pointer to an item of
// this row is dead after the call. Both cells are read-only, and refreshValues makes the value
// cell of a property editable afterwards.
void setRow(QTableWidget* t, int row, const QString& name, const QString& value,
            const QIcon& icon = {}) {
    auto* n = new QTableWidgetItem(name);
    n->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* v = new QTableWidgetItem(icon, value);
    v->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    t->setItem(row, 0, n);
    t->setItem(row, 1, v);
}

// A line of the design values table.
struct DesignRow {
    QString name, value;
    QIcon icon;
};

std::vector<DesignRow> designRows(const forms::introspection::DesignValues& d) {
    std::vector<DesignRow> rows{{ControlsPanel::tr("Kind"), toQString(d.kind), {}}};
    // A control that is not placed has no position, size or later values to show, so its table is
    // the Kind line alone.
    if (!d.placed) return rows;
    rows.push_back({ControlsPanel::tr("Left, top (twips)"),
                    QStringLiteral("%1, %2").arg(d.left).arg(d.top),
                    {}});
    rows.push_back({ControlsPanel::tr("Width, height (twips)"),
                    QStringLiteral("%1, %2").arg(d.width).arg(d.height),
                    {}});
    rows.push_back({ControlsPanel::tr("Left, top (pixels)"),
                    QStringLiteral("%1, %2").arg(d.pixelLeft).arg(d.pixelTop),
                    {}});
    rows.push_back({ControlsPanel::tr("Width, height (pixels)"),
                    QStringLiteral("%1, %2").arg(d.pixelWidth).arg(d.pixelHeight),
                    {}});
    if (d.coloured) {
        // The swatch is made only when the colour is set, since the optional must not be read
        // while empty.
        rows.push_back({ControlsPanel::tr("BackColor"), colourText(d.backColor),
                        d.backColor ? swatch(*d.backColor) : QIcon()});
        rows.push_back({ControlsPanel::tr("ForeColor"), colourText(d.foreColor),
                        d.foreColor ? swatch(*d.foreColor) : QIcon()});
    }
    if (d.font) rows.push_back({ControlsPanel::tr("Font"), fontText(*d.font), {}});
    if (d.tabIndex)
        rows.push_back({ControlsPanel::tr("TabIndex"), QString::number(*d.tabIndex), {}});
    for (const forms::introspection::HeldValue& v : d.own)
        rows.push_back({toQString(v.name), readable(v.type, toQString(v.value)), {}});
    if (d.enabled) rows.push_back({ControlsPanel::tr("Enabled"), truthText(*d.enabled), {}});
    rows.push_back({ControlsPanel::tr("Visible"), truthText(d.visible), {}});
    return rows;
}

// A line of the tree for `form`'s control or menu entry `name` (the form's own for nullptr),
// `owner` being it.
QTreeWidgetItem* treeItem(QTreeWidgetItem* parent, const forms::Form& form, const char* name,
                          const QString& kind, const forms::PropertyOwner& owner) {
    // Without a name the line is the form's own and shows the form's name.
    const QString shown = QString::fromLatin1(name ? name : form.name());
    const QStringList columns{shown, kind, toQString(forms::introspection::shownCaption(owner))};
    // Given a parent, the item joins the tree here; without one it belongs to no tree until the
    // caller adds it as a top-level item.
    auto* item = parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(columns);
    // The integer also drops the const of the reference; selection() turns it back into a pointer
    // through which the form can be written.
    item->setData(0, formRole, reinterpret_cast<quintptr>(&form));
    item->setData(0, controlRole, quintptr{0});
    item->setData(0, menuRole, quintptr{0});
    item->setData(0, formNameRole, QString::fromLatin1(form.name()));
    // Left empty for the form's own line, which is what select() looks for when it is given a form
    // and no control.
    item->setData(0, controlNameRole, name ? shown : QString());
    return item;
}

}  // namespace

// Needs a selection that is not empty: with all three pointers null the last line would
// dereference a null form. Callers therefore test sel.form, or sel.control, first.
const forms::PropertyOwner& ControlsPanel::Selection::owner() const {
    if (menu) return *menu;
    if (control) return *control;
    return *form;
}

bool ControlsPanel::Selection::write(forms::PropertyBase& property, const QString& text) const {
    // A null control stands for the form itself, so the second call serves both the form's line
    // and a control's.
    return menu ? forms::introspection::write(*form, *menu, property, fromQString(text))
                : forms::introspection::write(*form, control, property, fromQString(text));
}

// The way by which the value editor, the colour dialog and the font dialog all write, so that the
// history hears of each change. The callers close the edit with history_.endEdit() themselves,
// because one edit may take several writes.
bool ControlsPanel::write(const Selection& sel, forms::PropertyBase& property,
                          const QString& text) {
    // Must come before the write: it needs the value about to be replaced, and the write may end
    // the program and take the form and its names with it.
    history_.before(QString::fromLatin1(sel.form->name()), QString::fromLatin1(sel.name()),
                    sel.menu != nullptr, property);
    const bool written = sel.write(property, text);
    // A refused text changed nothing, so the history is told that the entry just begun has no
    // write behind it.
    if (!written) history_.notWritten();
    return written;
}

// Reached from the button and from Ctrl+Z. The values are read again at once instead of at the
// next tick of the timer.
void ControlsPanel::undoEdit() {
    history_.undo();
    refreshValues();
}

void ControlsPanel::Selection::backToDesign() const {
    if (menu)
        forms::introspection::backToDesign(*form, *menu);
    else
        forms::introspection::backToDesign(*form, control);
}

// Builds the page and connects it. Data flows one way from the tree: its current line decides the
// selection, the selection fills both tables, and the current row of the values table decides
// which property the colour and write-break buttons act on.
ControlsPanel::ControlsPanel(QWidget* parent) : QWidget(parent) {
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("controlTree"));
    tree_->setHeaderLabels({tr("Name"), tr("Kind"), tr("Caption")});
    tree_->setAccessibleName(tr("Windows and controls"));
    design_ = table(QStringLiteral("designValues"), {tr("Design value"), tr("Value")});
    design_->setAccessibleName(tr("Design values"));
    design_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_ = table(QStringLiteral("currentValues"),
                    {tr("Property"), tr("Current value"), tr("Last written by")});
    // One line a value: the values get the room, and a long writer is cut short, whole in its
    // tool tip.
    values_->setWordWrap(false);
    // Undoes what table() set: the middle column takes the spare width here, not the last one.
    values_->horizontalHeader()->setStretchLastSection(false);
    values_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    values_->setColumnWidth(2, values_->horizontalHeader()->sectionSizeHint(2));
    values_->setAccessibleName(tr("Current values"));
    values_->setAccessibleDescription(tr("Press F2 on a value to change it"));
    // Only the edit key and a double click open an editor; typing a letter on a cell does not
    // replace its value.
    values_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    // A view does not take ownership of its delegate, so the table is made its parent as well.
    values_->setItemDelegate(new UnlimitedEditing(values_));
    backToDesign_ = new QPushButton(tr("&Back to design"));
    backToDesign_->setObjectName(QStringLiteral("backToDesign"));
    backToDesign_->setEnabled(false);
    pickColour_ = new QPushButton(tr("C&hoose colour…"));
    pickColour_->setObjectName(QStringLiteral("pickColour"));
    pickColour_->setEnabled(false);
    pickFont_ = new QPushButton(tr("Choose &font…"));
    pickFont_->setObjectName(QStringLiteral("pickFont"));
    pickFont_->setAccessibleDescription(tr("Opens the font dialog on the control's font"));
    pickFont_->setEnabled(false);

    breakAtWrites_ = new QPushButton(tr("Break at w&rites"));
    breakAtWrites_->setObjectName(QStringLiteral("breakAtWrites"));
    breakAtWrites_->setAccessibleDescription(
        tr("Stops the program before each write of the chosen value of this control"));
    breakAtWrites_->setCheckable(true);
    breakAtWrites_->setEnabled(false);

    auto* treeLabel = new QLabel(tr("&Windows and controls:"));
    treeLabel->setBuddy(tree_);
    auto* designLabel = new QLabel(tr("&Design values:"));
    designLabel->setBuddy(design_);
    auto* valuesLabel = new QLabel(tr("Current &values (F2 changes one):"));
    valuesLabel->setBuddy(values_);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(treeLabel);
    leftLayout->addWidget(tree_);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(designLabel);
    rightLayout->addWidget(design_, 3);
    rightLayout->addWidget(valuesLabel);
    rightLayout->addWidget(values_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backToDesign_);
    buttons->addWidget(pickColour_);
    buttons->addWidget(pickFont_);
    buttons->addStretch();
    rightLayout->addLayout(buttons);
    auto* undo = new QPushButton(tr("U&ndo the edit"));
    undo->setObjectName(QStringLiteral("undoEdit"));
    undo->setAccessibleDescription(tr("Writes back the value the last edit replaced (Ctrl+Z)"));
    // The button and the shortcut lead to the same slot, so both undo the same last edit.
    connect(undo, &QPushButton::clicked, this, &ControlsPanel::undoEdit);
    // Ctrl+Z in a value's editor undoes the typing there, as ever.
    auto* undoKey =
        new QShortcut(QKeySequence::Undo, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, &ControlsPanel::undoEdit);
    pick_ = new QPushButton(tr("&Pick in the window"));
    pick_->setObjectName(QStringLiteral("pickControl"));
    pick_->setAccessibleDescription(
        tr("The next click in the program's window chooses the control under the mouse"));
    pick_->setCheckable(true);
    picker_ = new ControlPicker(
        [this](const QString& form, const QString& control) { select(form, control); }, this);
    // The button's state is what starts and stops the picker, so pressing it a second time calls
    // the pick off.
    connect(pick_, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            picker_->start();
        else
            picker_->stop();
    });
    // When a click has been picked, the picker stops itself first and this releases the button.
    // That raises toggled(false) and so a second stop(), which returns at once because picking is
    // already over; the two connections cannot chase each other.
    connect(picker_, &ControlPicker::finished, pick_, [this] { pick_->setChecked(false); });
    auto* stepping = new QHBoxLayout;
    stepping->addWidget(undo);
    stepping->addWidget(pick_);
    stepping->addWidget(breakAtWrites_);
    stepping->addStretch();
    rightLayout->addLayout(stepping);
    splitter_ = new QSplitter;
    splitter_->addWidget(left);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    // What the user types raises no event, so the values are also read again a few times a
    // second while the page is shown.
    refresh_ = new QTimer(this);
    refresh_->setInterval(250);
    connect(refresh_, &QTimer::timeout, this, &ControlsPanel::refreshValues);

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { showSelection(); });
    connect(values_, &QTableWidget::itemChanged, this, &ControlsPanel::edited);
    // The button follows the current cell. Rows past the properties give a null property here, so
    // it is disabled on them too.
    connect(values_, &QTableWidget::currentCellChanged, this, [this] {
        const forms::PropertyBase* p = currentProperty();
        pickColour_->setEnabled(p && isColour(*p));
    });
    connect(pickColour_, &QPushButton::clicked, this, &ControlsPanel::pickColour);
    connect(pickFont_, &QPushButton::clicked, this, &ControlsPanel::pickFont);
    connect(backToDesign_, &QPushButton::clicked, this, [this] {
        if (const Selection sel = selection(); sel.form) sel.backToDesign();
        refreshValues();
    });
}

// Takes the outline off the program's window, where it would otherwise stay after the page that
// drew it is gone.
ControlsPanel::~ControlsPanel() { forms::introspection::outline(nullptr); }

void ControlsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The columns are fitted at the first show only, when the page has its real width; later shows
    // leave the splitter where the user has put it.
    if (!treeFitted_) {
        treeFitted_ = true;
        fitTreeColumns();
    }
    // Catches up with what changed while the page was hidden, before the first tick of the timer.
    if (stale_) refreshValues();
    refresh_->start();
}

// A hidden page reads nothing and only notes that it is out of date, so many changes while it is
// hidden cost one refresh when it is shown again.
void ControlsPanel::programChanged() {
    if (isVisible())
        refreshValues();
    else
        stale_ = true;
}

// Widens the tree's side of the splitter until its columns fit, and never narrows it. Say the page
// is 800 wide, the names take 150, the kinds 90 and the captions 400, with a frame of 1 and no
// scroll bar. The captions are held to 800 / 2 - 90 = 310, so 150 + 90 + 310 + 2 = 552 is needed,
// and a tree 300 wide grows by 252.
void ControlsPanel::fitTreeColumns() {
    const QAbstractItemView* view = tree_;  // where the column's size hint is public
    const int kindWidth = std::max(view->sizeHintForColumn(1), tree_->header()->sectionSizeHint(1));
    // The whole Kind column; the captions beside it take what is left.
    tree_->header()->resizeSection(1, kindWidth);
    const QScrollBar* bar = tree_->verticalScrollBar();
    // The captions too, as far as half the page's width.
    const int captionWidth = std::min(view->sizeHintForColumn(2), width() / 2 - kindWidth);
    // The captions' share goes below 0 when the Kind column alone is wider than half the page; it
    // then counts as nothing.
    const int needed = tree_->header()->sectionSize(0) + kindWidth + std::max(0, captionWidth) +
                       2 * tree_->frameWidth() + (bar->isVisible() ? bar->width() : 0);
    const int grow = needed - tree_->width();
    if (grow <= 0) return;
    // What the left side gains the right side loses, down to 0 at the least.
    QList<int> sizes = splitter_->sizes();
    sizes[0] += grow;
    sizes[1] = std::max(0, sizes[1] - grow);
    splitter_->setSizes(sizes);
}

void ControlsPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    refresh_->stop();
}

// Works the selection out afresh from the tree's current line on each call, and is empty when
// there is no line or its form is no longer open. The result holds bare pointers, so code that may
// have ended the program asks again instead of going on with an old one.
ControlsPanel::Selection ControlsPanel::selection() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return {};
    auto* form = reinterpret_cast<forms::Form*>(item->data(0, formRole).value<quintptr>());
    auto* control = reinterpret_cast<forms::Control*>(item->data(0, controlRole).value<quintptr>());
    auto* menu = reinterpret_cast<forms::Menu*>(item->data(0, menuRole).value<quintptr>());
    // The tree is listed anew whenever a form closes, so an item names an open form; this
    // check keeps a stale item harmless all the same.
    const std::vector<forms::Form*> open = forms::introspection::openForms();
    // The form's pointer is only compared here, not followed, so the test holds for a form that is
    // already gone. Control and menu are not tested themselves; they count as alive while their
    // form is open.
    if (std::find(open.begin(), open.end(), form) == open.end()) return {};
    return {form, control, menu};
}

// Lists the open forms anew with their controls and menu entries, then returns to the line that
// was current, found by its names. If that line no longer exists, the page shows an empty
// selection.
void ControlsPanel::reloadForms() {
    const QTreeWidgetItem* current = tree_->currentItem();
    const QString form = current ? current->data(0, formNameRole).toString() : QString();
    const QString control = current ? current->data(0, controlNameRole).toString() : QString();
    // Clearing the tree changes its current item, and each such signal would run showSelection on
    // a half-built tree. As the block lasts to the end of the method, the selection has to be
    // shown by the direct calls in select() and below.
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    for (forms::Form* f : forms::introspection::openForms()) {
        QTreeWidgetItem* formItem = treeItem(nullptr, *f, nullptr, tr("Form"), *f);
        tree_->addTopLevelItem(formItem);
        for (forms::Control* c : forms::introspection::controlsOf(*f)) {
            QTreeWidgetItem* item = treeItem(
                formItem, *f, c->name(), toQString(forms::introspection::designOf(*c).kind), *c);
            item->setData(0, controlRole, reinterpret_cast<quintptr>(c));
        }
        // Menu entries nest as on the menu bar: each under the entry whose list holds it.
        std::map<const forms::Menu*, QTreeWidgetItem*> entries;
        // A parent must be listed before its entries: at() throws for a parent that has no line
        // yet.
        for (forms::Menu* m : forms::introspection::menusOf(*f)) {
            const forms::Menu* parent = forms::introspection::designOf(*m).parent;
            QTreeWidgetItem* item =
                treeItem(parent ? entries.at(parent) : formItem, *f, m->name(), tr("Menu"), *m);
            item->setData(0, menuRole, reinterpret_cast<quintptr>(m));
            entries[m] = item;
        }
        tree_->expandItem(formItem);
        for (const auto& [menu, item] : entries) tree_->expandItem(item);
    }
    tree_->resizeColumnToContents(0);
    // select() shows the selection itself when it finds the line, so the call here is for the case
    // where it does not.
    if (!select(form, control)) showSelection();
}

// Makes the line with these names current and returns false, changing nothing, if there is none.
// An empty control name finds the form's own line: "Form1" with "" gives the form, "Form1" with
// "Image1" its control. Menu entries are found by the same name field, after the controls of their
// form.
bool ControlsPanel::select(const QString& form, const QString& control) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->data(0, formNameRole).toString() == form &&
            (*it)->data(0, controlNameRole).toString() == control) {
            tree_->setCurrentItem(*it);
            // Called directly because the tree's own signal does not come when the line is already
            // current, or when reloadForms has blocked it.
            showSelection();
            return true;
        }
    }
    return false;
}

// Brings all that depends on the selection into line with it. The write-break button comes last,
// because it asks for the current row of the values table, which refreshValues may have just
// shortened.
void ControlsPanel::showSelection() {
    const Selection sel = selection();
    // For a form's own line, and for no selection, the control is null and the outline is removed.
    if (sel.menu)
        forms::introspection::outline(*sel.menu);
    else
        forms::introspection::outline(sel.control);
    backToDesign_->setEnabled(sel.form != nullptr);
    pickFont_->setEnabled(sel.form && hasFontMembers(sel.owner()));
    showDesign(sel);
    refreshValues();
    showWriteBreak();
}

void ControlsPanel::showDesign(const Selection& sel) {
    // The old rows go first, so that an empty selection leaves an empty table.
    design_->setRowCount(0);
    if (!sel.form) return;
    std::vector<DesignRow> rows;
    if (sel.menu) {
        const forms::introspection::MenuDesignValues& d = forms::introspection::designOf(*sel.menu);
        rows = {{tr("Kind"), tr("Menu"), {}},
                {tr("Caption"), toQString(d.caption), {}},
                {tr("Enabled"), truthText(d.enabled), {}},
                {tr("Visible"), truthText(d.visible), {}}};
    } else if (sel.control) {
        rows = designRows(forms::introspection::designOf(*sel.control));
    } else {
        rows = {{tr("Kind"), tr("Form"), {}}};
    }
    design_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        setRow(design_, static_cast<int>(i), rows[i].name, rows[i].value, rows[i].icon);
    design_->resizeColumnToContents(0);
}

// Reads the selected object's values into the table, from the timer, after program events and
// after each edit. Rows 0 to n - 1 are the properties in their own order, and the held values
// follow: 5 properties and 2 held values make 7 rows, the held ones at 5 and 6. currentProperty,
// edited and writerOf all rely on a property's row being its index.
void ControlsPanel::refreshValues() {
    stale_ = false;
    // A value being edited is not overwritten under the learner's hands; who wrote the values
    // is shown all the same, also the write the edit has just made.
    const QWidget* focus = QApplication::focusWidget();
    // The focus on the table itself is mere browsing; on a widget inside it, it is a cell's open
    // editor.
    const bool editing = focus && focus != values_ && values_->isAncestorOf(focus);
    const Selection sel = selection();
    const std::vector<forms::introspection::HeldValue> held =
        sel.form && sel.control && !sel.menu ? forms::introspection::heldValues(*sel.control)
                                             : std::vector<forms::introspection::HeldValue>();
    // With an editor open only the writers' column is renewed, which needs the rows to match the
    // properties still. If they do not, the table is left as it is until the editor has closed.
    if (editing &&
        (!sel.form ||
         values_->rowCount() != static_cast<int>(sel.owner().properties().size() + held.size())))
        return;
    // Filling cells raises itemChanged just as the user's editing does; the flag makes edited()
    // ignore it, or each refresh would write the values back to the program.
    updating_ = true;
    if (!sel.form) {
        values_->setRowCount(0);
    } else {
        const forms::PropertyOwner& owner = sel.owner();
        const std::vector<forms::PropertyBase*>& properties = owner.properties();
        values_->setRowCount(static_cast<int>(properties.size() + held.size()));
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const int row = static_cast<int>(i);
            const forms::String text = properties[i]->text();
            const QString raw = toQString(text);
            const QString by = writerOf(sel, i, text);
            const QString value = readable(properties[i]->type(), raw);
            // Cells are replaced only when their text differs, since this runs four times a second
            // and new items would disturb the table for nothing.
            if (!values_->item(row, 2) || values_->item(row, 2)->text() != by) {
                auto* item = new QTableWidgetItem(by);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setToolTip(by);  // whole where the column cuts it short
                values_->setItem(row, 2, item);
            }
            if (editing) continue;
            // Asking for the name cell is sound once the value cell exists, because setRow always
            // makes the two together.
            if (values_->item(row, 1) && values_->item(row, 1)->text() == value &&
                values_->item(row, 0)->text() == QString::fromLatin1(properties[i]->name()))
                continue;
            setRow(values_, row, QString::fromLatin1(properties[i]->name()), value,
                   isColour(*properties[i]) ? swatchOf(raw) : QIcon());
            // setRow leaves the cell read-only; the properties' values are the ones a user may
            // change.
            values_->item(row, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                            Qt::ItemIsEditable);
        }
        if (!editing) showHeld(static_cast<int>(properties.size()), held);
        values_->resizeColumnToContents(0);
    }
    updating_ = false;
}

// Fills the rows from `first` on, which is the number of properties. It runs inside refreshValues,
// under its updating_ flag and after the row count has been set.
void ControlsPanel::showHeld(int first, const std::vector<forms::introspection::HeldValue>& held) {
    // Shown, not edited: what an object or a list holds changes through the program alone.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int row = first + static_cast<int>(i);
        const QString name = toQString(held[i].name), raw = toQString(held[i].value);
        const QString value = readable(held[i].type, raw);
        if (values_->item(row, 1) && values_->item(row, 1)->text() == value &&
            values_->item(row, 0)->text() == name)
            continue;
        setRow(values_, row, name, value,
               held[i].type == forms::ValueType::ColorValue ? swatchOf(raw) : QIcon());
        // An empty read-only item, not a missing one: a table widget treats a cell without an item
        // as editable, and a writer left from another selection would stay on show.
        auto* none = new QTableWidgetItem;
        none->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        values_->setItem(row, 2, none);
    }
}

// Like owner(), needs a selection that is not empty, as the form's name is what remains when there
// is no control or menu.
const char* ControlsPanel::Selection::name() const {
    return control ? control->name() : menu ? menu->name() : form->name();
}

// The texts are matched to properties by index in writerOf, so they have to stand in the order of
// the owner's properties().
const std::vector<forms::String>& ControlsPanel::Selection::designTexts() const {
    return menu ? forms::introspection::designTexts(*menu)
                : forms::introspection::designTexts(*form, control);
}

// Names who gave the property its present value. A recorded write is credited only while the value
// is still the one it left: if a handler wrote "Ciao" and the box now holds "Ciao!", the answer is
// the user. With no write recorded, a value equal to the design's is "design" and any other is the
// user's.
QString ControlsPanel::writerOf(const Selection& s, std::size_t index,
                                const forms::String& value) const {
    const std::vector<forms::PropertyBase*>& properties = s.owner().properties();
    const forms::PropertyBase& property = *properties[index];
    // The same value under another name: the same part of the font (a text box's Font.Bold is
    // its FontBold).
    const char* alias = nullptr;
    // Properties without a role have nothing in common, so they must not be taken for each other's
    // alias.
    if (property.role() != forms::Role::None)
        for (const forms::PropertyBase* p : properties)
            if (p != &property && p->role() == property.role()) alias = p->name();
    const LastWrite* last = writers_ ? writers_->find(s.name(), property.name(), alias) : nullptr;
    if (last && last->after.is(value)) {
        // A handler of the selection's own form goes without the form's name.
        const QString by = last->by();
        // "Form1: " in front of the writer's name is cut off when Form1 is the selected form; a
        // writer in another form keeps its prefix.
        const QString ownForm = QString::fromLatin1(s.form->name()) + QStringLiteral(": ");
        return by.startsWith(ownForm) ? by.mid(ownForm.size()) : by;
    }
    const std::vector<forms::String>& design = s.designTexts();
    // Once the program has written the property, a value that happens to equal the design's again
    // is no longer called "design".
    if (!last && index < design.size() && design[index] == value) return tr("design");
    return tr("the user");
}

// To be called once: each call connects the button again, and two connections would toggle the
// break twice at one press, leaving it as it was.
void ControlsPanel::setStepper(Stepper* stepper) {
    stepper_ = stepper;
    connect(values_, &QTableWidget::currentCellChanged, this, &ControlsPanel::showWriteBreak);
    connect(breakAtWrites_, &QPushButton::clicked, this, [this] {
        const Selection sel = selection();
        if (const forms::PropertyBase* p = currentProperty(); p && sel.control)
            stepper_->toggleWriteBreak(sel.control->name(), *p);
        // The press has already flipped the button by itself; this sets it to what the stepper
        // really holds, also when there was nothing to toggle.
        showWriteBreak();
    });
}

// A break needs a stepper, a property row and a control; on a form's own line or a menu entry the
// button is disabled and up.
void ControlsPanel::showWriteBreak() {
    const Selection sel = selection();
    const forms::PropertyBase* p = currentProperty();
    const bool can = stepper_ && p && sel.control;
    breakAtWrites_->setEnabled(can);
    // The stepper and the pointers are used only when `can` holds, as && stops before them
    // otherwise. Setting the state from code raises no clicked signal, so this does not toggle the
    // break.
    breakAtWrites_->setChecked(can && stepper_->breaksAtWrite(sel.control->name(), *p));
}

// The property of the current row, or null when nothing is selected, no row is current, or the row
// is one of the held values below the properties.
forms::PropertyBase* ControlsPanel::currentProperty() const {
    const Selection sel = selection();
    if (!sel.form || values_->currentRow() < 0) return nullptr;
    const forms::PropertyOwner& owner = sel.owner();
    const auto row = static_cast<std::size_t>(values_->currentRow());
    return row < owner.properties().size() ? owner.properties()[row] : nullptr;
}

void ControlsPanel::pickColour() {
    forms::PropertyBase* p = currentProperty();
    if (!p || !isColour(*p)) return;
    // A text that does not parse as a colour opens the dialog on 0, which is black.
    const forms::Color now = forms::parseValue<forms::Color>(p->text()).value_or(0);
    const QColor initial = forms::detail::toQColor(now);
    const QColor chosen =
        QColorDialog::getColor(initial, this, tr("Choose %1").arg(QString::fromLatin1(p->name())),
                               QColorDialog::DontUseNativeDialog);
    // Cancelling the dialog gives an invalid colour, and nothing is written.
    if (!chosen.isValid()) return;
    const Selection sel = selection();
    if (sel.form) write(sel, *p, toQString(forms::valueText(forms::detail::fromQColor(chosen))));
    history_.endEdit();
    refreshValues();
}

void ControlsPanel::pickFont() {
    const Selection sel = selection();
    // Checked here as well as for the button's state: a form's own line and a menu entry have no
    // control and end here.
    if (!sel.control || !hasFontMembers(*sel.control)) return;
    const forms::OptionalFont& design = forms::introspection::designOf(*sel.control).font;
    // On the family the text is drawn in, whose list offers all its styles ("Sans Serif" lists
    // no bold one), named as the dialog's lists name it so that it opens on that very face.
    QFont now = fontOfMembers(*sel.control, design ? toQString(design->face) : QString());
    now.setFamily(QFontInfo(now).family());
    now = forms::detail::withDatabaseStyle(now);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(
        &ok, now, this, tr("Font of %1").arg(QString::fromLatin1(sel.control->name())),
        QFontDialog::DontUseNativeDialog);
    if (!ok) return;
    // The list of changes is made once, before the first write, so the writes do not alter what is
    // still to be written.
    for (const auto& [property, text] : fontMemberChanges(*sel.control, chosen)) {
        // A write may end the program, and with it the control.
        if (selection().control != sel.control) break;
        write(sel, *property, toQString(text));
    }
    // Called once after the loop and not after each write, because the whole choice in the dialog
    // is one edit.
    history_.endEdit();
    refreshValues();
}

// Runs for each changed cell and takes the user's own changes of a value on to the program. A
// refused text gets a message naming the values the property takes, and the refresh then brings
// back the value the program holds.
void ControlsPanel::edited(QTableWidgetItem* item) {
    if (updating_ || item->column() != 1) return;
    const Selection sel = selection();
    if (!sel.form) return;
    const forms::PropertyOwner& owner = sel.owner();
    const std::vector<forms::PropertyBase*>& properties = owner.properties();
    const auto row = static_cast<std::size_t>(item->row());
    // Held values come after the properties and have no property to write to.
    if (row >= properties.size()) return;
    const QString text = item->text();
    // Copied before the write, because the kind is needed again at the end, when the property may
    // be gone.
    const forms::ValueType kind = properties[row]->type();
    const bool written = write(sel, *properties[row], typedValue(kind, text));
    history_.endEdit();
    if (!written)
        QMessageBox::warning(
            this, tr("Inspector"),
            tr("“%1” is not a value of %2. It takes %3.")
                .arg(text, QString::fromLatin1(properties[row]->name()), valuesOf(kind)));
    // The program may have ended; then nothing is open any more.
    refreshValues();
    // The cell shows the value as the program took it ("-1 (True)" for "True"), also while its
    // editor is still closing. (The refresh may have made the row's items anew.)
    const Selection now = selection();
    // Fetched again by row, since the `item` passed in may have been deleted by the refresh.
    QTableWidgetItem* shown = values_->item(static_cast<int>(row), 1);
    if (now.form && shown && row < now.owner().properties().size()) {
        // Set again here because refreshValues leaves the flag off; without it, setText would call
        // this method once more and write the shown text as a new edit.
        updating_ = true;
        shown->setText(readable(kind, toQString(now.owner().properties()[row]->text())));
        updating_ = false;
    }
}
