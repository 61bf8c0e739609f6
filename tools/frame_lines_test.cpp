// Every text, combo and list box of every window shows its four frame lines, on the device
// pixels where its design puts its edges, at the scale the test runs at (QT_SCALE_FACTOR).
#include "forms_test.h"
#include "scenes.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

// The boxes whose frame a user relies on to see them on a white window.
QList<QWidget*> boxesOf(QWidget* window) {
    QList<QWidget*> boxes;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool box = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
                         (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parent()));
        if (box && w->isVisible()) boxes << w;
    }
    return boxes;
}

bool isLine(QRgb pixel) { return qGray(pixel) < 235; }

// Whether a line runs along the row (or column) `at`, give or take one device pixel, over the
// middle of the edge from `from` to `to`.
bool lineNear(const QImage& image, bool row, double at, double from, double to) {
    const int inset = static_cast<int>(std::ceil((to - from) / 8));
    const int first = static_cast<int>(from) + inset, last = static_cast<int>(to) - inset;
    for (int line = static_cast<int>(std::floor(at)) - 1; line <= static_cast<int>(at) + 1;
         ++line) {
        int drawn = 0;
        for (int i = first; i <= last; ++i)
            drawn += isLine(row ? image.pixel(i, line) : image.pixel(line, i));
        if (drawn == last - first + 1) return true;
    }
    return false;
}

}  // namespace

class FrameLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyBoxShowsItsFourEdges_data() {
        QTest::addColumn<int>("scene");
        for (std::size_t i = 0; i < scenes().size(); ++i)
            QTest::newRow(scenes()[i].name) << static_cast<int>(i);
    }
    void everyBoxShowsItsFourEdges() {
        QFETCH(int, scene);
        const Scene& s = scenes()[static_cast<std::size_t>(scene)];
        forms::Program program(s.program);
        QWidget* window = s.prepare(program);
        QVERIFY(window);
        const QImage image = forms::testing::picture(window);
        const double scale = window->devicePixelRatio();
        QCOMPARE(image.size(), window->size() * scale);
        for (QWidget* box : boxesOf(window)) {
            // The box's edges in logical pixels are the design's twips / 15 (the design tests);
            // in device pixels they are those times the scale.
            const QRectF r(QPointF(box->mapTo(window, QPoint(0, 0))) * scale,
                           QSizeF(box->size()) * scale);
            const QByteArray name = box->objectName().toLatin1();
            QVERIFY2(lineNear(image, true, r.top(), r.left(), r.right()), name + " top");
            QVERIFY2(lineNear(image, true, r.bottom() - 1, r.left(), r.right()), name + " bottom");
            QVERIFY2(lineNear(image, false, r.left(), r.top(), r.bottom()), name + " left");
            QVERIFY2(lineNear(image, false, r.right() - 1, r.top(), r.bottom()), name + " right");
        }
    }
};

QTEST_MAIN(FrameLinesTest)
#include "frame_lines_test.moc"
