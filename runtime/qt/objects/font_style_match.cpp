// Naming a font as the font database names its faces: as given where its family lists its style,
// else the closest face of the real family.
#include <forms/qt/font_style_match.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <climits>
#include <cstdlib>

namespace forms::detail {

namespace {
// The size a face is made in only to ask its slant: any size would do.
constexpr int probeSize = 12;
}  // namespace

QFont withDatabaseStyle(const QFont& font) {
    // The dialog looks the font's style up by name among its family's styles: where it finds it,
    // the font needs no resolving (and no font engine is loaded to resolve it).
    if (QFontDatabase::styles(font.family()).contains(QFontDatabase::styleString(font)))
        return font;
    const QString family = QFontInfo(font).family();
    QString best;
    int bestDistance = INT_MAX;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The database's own italic() knows no oblique faces; the face it makes does, at any
        // size.
        if (QFontDatabase::font(family, style, probeSize).italic() != font.italic()) continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        // Of equal weights the shortest name is the plain face ("Book", not "Condensed").
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            bestDistance = distance;
            best = style;
        }
    }
    QFont result(font);
    result.setFamily(family);
    if (!best.isEmpty()) result.setStyleName(best);
    return result;
}

}  // namespace forms::detail
