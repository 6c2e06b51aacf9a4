/*
 * Turns the current game's journal into text, as rows for a list and as lines of an export. Both
 * walk the transactions from 1 to GetTransTop and word the source and destination alike, counting
 * from one. Export asks for the path, ExportText builds the whole content in memory, and
 * WriteExport hands it to the file writer in one piece.
 */
#include "mainwindow/GameHistory.h"

#include "core/App.h"
#include "text/DateText.h"
#include "text/TextForms.h"
#include "game/Game.h"
#include "engine/GameNumber.h"
#include "journal/MoveText.h"
#include "journal/Journal.h"
#include "game/SavedGameFiles.h"
#include "journal/FileSettings.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "stats/PlayerList.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

namespace GameHistory {

namespace {

// A game number is written as a number when it is one, else as it is.
QString gameNumberText(const QVariant& gameNo)
{
    const std::optional<double> value = GameNumberValue(gameNo);
    // Whole numbers below 1e15 are held exactly by a double, so the cast to qint64 loses nothing.
    // A fraction, a larger value or something that is no number keeps its own text.
    if (value && *value == std::floor(*value) && std::abs(*value) < 1e15)
        return PrintNumber(static_cast<qint64>(*value));
    return gameNo.toString();
}

}  // namespace

QList<HistoryRow> Rows()
{
    const Journal& journal = app::journal();
    const short current = journal.GetTransID();
    const short top = journal.GetTransTop();
    QList<HistoryRow> rows;
    rows.reserve(top);
    for (short k = 1; k <= top; ++k) {
        const Transaction& t = journal.Trans(k);
        HistoryRow row{QString::number(k), SourceText(t, Counting::FromOne),
                       DestinationText(t, Counting::FromOne), CardsText(t), RowStyle::Normal};
        // With five moves of which two are undone, current is 3 and top is 5: rows 1 and 2 are
        // normal, row 3 is the last move, rows 4 and 5 are undone. When current is 0, every row is
        // undone.
        if (k == current) row.style = RowStyle::LastMove;
        else if (k > current) row.style = RowStyle::Undone;
        rows.append(row);
    }
    return rows;
}

QString MoveLine(int number, const Transaction& t)
{
    // mCards leaves out one card of the move, so 0 reads "1 Card" and 2 reads "3 Cards".
    const int cards = t.mCards + 1;
    return PrintNumber(number) + QStringLiteral("  ") + SourceText(t, Counting::FromOne)
           + QStringLiteral("  ->") + DestinationText(t, Counting::FromOne) + QStringLiteral("  ")
           + QString::number(cards) + (cards == 1 ? QStringLiteral(" Card") : QStringLiteral(" Cards"))
           + QStringLiteral(" Moved");
}

QString ExportText(const QDateTime& when)
{
    const Game& session = app::game();
    const Journal& journal = app::journal();
    QStringList lines;
    lines << QStringLiteral("Game Name: ") + session.GameName()
          << QStringLiteral("Game Number: ") + gameNumberText(session.GameNo())
          << QStringLiteral("Player: ") + PlayerSettings::CurrentPlayer()
          << QStringLiteral("Moves: ") + PrintNumber(session.Moves())
          << QStringLiteral("Time: ") + session.TimeString()
          << QStringLiteral("Score: ") + PrintNumber(session.Score())
          << QStringLiteral("Date :") + GeneralDateText(when)
          << QStringLiteral("-------Game History-------");
    // Runs to the top and not to the current move, so undone moves are listed as well.
    for (short k = 1; k <= journal.GetTransTop(); ++k) lines << MoveLine(k, journal.Trans(k));
    QString text;
    for (const QString& line : lines) text += line + QLatin1String(CrLf);
    return text;
}

bool WriteExport(const QString& path, const QDateTime& when, QString* error)
{
    return WriteWholeFile(path, ExportText(when).toLatin1(), error);
}

QString ExportFilter() { return QStringLiteral(" Game History (*.txt)|*.txt"); }

bool Export()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Export");
    request.filter = ExportFilter();
    request.defaultExt = QStringLiteral("txt");
    request.initialDir = FileSettings::GetSaveInitDir();
    request.fileName = SavedGameFiles::SuggestedSaveName(QStringLiteral(".txt"));
    request.overwritePrompt = true;
    const QString path = app::prompts().SaveFile(request);
    // A cancelled dialog and a missing folder both end here without a message.
    if (path.isEmpty() || !app::fileSystem().FolderExists(QFileInfo(path).absolutePath())) return false;
    QString why;
    // The date in the text is the moment of writing, read after the dialog has closed.
    if (!WriteExport(path, app::clock().Now(), &why)) {
        app::prompts().Message(QStringLiteral("The game history could not be written to \"%1\".\n").arg(path) + why,
                               MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    app::prompts().Message(QStringLiteral("Successfully Exported"), MsgIcon::Information, MsgButtons::Ok);
    return true;
}

}  // namespace GameHistory
