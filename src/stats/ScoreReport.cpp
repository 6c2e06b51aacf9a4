// The statistics report: general, per-player, per-game and full figures of
// the loaded table, in the print form.
#include "stats/ScoreStore.h"

#include "core/App.h"
#include "text/DateText.h"
#include "text/TextForms.h"
#include "text/TimeText.h"
#include "core/GameCatalogue.h"
#include "platform/FileDialogFilter.h"
#include "platform/IClock.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/SafeFile.h"
#include "stats/PlayerList.h"
#include "storage/ScoreFile.h"

#include <QBuffer>
#include <QDir>

namespace {

// Games are named in a column 25 characters wide.
constexpr int GameColumnWidth = 25;
// Only the first 12 characters of a name fit the full list's columns.
constexpr int FullListNameWidth = 12;

QString line(const QString& text) { return PrintLine().Add(text).Finished(); }

QString headings(const QStringList& items)
{
    PrintLine l;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) l.Zone();
        l.Add(items.at(i));
    }
    return l.Finished();
}

// Played, Won, [Lost,] Time, Moves, Score; the first follows directly.
void addFigures(PrintLine& l, const StatTotals& t, bool withLost)
{
    l.AddNumber(t.Played).Zone().AddNumber(t.Won).Zone();
    // A caller that passes false must print a heading without Lost too, as the games section does;
    // otherwise the figures from Time on stand one column off.
    if (withLost) l.AddNumber(t.Lost).Zone();
    l.Add(TimeText(t.Time)).Zone().AddNumber(t.Moves).Zone().AddNumber(t.Score);
}

// A number game number as a number item (" 48213 "), a text as it is.
QString gameNoItem(const QVariant& gameNo)
{
    if (!IsNumberGameNo(gameNo)) return gameNo.toString();
    const QString digits = GameNoDigits(gameNo);
    // A minus sign takes the place of the leading blank: 48213 becomes " 48213 " and -7 becomes
    // "-7 ".
    return (digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

void addFullListLine(QString& text, const ScoreTable& table, const ScoreTable::Row& r, const DateTextWriter& dates)
{
    PrintLine l;
    // A row without a valid recorded date shows the table's own date text instead, so the record
    // still appears in the list.
    l.Add(r.recorded.isValid() ? dates.Short(r.recorded.date()) : table.DateText(r)).Zone();
    l.Add(table.GameName(r).left(FullListNameWidth)).Zone();
    l.Add(table.Player(r).left(FullListNameWidth)).Zone();
    l.Add(r.won == 1 ? QStringLiteral("Won") : QStringLiteral("Lost")).Zone();
    l.AddNumber(r.score).Zone().AddNumber(r.moves).Zone();
    l.Add(TimeText(r.time)).Add(QStringLiteral("     "));
    // A whole game number is printed as every other number is.
    if (r.gameNoKind == 0)
        l.AddNumber(r.gameNo);
    else
        l.Add(gameNoItem(table.GameNo(r)));
    l.AppendTo(text);
}

// Collects the report's text and hands it on to the device in pieces, so
// that a report of any length needs little memory.
class ReportSink {
public:
    // The extra 1024 characters leave room for the line that carries the text past PieceSize,
    // since Pass looks at the size only after a line is added.
    explicit ReportSink(QIODevice& device) : m_device(device) { m_text.reserve(PieceSize + 1024); }
    QString& Text() { return m_text; }
    // Hands the text on once a piece is full.
    void Pass()
    {
        if (m_text.size() >= PieceSize) Flush();
    }
    // Hands on what is left; false when any write failed.
    bool Flush()
    {
        // Pass is called between whole lines, so a piece never ends inside a character made of two
        // QChar units and each piece converts to UTF-8 on its own.
        const QByteArray bytes = m_text.toUtf8();
        // resize(0) keeps the reserved memory for the next piece.
        m_text.resize(0);
        // A short write counts as a failure. Once m_ok is false nothing more is written, so no
        // later piece follows a gap.
        if (m_ok && m_device.write(bytes) != bytes.size()) m_ok = false;
        return m_ok;
    }

private:
    static constexpr qsizetype PieceSize = 64 * 1024;
    QIODevice& m_device;
    QString m_text;
    bool m_ok = true;
};

}  // namespace

QString ScoreStore::ReportText() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteReportTo(buffer);
    return QString::fromUtf8(buffer.data());
}

// Works on the table as loaded and opens no score file, so the caller loads the records first. The
// sections before the full list stay in the sink until its first piece is handed on.
bool ScoreStore::WriteReportTo(QIODevice& device) const
{
    const GameCatalogue& data = app::catalogue();
    const QString blank = line(QStringLiteral(" "));
    ReportSink out(device);
    QString& text = out.Text();

    text += line(data.ProdName() + QStringLiteral(" Score Board"));
    text += blank + line(QString(25, QLatin1Char('*'))) + blank;
    text += PrintLine().Add(QStringLiteral("Created By")).Zone().Add(PlayerSettings::CurrentPlayer()).Finished();
    text += PrintLine().Add(QStringLiteral("Created Date")).Zone().Add(GeneralDateText(app::clock().Now())).Finished();
    text += blank + line(QString(34, QLatin1Char('-'))) + blank;

    text += line(QStringLiteral("General Statistics")) + line(QString(18, QLatin1Char('-')));
    text += headings({QStringLiteral("Played"), QStringLiteral("Won"), QStringLiteral("Lost"), QStringLiteral("Time"),
                      QStringLiteral("Moves"), QStringLiteral("Score")});
    PrintLine general;
    addFigures(general, GeneralTotals(), true);
    text += general.Finished() + blank + blank;

    text += line(QStringLiteral("Player Statistics")) + line(QString(17, QLatin1Char('-')));
    text += headings({QStringLiteral("Player"), QStringLiteral("Played"), QStringLiteral("Won"), QStringLiteral("Lost"),
                      QStringLiteral("Time"), QStringLiteral("Moves"), QStringLiteral("Score")});
    const int players = PlayerSettings::PlayerCount();
    // Goes by the player list, not by the loaded names, so a player without records gets a line as
    // well. For a player with records, PlayerTotals walks the whole table.
    for (int i = 1; i <= players; ++i) {
        const QString name = PlayerSettings::PlayerName(i);
        PrintLine l;
        l.Add(name).Zone();
        addFigures(l, PlayerTotals(name), true);
        text += l.Finished();
    }
    text += blank + blank;

    text += line(QStringLiteral("Games Statistics")) + line(QString(16, QLatin1Char('-')));
    // "Game" and 21 blanks make 4 + 21 = 25 characters, the GameColumnWidth that the names below
    // are padded to; change the two together.
    text += PrintLine()
                .Add(QStringLiteral("Game"))
                .Add(QString(21, QLatin1Char(' ')))
                .Add(QStringLiteral("Played")).Zone()
                .Add(QStringLiteral("Won")).Zone()
                .Add(QStringLiteral("Time")).Zone()
                .Add(QStringLiteral("Moves")).Zone()
                .Add(QStringLiteral("Score"))
                .Finished();
    const qint16 games = data.TotalGames();
    // Only names in the catalogue get a line here; records of another game still count in the
    // general figures and show in the full list.
    for (qint16 id = 1; id <= games; ++id) {
        const QString name = data.GetGName(id);
        PrintLine l;
        // leftJustified pads but does not cut: a name longer than 25 characters stays whole and
        // pushes its figures to the right.
        l.Add(name.leftJustified(GameColumnWidth, QLatin1Char(' ')));
        addFigures(l, GameTotals(name), false);
        text += l.Finished();
    }
    text += blank + blank;

    text += line(QStringLiteral("Full Statistics")) + line(QString(14, QLatin1Char('-')));
    text += headings({QStringLiteral("Date"), QStringLiteral("Game"), QStringLiteral("Player"), QStringLiteral("Status"),
                      QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time"), QStringLiteral("Game No")});
    const DateTextWriter dates;
    for (const ScoreTable::Row& r : m_table.Rows()) {
        addFullListLine(text, m_table, r, dates);
        out.Pass();
    }
    // Sends the last, partly filled piece; a failure of an earlier one is reported here too,
    // because m_ok stays false.
    return out.Flush();
}

bool ScoreStore::WriteReport(const QString& path, QString* error) const
{
    SafeWriter writer(path);
    const bool written = writer.Open() && WriteReportTo(writer.Device());
    // Commit stands first in the condition so that it is called even when opening or writing
    // failed; with the operands swapped it would be skipped then.
    const bool done = writer.Commit() && written;
    if (!done && error) *error = writer.Error();
    return done;
}

// Once a file is chosen, this loads all players' files for the report and empties the table
// afterwards, so records or a top list loaded before the call are gone when it returns.
void ScoreStore::ExportStat()
{
    FileDialogRequest request;
    request.fileName = QStringLiteral("Scoreboard");
    request.filter = QStringLiteral("Text File (*.txt) |*.txt");
    request.defaultExt = QStringLiteral("txt");
    // The documents folder, or the home folder where there is none.
    const QString documents = app::catalogue().DocumentsFolder();
    request.initialDir = app::fileSystem().FolderExists(documents) ? documents : QDir::homePath();
    request.overwritePrompt = true;
    // A name given without an extension is a text file all the same.
    const QString path = WithDefaultExtension(app::prompts().SaveFile(request), request.defaultExt);
    if (path.isEmpty()) return;
    // Comes after the dialog, so a cancelled export leaves the loaded table alone. Files that
    // cannot be read are told to the player here, and the export goes on with the rest.
    OpenAllScore();
    QString why;
    const bool written = WriteReport(path, &why);
    CloseScore();
    if (written)
        app::prompts().Message(QStringLiteral("Statistics Successfully Exported to ") + path, MsgIcon::Information,
                               MsgButtons::Ok);
    else
        app::prompts().Message(QStringLiteral("The statistics could not be exported.\n") + why, MsgIcon::Error,
                               MsgButtons::Ok);
}
