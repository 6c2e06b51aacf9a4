#pragma once
// A whole game file: the 18-line header and one line per transaction, each
// holding PicID, SCell, SPile, SPos, DCell, DPile, DPos, mCards, tMod and
// Multi in the print form, every number starting a 14-character zone:
//    25            1             0             23            2   ...
// The reader checks everything it can without a table: the header, that
// every move line holds ten whole numbers, and that each names a possible
// card and place (card 0..51, area 0..4, pile 0..20, a position on the
// table, a move kind 0..3, a group flag 0 or 1). Whether the moves fit the
// deal and the game's rules, and agree with the header, is checked when
// they are redone (GameFileReplay.h).
#include "storage/GameFileHeader.h"
#include "engine/Transaction.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct GameFile {
    GameFileHeader header;
    QList<Transaction> moves;
    QList<int> moveLines;  // the file line (from 1) of each move
};

enum class GameFileProblem {
    None,
    Unreadable,    // missing, or cannot be opened
    NotAFile,      // a folder, pipe, device or socket
    TooLarge,      // far larger than any game file
    Truncated,     // fewer than 18 header lines
    BadHeader,     // a header line that is not a valid value
    BadMove,       // a move line that is not ten numbers naming a possible move
    TooManyMoves,  // more moves than a journal holds
    UnknownRules,  // a game this installation does not know, with rules no game can have
    NotThisDeal,   // a move that does not fit the table when redone
    NotAllowed,    // a move the game's rules do not allow there
    MovesDisagree, // the header's move count differs from the moves
    PercentageDisagrees  // the header's percentage differs from the cards home
};

// A file's problem and where it lies.
struct GameFileCheck {
    GameFileProblem problem = GameFileProblem::None;
    int line = 0;  // the file line at fault, from 1; 0 for the file as a whole
    bool ok() const { return problem == GameFileProblem::None; }
};

// Reads the file's header (with the file's creation date) and moves.
// `file` is only written when the result is ok.
GameFileCheck ReadGameFile(const QString& path, GameFile& file);
// The same for the bytes of a file (no creation date).
GameFileCheck ParseGameFile(const QByteArray& bytes, GameFile& file);

// The file's text: the header, then the transaction lines, CR LF each.
QByteArray GameFileText(const GameFileHeader& header, const QList<Transaction>& moves);
// One transaction line, ended by CR LF.
QString TransactionLine(const Transaction& t);


// The message that tells the player why a file cannot be opened; it names
// the file.
QString GameFileProblemMessage(const QString& path, const GameFileCheck& check);
