// Saving a file the user names: the extension added when missing, a last line break, and a
// message when a write fails.
#include "saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

QString withSuffix(const QString& path, const QString& suffix) {
    const QString ending = QLatin1Char('.') + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool writePieces(const QString& path, const Pieces& pieces) {
    // Written a piece at a time, and every write checked: a full disk is said, not taken for a
    // saved file.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate);
    if (!written) return false;
    QTextStream out(&file);
    bool endsLine = true;  // nothing written, or a line break last
    pieces([&](const QString& piece) {
        if (!written || piece.isEmpty()) return;
        out << piece;
        endsLine = piece.endsWith(QLatin1Char('\n'));
        written = out.status() == QTextStream::Ok;
    });
    if (written && !endsLine) out << QLatin1Char('\n');
    out.flush();
    file.close();
    return written && out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

bool writeText(const QString& path, const QString& text) {
    return writePieces(path, [&](const auto& piece) { piece(text); });
}

QString savePieces(QWidget* parent, const QString& title, const QString& filter,
                   const QString& suffix, const QString& suggested, const Pieces& pieces) {
    // The current folder each time: a folder chosen before may be gone since.
    const QString chosen = QFileDialog::getSaveFileName(
        parent, title, QDir::current().filePath(withSuffix(suggested, suffix)), filter);
    if (chosen.isEmpty()) return {};
    // A file that is there was chosen to be replaced, as it is named.
    const QString path = QFileInfo::exists(chosen) ? chosen : withSuffix(chosen, suffix);
    if (writePieces(path, pieces)) return path;
    QMessageBox::warning(
        parent, parent->window()->windowTitle(),
        QCoreApplication::translate("InspectorWindow", "Cannot write %1.").arg(path));
    return {};
}

QString saveText(QWidget* parent, const QString& title, const QString& filter,
                 const QString& suffix, const QString& suggested, const QString& text) {
    return savePieces(parent, title, filter, suffix, suggested,
                      [&](const auto& piece) { piece(text); });
}
