// Files the inspector saves: named with the extension their kind expects, each write checked.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Hands the pieces of a file's text, in order, to the function it is given.
using Pieces = std::function<void(const std::function<void(const QString& piece)>&)>;

// `path` with ".`suffix`" added unless it ends with it already (in any case).
QString withSuffix(const QString& path, const QString& suffix);

// Asks for a file name to save to (`title`, files of `filter`, `suggested` in the current
// folder offered), then writes what `pieces` hands there, ending with a line break: as
// ".`suffix`" unless the user chose to replace a file that is there. Says so in a message over
// `parent` when it cannot be written whole. The path written, or a null string when nothing
// was.
QString savePieces(QWidget* parent, const QString& title, const QString& filter,
                   const QString& suffix, const QString& suggested, const Pieces& pieces);
QString saveText(QWidget* parent, const QString& title, const QString& filter,
                 const QString& suffix, const QString& suggested, const QString& text);

// Writes what `pieces` hands to `path`, ending with a line break; false when a write fails (a
// full disk).
bool writePieces(const QString& path, const Pieces& pieces);
bool writeText(const QString& path, const QString& text);
