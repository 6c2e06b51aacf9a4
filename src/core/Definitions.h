#pragma once
// The current game definition: filled from the five standard games, from a
// game-definition file of the studio (".gam") or from a saved game's header;
// saved, previewed and named for display.
#include "text/Names.h"
#include "engine/GameDefinition.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct GameFileHeader;

class Definitions {
public:
    Definitions() = default;

    // Makes the named game current: a created game from its ".gam" file,
    // else a standard game. False (nothing changed) for a name that is
    // neither, or a created game whose file is missing or unreadable.
    bool Init(const QString& GameName);
    // Whether Init would take the named game, and its rules in def when
    // given; the current definition stays as it is.
    bool RulesOf(const QString& GameName, GameDefinition* def = nullptr);
    // One of "Klondike", "Klondike Reversed", "Lawn", "Excel", "Impact"
    // (exact). RPiles and RCards stay as they are.
    bool StandardGame(const QString& GameName);
    static bool IsStandardGame(const QString& GameName);
    static QStringList StandardGameNames();
    // Reads (games folder)/(GameName).gam. False, with nothing changed, when
    // the file is missing, truncated, holds a non-number or a value the
    // studio does not offer.
    bool LoadStudioFile(const QString& GameName);
    // Empty when the created game's file reads; otherwise the message that
    // names the file. Changes nothing.
    static QString StudioFileProblem(const QString& GameName);
    // Validates and writes the current definition under the name; reports
    // through message boxes; True when written.
    bool SaveStudioGame(const QString& GameName, bool mAdd, bool mGameEdit);
    // Takes the game name and every rule parameter from a saved game's
    // header. False, with nothing changed, when the header cannot be read.
    bool LoadGameFile(const QString& path);
    // The same from a header already read.
    void LoadGameHeader(const GameFileHeader& header);
    // Whether every parameter a ".gam" file sets lies in the range the
    // studio offers.
    static bool IsOfferedByStudio(const GameDefinition& def);
    // [0] the count as text, [1..n] the names of the created games, in the
    // folder's listing order. Files that stand for the same name ("Zeta.gam"
    // and "Zeta.GAM") give it once.
    QStringList GetStudioGames() const;
    // The created game a file of the games folder stands for: the file name
    // less its last four characters when its last three are "gam" in any
    // letter case; empty for any other file.
    static QString StudioGameOfFile(const QString& fileName);
    // The files of the games folder that stand for the game, the one read
    // first: "<name>.gam" itself when present, then the others in listing
    // order. Empty when the game has no file.
    static QStringList StudioFiles(const QString& GameName);
    // Whether a name may become a created game's file name: not empty, none
    // of the nine forbidden characters, no control characters, no blanks
    // at either end, and neither "." nor "..".
    static bool IsValidGameName(const QString& GameName);

    void Home(qint16 cHPiles, qint16 cHOrder, qint16 cHSpace, qint16 cHAK, qint16 cHMulti,
              qint16 cSuits, qint16 cMOrder);
    void Goal(qint16 cGOrder, qint16 cGBase, qint16 cGCards);
    void Res(qint16 cRPiles, qint16 cRCards);

    QString GameName() const { return m_def.GameName; }
    void SetGameName(const QString& v) { m_def.GameName = v; }
    qint16 HPiles() const { return m_def.HPiles; }
    void SetHPiles(qint16 v) { m_def.HPiles = v; }
    qint16 HOrder() const { return m_def.HOrder; }
    void SetHOrder(qint16 v) { m_def.HOrder = v; }
    qint16 HSpace() const { return m_def.HSpace; }
    void SetHSpace(qint16 v) { m_def.HSpace = v; }
    qint16 HAK() const { return m_def.HAK; }
    void SetHAK(qint16 v) { m_def.HAK = v; }
    qint16 HMulti() const { return m_def.HMulti; }
    void SetHMulti(qint16 v) { m_def.HMulti = v; }
    qint16 GOrder() const { return m_def.GOrder; }
    void SetGOrder(qint16 v) { m_def.GOrder = v; }
    qint16 GBase() const { return m_def.GBase; }
    void SetGBase(qint16 v) { m_def.GBase = v; }
    qint16 GCards() const { return m_def.GCards; }
    void SetGCards(qint16 v) { m_def.GCards = v; }
    qint16 Suits() const { return m_def.Suits; }
    void SetSuits(qint16 v) { m_def.Suits = v; }
    qint16 MOrder() const { return m_def.MOrder; }
    void SetMOrder(qint16 v) { m_def.MOrder = v; }
    qint16 RPiles() const { return m_def.RPiles; }
    void SetRPiles(qint16 v) { m_def.RPiles = v; }
    qint16 RCards() const { return m_def.RCards; }
    void SetRCards(qint16 v) { m_def.RCards = v; }

    // The whole definition at once.
    const GameDefinition& Definition() const { return m_def; }
    void SetDefinition(const GameDefinition& def) { m_def = def; }

    // Draws the preview into a picture (pixels): reserve at (0,0),
    // foundations at (125,0), tableau at (0,36).
    void Update_Pic(QImage& target) const;

    // Display names; empty for a code outside the table.
    static QString OrderName(int code);  // 0..15
    static QString BaseName(int code);   // 0..12 ranks, 13 "Random"
    static QString SpaceName(int code);  // 0..12 ranks, 13 "Any Card"
    static QString FlagName(int code);   // 1 "True", 0 "False"
    static QString SuitsName(int code);  // 0 "One", 1 "Two", 2 "Four"

    // The ".gam" file of a game name: the file it is read from (whatever
    // the letter case of its extension), or "<name>.gam" when it has none.
    static QString StudioFilePath(const QString& GameName);
    // The file's three lines.
    static QByteArray StudioFileText(const GameDefinition& def);
    // Parses a ".gam" file's text; false for a truncated file, a non-number
    // or a value the studio does not offer.
    static bool ParseStudioFile(const QByteArray& bytes, GameDefinition& def);

private:
    GameDefinition m_def;
};
