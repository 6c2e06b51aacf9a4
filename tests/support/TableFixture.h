#pragma once
// A table to play on in tests: the long-lived objects with a recording
// surface, settings in memory and scripted prompts; deals by game name and
// number, and lays out any position from lines in the table printer's form.
#include "support/FakePrompts.h"
#include "support/MemorySettings.h"
#include "support/RecordingSoundPlayer.h"
#include "support/RecordingSurface.h"

#include <QStringList>
#include <memory>
#include <QVariant>

class IClock;

class TableFixture {
public:
    // The system clock unless a clock is given.
    explicit TableFixture(IClock* clock = nullptr);
    // A fixture for a whole session: program folders emptied, the catalogue
    // filled, autoplay set as given and, when named, the current player.
    static std::unique_ptr<TableFixture> FreshSession(bool autoPlay = false,
                                                      const QString& player = QString(),
                                                      IClock* clock = nullptr);
    ~TableFixture();
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    RecordingSurface surface;
    MemorySettings settings;
    FakePrompts prompts;
    RecordingSoundPlayer sound;

    // Loads the named game, builds its layout and deals the number.
    bool deal(const QString& game, const QVariant& number);
    // The session state of a game in play (running, status 1).
    void startGame();
    // Autoplay set as given, the deal made and the game in play, for tests
    // that lay out positions by hand.
    bool dealInPlay(const QString& game, const QVariant& number, bool autoPlay = false);

    // Lays out a position after a deal. Each line names one pile as the
    // table printer does ("tableau 2: #K3 Q1 J0", "foundation 0: A0 20",
    // "waste 0:"), its cards from bottom to top, "#" for face down. Cards
    // the lines do not name are parked face down in the spare tableau pile
    // (the one past the last), where no rule looks.
    void arrange(const QStringList& lines);

    // PicID of the card with code "T0" (rank letter, suit digit).
    short card(const QString& code) const;
    // The table as the printer writes it.
    QStringList table() const;
    // One pile's line, e.g. line("tableau 3").
    QString line(const QString& pile) const;
    // Transactions recorded so far.
    int recorded() const;

private:
    void park(short picID);
    void placeOnTop(short picID, short cell, short pile, short faceMode);
    short m_parking = 7;
};
