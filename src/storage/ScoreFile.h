#pragma once
// The players' score files: where they lie, and their lines.
//
// A score file holds one line a recorded game, in the write form:
//   "12/14/2005 9:05:46 PM","Klondike",48213,312,140,346,1
// date, game name, game number (bare digits, or a quoted text), seconds,
// moves, score, won (1 or 0), ended by CR LF. Lines are only ever appended,
// each with one write of the whole line.
#include "platform/SafeFile.h"
#include "storage/ScoreRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class DateTextReader;

// True when the name can make a score-file name that stays in the maker
// folder: not empty, and without a path separator or a control character.
// (Dots are harmless: the name always follows the folder's own name.)
bool IsSafePlayerFileName(const QString& player);
// The application data folder's path immediately followed by the player's
// name and ".sre": "Quorrel 6.0Player1.sre" in the maker folder, beside the
// application data folder. Empty for a name that is not safe.
QString ScoreFilePathIn(const QString& dataFolder, const QString& player);

// Game numbers are numbers or texts.
bool IsNumberGameNo(const QVariant& gameNo);
// A number game number in plain decimal ("48213", "-3", "2.5").
QString GameNoDigits(const QVariant& gameNo);

// One line of a score file, CR LF included. Double quotes and line breaks
// inside the texts are left out, so that the line always reads back.
QString FormatScoreLine(const ScoreRecord& record);
// Reads one line (without its line end). False for a line that is not a
// record: not seven items, a date that reads in none of the known forms, a
// figure that is not a whole number in range.
bool ParseScoreLine(const QString& line, const DateTextReader& dates, ScoreRecord& record);

// Appends the line (one write of the whole line, then a flush). When the
// file ends in the middle of a line (an earlier write cut short), a line end
// goes first so that the new record stands on its own line.
// False (with error, when given, saying why) when it could not be written.
bool AppendScoreLine(const QString& path, const QString& line, QString* error = nullptr);

// True when the file's last line is exactly this line (CR LF included, as
// FormatScoreLine gives it): the record was appended. False when the file is
// missing or cannot be read.
bool ScoreFileEndsWith(const QString& path, const QString& line);

// Score files beyond this size are refused (about four million games).
inline constexpr qint64 ScoreFileMaxBytes = qint64(256) * 1024 * 1024;

// Hands on the records of a score file, line by line, each with Player set.
// A file that is missing, is not a regular file, is too large or cannot be
// read adds nothing and gives its problem. Lines that do not read, and a
// last line without its line end, are skipped and counted in damaged.
ReadProblem ReadScoreFile(const QString& path, const QString& player,
                          const std::function<void(const ScoreRecord&)>& take, qint32& damaged);
