// text_peaks: the peak memory of long texts in greetwin's greeting window, and of the same steps
// on Qt's own widgets alone, per character.
//
//   text_peaks [--greeting CHARS] [--paste CHARS]
//
// Each step starts from its widgets at rest, with the allocator's free memory given back and the
// kernel's peak of the resident set reset (/proc/self/clear_refs); it prints how far the resident
// set rose above that, the whole process's peak and the heap the step left in use, per character
// of the text. The steps: a paste of CHARS characters into the empty name box; a press of
// "&Visualizza" that makes the greeting CHARS long (grown to there by presses with a name of a
// hundredth of it); and, on plain Qt widgets of the same fonts, the paste into a QLineEdit, a
// setText of the same text into one (which keeps no undo steps), the greeting's new front
// inserted into a QPlainTextEdit holding the rest, and one QTextLayout line of the whole greeting.
#include "form1.h"
#include "forms_test.h"
#include "process_memory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

namespace {

using forms::testing::control;
using forms::testing::processStatusKb;

void settle(QWidget* widget) {
    widget->repaint();
    QCoreApplication::processEvents();
}

struct Rise {
    double aboveRest;  // bytes the resident set rose during the step
    double peak;       // the process's peak resident set, bytes
    double kept;       // bytes of heap the step left in use
};

// Runs `step` from rest and measures the resident set's rise and the heap it keeps.
template <class Step>
Rise measured(Step step) {
    QCoreApplication::processEvents();
    forms::testing::releaseFreeHeap();
    const double heap = forms::testing::heapBytes();
    std::ofstream("/proc/self/clear_refs") << "5";
    const double rest = static_cast<double>(processStatusKb("VmRSS")) * 1024;
    step();
    const double peak = static_cast<double>(processStatusKb("VmHWM")) * 1024;
    QCoreApplication::processEvents();
    return {peak - rest, peak, forms::testing::heapBytes() - heap};
}

// Measures `step` and prints its figures per character of the text `length` gives after it.
template <class Step, class Length>
void print(const char* what, Step step, Length length) {
    const Rise r = measured(step);
    const auto n = static_cast<double>(length());
    std::printf("| %s | %.1f | %.1f | %.0f | %.1f |\n", what, r.aboveRest / n, r.peak / n,
                r.peak / (1 << 20), r.kept / n);
}

QString names(qsizetype length) {
    return QStringLiteral("Mario").repeated(length / 5 + 1).left(length);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    qsizetype greetingLength = 10'000'000, pasteLength = 1'000'000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--greeting")) greetingLength = std::atol(argv[i + 1]);
        if (!std::strcmp(argv[i], "--paste")) pasteLength = std::atol(argv[i + 1]);
    }
    greetingLength = std::max<qsizetype>(greetingLength, 1000);
    pasteLength = std::max<qsizetype>(pasteLength, 1000);

    forms::Program program({.title = u"greetwin"});
    program.start<greetwin::Form1>();
    forms::testing::chooseMenu(forms::testing::formWindow("Form1"), {"Visualizza Form", "Form1"});
    QWidget* window = forms::testing::activeFormWindow("Form2");
    if (!window) {
        std::fprintf(stderr, "text_peaks: the greeting window did not open\n");
        return 1;
    }
    auto* name = control<QLineEdit>(window, "Text2");
    auto* box = control<QPlainTextEdit>(window, "Text1");
    auto* visualizza = control<QAbstractButton>(window, "cmdVisualizza");
    auto* cancella = control<QAbstractButton>(window, "cmdCancella");

    std::printf("Peak memory of long texts, offscreen (bytes per character of the text)\n\n");
    std::printf("| step | rise above rest | process peak | process peak (MB) | heap kept |\n");
    std::printf("|---|---:|---:|---:|---:|\n");

    // The paste first, before the long greeting has been through the allocator.
    const QString pasted = names(pasteLength);
    QGuiApplication::clipboard()->setText(pasted);
    print(
        "greetwin: paste into the empty name box",
        [&] {
            name->setFocus();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            settle(name);
        },
        [&] { return name->text().size(); });
    name->clear();
    settle(name);

    // The greeting grown by presses with a name of a hundredth of its length ("Ciao " and the
    // name each time), the last press measured.
    const qsizetype part = greetingLength / 100;
    name->setText(names(part - 5));
    for (int i = 0; i < 99; ++i) {
        visualizza->click();
        settle(box);
    }
    print(
        "greetwin: the press that makes the greeting",
        [&] {
            visualizza->click();
            settle(box);
        },
        [&] { return box->document()->characterCount() - 1; });
    cancella->click();
    name->clear();
    settle(box);

    QWidget plainWindow;
    plainWindow.resize(window->size());
    auto* line = new QLineEdit(&plainWindow);
    line->setGeometry(name->geometry());
    line->setFont(name->font());
    line->setMaxLength(std::numeric_limits<int>::max());
    auto* plain = new QPlainTextEdit(&plainWindow);
    plain->setGeometry(box->geometry());
    plain->setFont(box->font());
    plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plainWindow.show();
    plainWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&plainWindow))
        std::fprintf(stderr, "text_peaks: the plain window is not active\n");
    settle(&plainWindow);

    print(
        "Qt: paste into an empty QLineEdit",
        [&] {
            line->setFocus();
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            settle(line);
        },
        [&] { return line->text().size(); });
    line->clear();
    settle(line);
    print(
        "Qt: setText of the same into a QLineEdit",
        [&] {
            line->setText(pasted);
            settle(line);
        },
        [&] { return line->text().size(); });
    line->clear();
    settle(line);

    const QString rest =
        QStringLiteral("Ciao Mario").repeated(greetingLength / 10).left(greetingLength - part);
    plain->setUndoRedoEnabled(false);
    plain->setPlainText(rest);
    settle(plain);
    print(
        "Qt: the new front inserted into a QPlainTextEdit",
        [&] {
            QTextCursor cursor(plain->document());
            cursor.insertText(QStringLiteral("Ciao ") + names(part - 5));
            settle(plain);
        },
        [&] { return plain->document()->characterCount() - 1; });
    plain->clear();
    settle(plain);

    const QString whole = QStringLiteral("Ciao Mario").repeated(greetingLength / 10);
    print(
        "Qt: one QTextLayout line of the whole greeting",
        [&] {
            QTextLayout layout(whole, box->font());
            layout.beginLayout();
            layout.createLine().setLineWidth(box->viewport()->width());
            layout.endLayout();
        },
        [&] { return whole.size(); });
    return 0;
}
