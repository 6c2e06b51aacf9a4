#pragma once
// The score store: every finished or abandoned game goes into the current
// player's score file and into the session list; the statistics windows
// load all players' files into one table and ask it for a top list, totals
// and a text report.
//
// Lists count from 1, as the statistics windows read them. An index outside
// a list gives an empty record.
#include "storage/ScoreRecord.h"
#include "storage/ScoreTable.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>
#include <array>

class QIODevice;

class ScoreStore {
public:
    static constexpr int TopSize = 20;

    ScoreStore() = default;

    // ---- Recording a game that ends ----
    // Appends one line for an ended game to the current player's score
    // file; mWon is 1 or 0. False when nothing was written
    // (no current player, a player name that cannot make a file name in the
    // maker folder, a file that cannot be written).
    bool AddScore(const EndedGame& game, qint16 mWon);
    // The record AddScore would append now, and its score-file line.
    ScoreRecord RecordOf(const EndedGame& game, qint16 mWon) const;
    static QString LineOf(const ScoreRecord& record);
    // Appends the record to the current player's score file (AddScore with
    // the record made beforehand); says why when it cannot.
    bool AddRecord(const ScoreRecord& record);
    // True when the current player's score file ends with this line.
    bool LastLineIs(const QString& line) const;
    // Adds an ended game to the session list.
    void AddSesGame(const EndedGame& game, qint16 mWon);

    // ---- The loaded table ----
    // Appends the records of the player's score file (none when it is
    // missing). A file that cannot be read is noted in ReadProblems().
    void OpenScore(const QString& Player);
    // Empties the table, then opens every player's file in slot order; tells
    // the player when a file could not be read or lines were skipped.
    void OpenAllScore();
    // Empties the table and the top list.
    void CloseScore();
    qint32 ScoreTop() const { return qint32(m_table.Size()); }
    // Lines of the opened files that could not be read and were skipped,
    // since the table was last emptied.
    qint32 DamagedLines() const { return m_damaged; }
    // Score files that could not be read since the table was last emptied,
    // one sentence each, naming the file.
    QStringList ReadProblems() const { return m_readProblems; }
    // All of it as one message; empty when everything was read.
    QString ReadProblemsText() const;
    // True when the loaded table holds every record of the files.
    bool ReadComplete() const { return m_damaged == 0 && m_readProblems.isEmpty(); }
    ScoreRecord GetScore(qint32 i) const;
    // The whole loaded table, in table order, for lists that show every
    // record. Made whole on the first call after a load (the table itself
    // is kept compact) and valid until the table is next opened or closed.
    const QList<ScoreRecord>& Loaded() const;
    // The n-th loaded record (from 1, in table order) of the game gName.
    ScoreRecord GetGameScore(const QString& gName, qint32 n) const;

    // ---- Top list: entries 1 to 20 (0 is never used) ----
    // By score, highest first: records with a score above 0, only won ones
    // when mWon is 1, of game gName and player Player when these are not
    // empty. On equal scores the record read later stands higher.
    void Sort(const QString& gName, const QString& Player, qint16 mWon);
    // Won games by time (Time) or by moves (Moves, which wins when both are
    // set), lowest first; a game whose key is 0 or less is never ranked. On
    // equal keys the record read later stands higher.
    void FinSort(bool Time, bool Moves);
    ScoreRecord TopEntry(int i) const;

    // ---- Totals ----
    StatTotals GeneralTotals() const;
    StatTotals GameTotals(const QString& gName) const;
    StatTotals PlayerTotals(const QString& Player) const;
    StatTotals SessionTotals() const;
    // Loaded records on the same calendar day ("d"), month ("m") or year
    // ("yyyy") as DateText; Label "Dec 14", "Dec 05" or "2005".
    DateTotals DateStat(const QString& DateText, const QString& interval) const;
    // DateStat for each of several dates, in one pass over the table.
    QList<DateTotals> DateStats(const QList<QDateTime>& dates, const QString& interval) const;
    // PlayerTotals and GameTotals of every name met, in one pass.
    QHash<QString, StatTotals> TotalsByPlayer() const;
    QHash<QString, StatTotals> TotalsByGame() const;

    // ---- The session list: games ended since the program started ----
    qint32 SesTop() const { return qint32(m_session.size()); }
    ScoreRecord GetSesGame(qint32 i) const;

    // ---- Whole store ----
    // After the player confirms, deletes every player's score file.
    void ClearStat();
    // Asks for a file and writes the report of all players' files into it.
    void ExportStat();
    // Writes the report of the loaded table to path: a regular file is
    // replaced whole or not at all, a pipe or device written through (see
    // SafeWriter). On failure error, when given, says why.
    bool WriteReport(const QString& path, QString* error = nullptr) const;
    // The same report in UTF-8 to an open device; false when a write failed.
    bool WriteReportTo(QIODevice& device) const;
    // The report's text, lines ended by CR LF.
    QString ReportText() const;

private:
    template <typename Better>
    void placeInTop(const ScoreRecord& candidate, Better better);
    void clearTop();

    ScoreTable m_table;
    mutable QList<ScoreRecord> m_loaded;  // Loaded(), made on demand
    qint32 m_damaged = 0;
    QStringList m_readProblems;
    std::array<ScoreRecord, TopSize + 1> m_top;
    QList<ScoreRecord> m_session;
};
