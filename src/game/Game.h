#pragma once
// The game session: starting games in every way the program offers, the
// clock, moves, score, percentage and cards left, the window caption,
// pausing, and ending a game by recording it.
//
// The implementation is split by job: Game.cpp (starting games),
// GameLoading.cpp (games from files and favourites), GameEnd.cpp
// (ending, clearing, shut-down), GameValues.cpp (derived values, clock,
// caption), GameRecord.cpp (the score store's part), GameKeeping.cpp
// (the game in play kept on disk against a crash), GameSteps.cpp (undo and
// redo: the journal's steps made on the table) and GameMoves.cpp (what the
// table tells of its moves: recorded, sounded, the win announced) and
// GameAnnouncing.cpp (telling the window that its state or figures changed).
#include "engine/TableListener.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

class QTimer;
struct EndedGame;
struct ScoreRecord;
struct GameFileHeader;
namespace SessionFigures { struct LiveGame; }
class TableModel;
class Journal;
class Definitions;
class TableLayout;

class Game : public QObject, public TableListener {
    Q_OBJECT
public:
    // How a game was started (Game_LoadingType).
    enum LoadingType : short {
        NewGame = 0,
        IncompleteFile = 1,
        FinishedFile = 2,
        PendingGame = 3
    };
    // Game_Status.
    enum Status : short { NoGame = 0, InPlay = 1, FinishedShown = 2 };

    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Hands the game the table it plays on, the journal of its moves, the
    // definitions its rules come from and the table's layout; done once,
    // where the objects are made, before the first game starts.
    void Use(TableModel& table, Journal& journal, Definitions& definitions, TableLayout& layout);

    // ---- Starting a game -----------------------------------------------------
    // The one way a game begins. A game number that is not a number, or (for
    // a new game) a game this installation does not have, is refused with a
    // message before anything changes. For a game from a file the journal
    // is loaded beforehand; it is redone at once (incomplete and pending
    // games) or checked and left at the deal for the replay (finished games);
    // a journal that does not fit the deal leaves the table empty.
    // True when the game was started.
    bool StartGame(const QString& cGameName, const QVariant& cGameNo, short cLoadType,
                   qint32 cTime, short storedScore, short cRedealsComp);
    bool PlayNumber(const QString& gName, const QVariant& gNo);
    // A new random number for gName, or for the last game started; before any
    // game was ever started, "Klondike".
    bool PlayRandom(const QString& gName = QString());
    // The game PlayRandom deals: gName, else the last game started, else "Klondike".
    static QString RandomGameName(const QString& gName = QString());
    // The same deal from the beginning.
    bool Restart();
    // "name - number", split at the last " - ".
    bool PlayString(const QString& gNameNo);
    // Opens a saved game: an incomplete game is played on, a finished one
    // (extension ".qv1", any letter case) is shown for its replay. A file
    // that cannot be read, is damaged or does not fit its deal is refused
    // with a message naming it: a game in play is kept when the file is
    // refused before its deal, and the table is left empty when its moves
    // turn out not to fit. bRecent adds it to the recently opened list.
    bool PlayFile(const QString& fName, bool bRecent);
    // Opens a game of the pending list; its file leaves the list while played.
    bool PlayPendFile(const QString& fName);
    // Starts the deal a favourites file names, as a new game.
    bool PlayFavFile(const QString& fName);

    // ---- Undo and redo ------------------------------------------------------
    // Undo and redo one step of the journal (a whole group) on the table.
    // `speed` is the number of animation steps of the first card; a grouped
    // step sets it to 2 and the caller sees the new value, except at speed 0,
    // which stays 0: the cards then go to their places at once. The sound
    // event plays at speed > 3, at most once per step. Redo checks each
    // transaction against the table first and stops with false at one that
    // does not fit, marking the journal damaged.
    bool Undo(short& speed);
    bool Redo(short& speed);
    void UndoAll(short& speed);
    void RedoAll(short& speed);
    // Brings the table to journal position newTid, by whole steps: inside a
    // group it stops on the group's far boundary.
    void MoveTo(short newTid);
    // Redoes the whole journal at speed 0 (an opened game), checking each
    // transaction against the game's rules as well as the table. True when
    // every one was allowed and the journal is fully applied; otherwise the
    // table stands before the first one that was not.
    bool ReplayAll();

    // ---- What the table tells ----------------------------------------------
    // Moves are kept in the journal; the first time its limit stops a move
    // in a game the player is told why.
    bool MayMove(int count) override;
    void Moved(const Transaction& move) override;
    void GroupStarted() override;
    void GroupEnded() override;
    void Dealing() override;
    void AutoMoved() override;
    bool GameRunning() const override { return m_running; }
    bool GameInPlay() const override { return m_status == InPlay; }
    bool AutoPlayOn() const override;
    void AllHome() override;

    // ---- Pause and clock ---------------------------------------------------------
    void PauseGame(bool enable);
    bool PauseStatus() const { return m_paused; }
    // The game clock (the main window's one-second timer calls Tick).
    bool ClockRunning() const { return m_clockRunning; }
    void StartClock();
    void StopClock();
    // Whether the clock counts now: a game runs, its clock was started and
    // it is not paused.
    bool ClockCounting() const { return m_running && m_clockRunning && !m_paused; }
    // One second of play while the clock runs.
    void Tick();

    // ---- Ending ----------------------------------------------------------------
    // Ends the game in play without a win: a pending game goes back to the
    // pending list; any other is recorded as lost and saved automatically.
    // Unless bTerminate the table is then cleared.
    void EndGame(bool Win, bool bTerminate);
    // Empties the table and resets the session.
    void ClearArea();
    // The shut-down step: the game in play is kept as the unfinished game or
    // ended and recorded.
    void Unload();

    // ---- Kept against a crash -----------------------------------------------
    // While a game is in play it is written after its moves, at most once
    // every KeepIntervalMs, to the unfinished-game file ("UnFinKept" of
    // section "General" then reads 1 until the game ends), or for a pending game to
    // its own pending file. A crash therefore loses at most the moves of the
    // last interval; the next start finds the game as after a normal exit.
    static constexpr int KeepIntervalMs = 250;
    // Writes the game in play now if anything changed since it was last
    // written; the timer calls it.
    void KeepNow();

    // ---- Values ----------------------------------------------------------------
    QString GameName() const { return m_gameName; }
    QVariant GameNo() const { return m_gameNo; }
    QString Game_StartTime() const { return m_startTime; }
    qint32 Time() const { return m_time; }
    void SetTime(qint32 seconds) { m_time = seconds; }
    QString TimeString() const;
    short Moves() const;
    // While a game runs: cards home x 10 - (time / 3 + moves / 2), rounded
    // half to even; otherwise the score the game was started with.
    short Score() const;
    short Percentage() const;
    short CardsLeft() const;
    // Redeals made in this game: the table counts them.
    short RedealsComp() const;
    void SetRedealsComp(short count);
    bool Game_Running() const { return m_running; }
    short Game_Status() const { return m_status; }
    // For tests and tools that lay out a table without starting a game.
    void SetGame_Status(short status) { m_status = status; announceState(); }
    void SetGame_Running(bool running) { m_running = running; announceState(); }
    short Game_LoadingType() const { return m_loadingType; }
    bool IsPending() const { return m_loadingType == PendingGame; }
    QString PendingPath() const { return m_pendingPath; }
    // Section "General", "LastGName": the name of the game last started.
    static QString LastGName();
    static void SetLastGName(const QString& name);

    // ---- Caption -----------------------------------------------------------------
    // The caption for the game shown, e.g.
    // "Quorrel 6.0 [Klondike - 4711] [Player1] [Time:0:01:05 Score:32 Moves:12 Cards Left:46]".
    QString TitleText() const;
    // Announces the caption now. The game announces it by itself whenever
    // what it shows changes (a second of play, a move, an undo or redo, a
    // start, an end, a pause); after a change of the player or of the
    // options the caption shows, whoever changed them calls it.
    void Update_Title();

    // The game in play as the score files record it when it ends.
    EndedGame Ended() const;
    // Records the game in play as won: the session list, then the current
    // player's score file, so that a crash after it never records it again.
    void RecordWonGame();
    // The game in play as the session statistics show it.
    SessionFigures::LiveGame LiveFigures() const;

    // ---- Saving ----
    // The header of the game in play for its file: the session's values and
    // the definition as its name gives it now (a game this installation does
    // not know keeps the one it was opened with).
    GameFileHeader FileHeader();
    // Writes the game in play (its header and the moves made) to a game
    // file, replacing it whole or not at all. SaveToFile tells the player
    // when that fails; WriteGameFile says why in error, when given.
    bool SaveToFile(const QString& path);
    bool WriteGameFile(const QString& path, QString* error = nullptr);

signals:
    // Every card of the deal reached the foundations (once per deal).
    void Won();
    // The caption for the window.
    void CaptionChanged(const QString& caption);
    // The game was paused (true) or resumed (false).
    void PauseShown(bool paused);
    // A finished game was opened and stands at its deal, ready to replay.
    void FinishedGameOpened();
    // A quiet note for the player, for the window's status line.
    void Note(const QString& text);
    // What the sounds follow: a deal is being laid out, the table sent a
    // card home by itself, a card moved back or forward by an undo or a redo
    // step made at a speed the player watches.
    void DealStarted();
    void AutoMoveMade();
    void CardUndone();
    void CardRedone();
    // What the game lists keep track of: a new game is about to be laid
    // out (the background may change), a game started in play (its deal
    // text, "Klondike - 12345"), a game file opened or saved, a game from
    // the pending list opened or left unfinished (its file), and a game
    // left unfinished that did not come from the pending list.
    void NewGameStarting();
    void GamePlayed(const QString& dealText);
    void FileOpened(const QString& path);
    void FileSaved(const QString& path);
    void PendingGameOpened(const QString& path);
    void PendingGameLeft(const QString& path);
    void UnfinishedGameLeft();
    // What the window's commands and caption follow: a game started,
    // ended, was paused or resumed, or its clock started or stopped.
    void StateChanged();
    // The clock began (true) or stopped (false) counting seconds.
    void ClockChanged(bool counting);

private:
    TableModel& table() const { return *m_table; }
    Journal& journal() const { return *m_journal; }
    Definitions& definitions() const { return *m_definitions; }
    TableLayout& layout() const { return *m_layout; }

    bool undoStep(short& speed);
    bool redoStep(short& speed, bool checkRules);
    bool openGameFile(const QString& fName, short loadType, bool bRecent);
    // Sets the paused flag and announces it.
    void showPaused(bool paused);
    void RecordEndedGame(bool win, bool addToSession);
    void recordKeptGame(const ScoreRecord& record);
    void startKeeping();
    void stopKeeping();
    // Announces StateChanged, and ClockChanged when the clock's counting
    // changed with it.
    void announceState();
    // The figures of the caption changed (a move, an undo or a redo): the
    // caption is announced once the work under way is done, once however
    // many moves were made.
    void announceFigures();

    QString m_gameName;
    QVariant m_gameNo;
    QString m_startTime;
    qint32 m_time = 0;
    short m_storedScore = 0;
    bool m_running = false;
    short m_status = NoGame;
    bool m_paused = false;
    bool m_clockRunning = false;
    short m_loadingType = NewGame;
    QString m_pendingPath;
    // What was last announced of the clock; a caption waiting to be announced.
    bool m_clockAnnounced = false;
    bool m_captionQueued = false;
    TableModel* m_table = nullptr;
    Journal* m_journal = nullptr;
    Definitions* m_definitions = nullptr;
    TableLayout* m_layout = nullptr;
    // The first move of an opened file that did not fit its deal.
    int m_badMove = 0;
    std::unique_ptr<QTimer> m_keepTimer;
    unsigned m_keptRevision = 0;
    bool m_keptOnce = false;
    bool m_keepFailureTold = false;
    bool m_limitTold = false;
    // While ReplayAll runs: the redeals made so far.
    short m_replayRedeals = 0;
};
