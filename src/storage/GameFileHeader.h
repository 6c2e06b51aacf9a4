#pragma once
// The 18-line header of a game file (".qv0", ".qv1", the unfinished game,
// pending and automatic saves):
//   1 game name (the whole line)      2 game number
//   3 time (seconds, 32-bit)          4 moves
//   5 score                           6 percentage
//   7 GOrder  8 GBase  9 GCards  10 HOrder  11 HSpace  12 HPiles
//  13 HAK    14 HMulti 15 RPiles 16 RCards  17 MOrder  18 Suits
// Lines 2..18 hold one number each in the print form (" 12 ", "-12 "); the
// game number may also be a text. Lines end with CR LF.
#include "text/DateText.h"
#include "engine/GameDefinition.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

inline constexpr int GameFileHeaderLines = 18;

// Game files are a few hundred kilobytes at most; the longest journal
// written in the print form is under 5 MB.
inline constexpr qint64 GameFileMaxBytes = 8 * 1024 * 1024;

struct GameFileHeader {
    QString GameName;
    // A number (qint64, or a double with a fraction) when the line holds
    // one, else the line's text: the kind the game goes on with.
    QVariant GameNo;
    qint32 Time = 0;         // seconds
    qint16 Moves = 0;
    qint16 Score = 0;
    qint16 Percentage = 0;
    QDateTime Created;       // the file's creation date, from the file system
    QString CreationDate;    // the same as text (GeneralDateText)
    // The twelve definition parameters, in file order.
    qint16 GOrder = 0, GBase = 0, GCards = 0, HOrder = 0, HSpace = 0, HPiles = 0;
    qint16 HAK = 0, HMulti = 0, RPiles = 0, RCards = 0, MOrder = 0, Suits = 0;

    // The parameters as a definition named after the header's game.
    GameDefinition Definition() const;
    void SetDefinition(const GameDefinition& def);  // all but the name
};

enum class HeaderProblem {
    None,
    Unreadable,  // no such file, or it cannot be opened
    Truncated,   // fewer than 18 lines
    BadValue     // a line that is not one whole number in its range
};

// Reads the header from the first 18 lines of the text; later lines are
// ignored. Does not touch Created and CreationDate.
HeaderProblem ParseGameFileHeader(const QStringList& lines, GameFileHeader& header);
// Reads a file's header and adds its creation date. header is only written
// when the result is HeaderProblem::None.
HeaderProblem ReadGameFileHeader(const QString& path, GameFileHeader& header);
// The 18 lines in the print form, each ended by CR LF.
QString FormatGameFileHeader(const GameFileHeader& header);
// A short English text for a problem ("" for None).
QString HeaderProblemText(HeaderProblem problem);
