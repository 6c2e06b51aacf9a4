#pragma once
// A score store to test against: the long-lived objects with prompts,
// settings and a clock the test controls, US dates, the catalogue of the
// five standard games, players in the settings and score files written
// line by line.
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class IFileSystem;

class ScoreFixture {
public:
    FakePrompts prompts;
    MemorySettings settings;
    FakeClock clock;

    // Wipes the program's folders, creates the objects (with the given file
    // system, or the real one), fills the catalogue.
    void SetUp(IFileSystem* fileSystem = nullptr);
    void TearDown();

    // Slots 1.. get these names; the first is the current player.
    void SetPlayers(const QStringList& names);

    // One line of a score file, CR LF included, written here by hand.
    static QByteArray Line(const QString& game, const QString& gameNo, int time, int moves, int score, int won,
                           const QString& date = QStringLiteral("12/14/2005 9:05:46 PM"));
    // A record of Klondike 48213 as the program formats it (FormatScoreLine),
    // CR LF included: for tests that need any sound line.
    static QString FormattedLine(int won = 0);
    // Replaces the player's score file with these bytes.
    static void WriteFile(const QString& player, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& player);
    // Where the score file of a player lies: the maker folder.
    static QString MakerFolder();
};
