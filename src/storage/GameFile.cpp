/*
 * Turns game files into a header and a list of moves and back, and words the reasons for a
 * refusal. ReadGameFile loads the bytes within a size limit, ParseGameFile checks the header and
 * the move lines and stops at the first fault, and the creation date is added last. Results are
 * built in a local GameFile and copied out only on success. Writing goes from GameFileText through
 * TransactionLine, whose column order must match the one parseMove reads.
 */
#include "storage/GameFile.h"

#include "text/TextForms.h"
#include "engine/GameNumber.h"
#include "engine/TableAddress.h"
#include "engine/TableModel.h"
#include "platform/FileSystem.h"
#include "platform/SafeFile.h"

#include <limits>

namespace {

constexpr int kFieldsPerMove = 10;
constexpr short kLastCard = TableModel::kMaxCards - 1;
constexpr short kLastPile = TableModel::kMaxPiles - 1;

bool inRange(qint64 v, qint64 lo, qint64 hi) { return v >= lo && v <= hi; }

// The whole numbers of a line, separated by blanks or one comma with blanks
// around it; false for anything else. Far quicker than splitting into items,
// which matters for a journal of thirty thousand lines.
bool parseNumbers(QStringView line, qint64* values, int count)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (line[i] == u' ' || line[i] == u'\t')) ++i;
    };
    for (int k = 0; k < count; ++k) {
        skipBlanks();
        // A comma is taken only between two numbers and only once: "1 , 2" gives 1 and 2, while
        // "1,,2" fails because no digit follows the first comma.
        if (k > 0 && i < n && line[i] == u',') {
            ++i;
            skipBlanks();
        }
        bool negative = false;
        if (i < n && (line[i] == u'-' || line[i] == u'+')) negative = line[i++] == u'-';
        const qsizetype digits = i;
        qint64 v = 0;
        while (i < n && line[i] >= u'0' && line[i] <= u'9' && i - digits < 12)
            v = v * 10 + (line[i++].unicode() - u'0');
        // At most 12 digits are taken, so v stays below 10^12 and cannot overflow. A thirteenth
        // digit fails the line, as does a sign with no digit after it.
        if (i == digits || (i < n && line[i] >= u'0' && line[i] <= u'9')) return false;
        if (i < n && line[i] != u' ' && line[i] != u'\t' && line[i] != u',') return false;
        values[k] = negative ? -v : v;
    }
    skipBlanks();
    return i == n;
}

// Ten whole numbers that name a possible card, places and kinds.
bool parseMove(QStringView line, Transaction& t)
{
    qint64 v[kFieldsPerMove] = {};
    if (!parseNumbers(line, v, kFieldsPerMove)) return false;
    for (int i = 0; i < kFieldsPerMove; ++i) {
        // Index 8 is tMod, the one 32-bit field. The check has to come before the casts: 65561 cut
        // to 16 bits would be 25 and pass as a possible card.
        const qint64 limit = i == 8 ? std::numeric_limits<qint32>::max() : std::numeric_limits<qint16>::max();
        if (v[i] > limit || v[i] < -limit - 1) return false;
    }
    t = Transaction{short(v[0]), short(v[1]), short(v[2]), short(v[3]), short(v[4]), short(v[5]),
                    short(v[6]), short(v[7]), std::int32_t(v[8]), short(v[9])};
    // mCards is checked before the positions because their upper limit depends on it: with a last
    // card of 51 and mCards 3, a position may be at most 48.
    return inRange(t.PicID, 0, kLastCard) && inRange(t.SCell, 0, area::Count - 1)
        && inRange(t.DCell, 0, area::Count - 1) && inRange(t.SPile, 0, kLastPile)
        && inRange(t.DPile, 0, kLastPile) && inRange(t.mCards, 0, kLastCard)
        && inRange(t.SPos, 0, kLastCard - t.mCards) && inRange(t.DPos, 0, kLastCard - t.mCards)
        && inRange(t.tMod, TableModel::PlainMove, TableModel::UncoveredTurned) && inRange(t.Multi, 0, 1);
}

// Adds what ParseGameFileHeader does not ask for: a game number with a numeric value and a time
// that is not negative.
bool headerSound(const GameFileHeader& h)
{
    return !h.GameName.trimmed().isEmpty() && GameNumberValue(h.GameNo).has_value() && h.Time >= 0;
}

}  // namespace

GameFileCheck ParseGameFile(const QByteArray& bytes, GameFile& file)
{
    const QStringList lines = SplitLines(DecodeFileText(bytes));
    GameFile parsed;
    // Starts from the caller's header because the header parser leaves Created and CreationDate
    // alone; a blank header here would wipe them.
    parsed.header = file.header;
    switch (ParseGameFileHeader(lines, parsed.header)) {
    case HeaderProblem::None: break;
    case HeaderProblem::Truncated: return {GameFileProblem::Truncated, 0};
    default: return {GameFileProblem::BadHeader, 0};
    }
    if (!headerSound(parsed.header)) return {GameFileProblem::BadHeader, 0};
    for (qsizetype i = GameFileHeaderLines; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty()) continue;
        // Tested before the line is parsed, so a journal of exactly MaxRecordedMoves passes and
        // the next line that is not blank is refused whatever it holds.
        if (parsed.moves.size() == MaxRecordedMoves)
            return {GameFileProblem::TooManyMoves, int(i) + 1};
        Transaction t;
        if (!parseMove(line, t)) return {GameFileProblem::BadMove, int(i) + 1};
        parsed.moves.append(t);
        parsed.moveLines.append(int(i) + 1);
    }
    file = parsed;
    return {};
}

GameFileCheck ReadGameFile(const QString& path, GameFile& file)
{
    QByteArray bytes;
    switch (ReadWholeFile(path, GameFileMaxBytes, bytes)) {
    case ReadProblem::None: break;
    case ReadProblem::NotAFile: return {GameFileProblem::NotAFile, 0};
    case ReadProblem::TooLarge: return {GameFileProblem::TooLarge, 0};
    default: return {GameFileProblem::Unreadable, 0};
    }
    GameFile parsed;
    const GameFileCheck check = ParseGameFile(bytes, parsed);
    if (!check.ok()) return check;
    // The bytes carry no date, so the file system is asked for it, and only once the content has
    // passed.
    parsed.header.Created = FileSystem().CreationDate(path);
    parsed.header.CreationDate = GeneralDateText(parsed.header.Created);
    file = parsed;
    return check;
}

QString TransactionLine(const Transaction& t)
{
    return PrintZoneLine({t.PicID, t.SCell, t.SPile, t.SPos, t.DCell, t.DPile, t.DPos, t.mCards,
                          t.tMod, t.Multi});
}

// The header's Moves is written as given, not counted from the list; the caller must keep the two
// in agreement, or the file can be refused later as MovesDisagree.
QByteArray GameFileText(const GameFileHeader& header, const QList<Transaction>& moves)
{
    QString text = FormatGameFileHeader(header);
    for (const Transaction& t : moves) text += TransactionLine(t);
    return text.toUtf8();
}

QString GameFileProblemMessage(const QString& path, const GameFileCheck& check)
{
    QString why;
    switch (check.problem) {
    case GameFileProblem::None: return QString();
    case GameFileProblem::Unreadable:
        why = QStringLiteral("The file does not exist or cannot be read.");
        break;
    case GameFileProblem::NotAFile:
        why = QStringLiteral("It is not a regular file.");
        break;
    case GameFileProblem::TooLarge:
        why = QStringLiteral("The file is far too large to be a game file.");
        break;
    case GameFileProblem::Truncated:
        why = HeaderProblemText(HeaderProblem::Truncated);
        break;
    case GameFileProblem::BadHeader:
        why = HeaderProblemText(HeaderProblem::BadValue);
        break;
    case GameFileProblem::BadMove:
        why = QStringLiteral("The file is damaged: line %1 does not hold a valid move.").arg(check.line);
        break;
    case GameFileProblem::TooManyMoves:
        why = QStringLiteral("The file holds more than %1 moves.").arg(MaxRecordedMoves);
        break;
    case GameFileProblem::UnknownRules:
        why = QStringLiteral("The file is damaged: the rules of its game are not valid.");
        break;
    case GameFileProblem::NotThisDeal:
        why = QStringLiteral("The file is damaged: the move on line %1 does not fit the game's deal.").arg(check.line);
        break;
    case GameFileProblem::NotAllowed:
        why = QStringLiteral("The file is damaged: the move on line %1 is not allowed by the rules of the game.")
                  .arg(check.line);
        break;
    case GameFileProblem::MovesDisagree:
        why = QStringLiteral("The file is damaged: line %1 gives a number of moves the file does not hold.")
                  .arg(check.line);
        break;
    case GameFileProblem::PercentageDisagrees:
        why = QStringLiteral("The file is damaged: line %1 gives a percentage its moves do not reach.")
                  .arg(check.line);
        break;
    }
    return QStringLiteral("The game file \"%1\" cannot be opened.\n").arg(path) + why;
}
