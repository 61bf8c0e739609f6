// The multi-line box's unshaped font loaded ahead (unshaped_font.h).
#include "readying/unshaped_font.h"

#include "controls/multi_line_edit.h"

#include <forms/qt/ready_later.h>

#include <QFontMetricsF>
#include <QPointer>

namespace forms::detail {

void readyUnshapedFont(QWidget* box) {
    static const char* const readiedFor = "forms_unshaped_font_readied";
    const QFont font = box->font();
    if (box->property(readiedFor).value<QFont>() == font) return;
    // Recorded when asked, not when loaded, so the paints during the wait queue no second load.
    box->setProperty(readiedFor, font);
    readyLater(box, [box = QPointer(box), font] {
        // A font changed during the wait makes this load pointless; asking for the height brings
        // the engine in.
        if (box && box->font() == font) QFontMetricsF(MultiLineEdit::unshaped(font)).height();
    });
}

}  // namespace forms::detail
