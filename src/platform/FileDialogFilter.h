#pragma once
// Conversions between the classic file-dialog conventions the game logic
// uses and what a Qt file dialog expects.
#include <QString>
#include <QStringList>

// Turns a classic filter "Text|pattern|Text|pattern" (patterns separated by
// ';') into Qt name filters, one per pair: "Text (pattern pattern)". A
// bracketed pattern list already at the end of the text is replaced by the
// real patterns, so it is not shown twice. "*.*" becomes "*", so that files
// without a dot are listed too. An unpaired trailing text is dropped.
QStringList QtNameFilters(const QString& classicFilter);

// The Qt name filter chosen by a 1-based classic filter index; the first one
// when the index is out of range; empty when there are none.
QString QtSelectedFilter(const QStringList& nameFilters, int filterIndex);

// Appends "." + defaultExt to a chosen path whose file name has no
// extension. Empty paths and empty extensions leave the path as it is.
QString WithDefaultExtension(const QString& path, const QString& defaultExt);
