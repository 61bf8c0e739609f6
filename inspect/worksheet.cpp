// The worksheet's page: its steps written out as HTML, pictures as PNG in data: URLs.
#include "worksheet.h"

#include <forms/qt/form_windows.h>

#include "handler_source.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {

// Encodes in memory, so no temporary file is written. Base64 text has no quotes or per cent signs,
// so the result can go into a quoted attribute and through further arg() calls unchanged.
QString dataUrl(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

const char* const style = R"(
body { font-family: sans-serif; margin: 2em auto; max-width: 60em; color: #111; }
h1 { font-size: 1.6em; }
section.step { border-top: 1px solid #888; padding: 0.6em 0; break-inside: avoid; }
h2 { font-size: 1.15em; }
h3 { font-size: 1em; margin-bottom: 0.2em; }
img { max-width: 100%; height: auto; border: 1px solid #ccc; }
pre { background: #f4f4f4; padding: 0.5em; white-space: pre-wrap; font-size: 0.9em; }
@media print { body { margin: 0; max-width: none; } a { color: inherit; } }
)";

}  // namespace

// Grabs each visible form window and paints the pictures into one image, tops aligned, as tall as
// the tallest. The sizes are summed in a first pass because the image must exist before anything
// is painted.
QImage programWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && forms::detail::isFormWindow(w)) windows.push_back(w);
    if (windows.empty()) return {};
    // Left to right as they stand on the screen.
    std::sort(windows.begin(), windows.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    constexpr int gap = 12;
    std::vector<QImage> pictures;
    int width = 0, height = 0;
    for (QWidget* w : windows) {
        QImage picture = w->grab().toImage();
        // On a scaled screen the grabbed picture has more pixels than the window has units. At
        // ratio 1 it is drawn pixel for pixel, matching the sums of width(): a window 400 wide at
        // scale 2 takes 800 here, not 400.
        picture.setDevicePixelRatio(1);
        // The gap goes before every picture but the first, so this must run before the push_back
        // below. Windows 300 and 200 wide give 300 + 12 + 200 = 512.
        width += picture.width() + (pictures.empty() ? 0 : gap);
        height = std::max(height, picture.height());
        pictures.push_back(std::move(picture));
    }
    QImage all(width, height, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised. The fill gives the gaps and the space below shorter
    // windows their colour.
    all.fill(Qt::white);
    QPainter painter(&all);
    int x = 0;
    for (const QImage& picture : pictures) {
        painter.drawImage(x, 0, picture);
        x += picture.width() + gap;
    }
    return all;
}

// Appends the page front to back into one string. Program names, titles, traces and code are
// escaped on the way in, as they may hold "<" or "&". The date is that of the call, so two calls
// may differ.
QString Worksheet::html() const {
    const QString title = QCoreApplication::translate("Worksheet", "What %1 did, step by step")
                              .arg(program_.toHtmlEscaped());
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
            .arg(QCoreApplication::translate("Worksheet", "en"));
    // Title and style go in by one arg() call, which does not search inserted text for markers: a
    // "%2" in the program's name stays as it is. The title is already escaped.
    out += QStringLiteral("<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n<h1>%1</h1>\n")
               .arg(title, QLatin1String(style));
    out += QStringLiteral("<p class=\"made\">%1</p>\n")
               .arg(QCoreApplication::translate(
                        "Worksheet",
                        "Program: %1. Made on %2 by replaying a recording in the inspector.")
                        .arg(program_.toHtmlEscaped(), QDateTime::currentDateTime().toString(
                                                           QStringLiteral("yyyy-MM-dd HH:mm"))));
    // Counts from 0, and the same number serves the section's id, its heading and the picture's
    // alternative text.
    int number = 0;
    for (const Step& step : steps_) {
        // The number goes in first and the free text last, so that a per cent marker within a
        // step's title is not taken for a place to fill.
        out += QStringLiteral("<section class=\"step\" id=\"step-%1\">\n<h2>%1. %2</h2>\n")
                   .arg(number)
                   .arg(step.title.toHtmlEscaped());
        if (step.windows.isNull())
            out += QStringLiteral("<p class=\"closed\">%1</p>\n")
                       .arg(QCoreApplication::translate("Worksheet",
                                                        "The program's windows are closed."));
        else
            out += QStringLiteral(
                       "<img class=\"windows\" src=\"%1\" width=\"%2\" height=\"%3\" "
                       "alt=\"%4\">\n")
                       .arg(dataUrl(step.windows))
                       .arg(step.windows.width())
                       .arg(step.windows.height())
                       .arg(QCoreApplication::translate("Worksheet",
                                                        "The program's windows after step %1")
                                .arg(number));
        out +=
            QStringLiteral("<h3>%1</h3>\n").arg(QCoreApplication::translate("Worksheet", "Trace"));
        // The lines are joined before escaping; pre keeps their breaks and the indent that shows
        // the nesting.
        out += QStringLiteral("<pre class=\"trace\">%1</pre>\n")
                   .arg(step.trace.isEmpty()
                            ? QCoreApplication::translate("Worksheet", "(nothing happened)")
                            : step.trace.join(QLatin1Char('\n')).toHtmlEscaped());
        // The handlers are not owned by the step, so they must still exist when the page is made.
        for (const Handler* handler : step.handlers) {
            out += QStringLiteral("<h3>%1</h3>\n")
                       .arg(QCoreApplication::translate("Worksheet", "%1, in %2 from line %3")
                                .arg(handler->name, handler->file)
                                .arg(handler->first)
                                .toHtmlEscaped());
            out += QStringLiteral("<pre class=\"code\">%1</pre>\n")
                       .arg(handler->lines.join(QLatin1Char('\n')).toHtmlEscaped());
        }
        out += QStringLiteral("</section>\n");
        ++number;
    }
    return out + QStringLiteral("</body>\n</html>\n");
}
