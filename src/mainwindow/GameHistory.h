#pragma once
// The game history: one row per move of the current game's journal (undone
// moves included) and its export as a plain text file.
#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;
struct Transaction;

namespace GameHistory {

// How a row is shown.
enum class RowStyle {
    Normal,    // an applied move
    LastMove,  // the last applied move: bold, RGB(128, 0, 0)
    Undone     // an undone move: RGB(128, 128, 0)
};

struct HistoryRow {
    QString move;         // the number, from 1
    QString source;       // "Tableau (Pile 1, Card 3)"
    QString destination;
    QString cards;        // mCards + 1
    RowStyle style = RowStyle::Normal;
};

// Rows 1 .. TransTop of the journal.
QList<HistoryRow> Rows();

// One move's line of the export (without its line end), e.g.
// " 1   Tableau (Pile 1, Card 3)  ->Foundation (Pile 1, Card 1)  1 Card Moved".
QString MoveLine(int number, const Transaction& t);

// The whole export text, lines ended by CR LF: the game's name, number,
// player, moves, time, score and the date given, then every move.
QString ExportText(const QDateTime& when);

// Writes the export to path, whole or not at all, in the single-byte code
// page. False when it could not be written; error (when given) then says why.
bool WriteExport(const QString& path, const QDateTime& when, QString* error = nullptr);

// " Game History (*.txt)|*.txt"
QString ExportFilter();

// "Export": the save dialog in the remembered game-file folder, the file,
// and "Successfully Exported". Nothing is written when the dialog is
// cancelled; a file that cannot be written is reported. True when written.
bool Export();

}  // namespace GameHistory
