/*
 * Writes and reads a player's score history, one line of seven items per game. ScoreFilePathIn
 * gives the path, FormatScoreLine and AppendScoreLine add a game, ScoreFileEndsWith tells whether
 * a line already stands last in the file, and ReadScoreFile passes good lines to a callback while
 * counting damaged ones. The player's name is not in the lines; the reader sets it from its
 * argument.
 */
#include "storage/ScoreFile.h"

#include "text/DateText.h"
#include "text/Names.h"
#include "text/TextForms.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <cmath>

namespace {

QString quotedItem(QString text)
{
    // A quote inside the text would end the item early and a line break would split the record in
    // two, so they are dropped, not escaped.
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return WriteText(text);
}

bool readGameNo(const LineItem& item, QVariant& gameNo)
{
    if (item.quoted) {
        gameNo = item.text;
        return true;
    }
    bool ok = false;
    // Whole numbers are tried first so that long ones keep all their digits; 12.5 or a value
    // beyond 64 bits falls through to double. That conversion also accepts inf and nan, which
    // isfinite turns away.
    const qlonglong whole = item.text.toLongLong(&ok);
    if (ok) {
        gameNo = whole;
        return true;
    }
    const double d = QLocale::c().toDouble(item.text, &ok);
    if (!ok || !std::isfinite(d)) return false;
    gameNo = d;
    return true;
}

bool readFigure(const LineItem& item, qint32& value) { return !item.quoted && ParseInt32(item.text, value); }

}  // namespace

bool IsSafePlayerFileName(const QString& player)
{
    // Dots are harmless: the name always follows the folder's own name.
    return !player.isEmpty() && IsPlainName(player + QStringLiteral(".sre"));
}

QString ScoreFilePathIn(const QString& dataFolder, const QString& player)
{
    if (!IsSafePlayerFileName(player)) return QString();
    QString appDir = dataFolder;
    // The path is joined without a separator, so the file lands beside the data folder:
    // /data/stats/ and Player1 give /data/statsPlayer1.sre. A slash left at the end would put it
    // inside.
    while (appDir.size() > 1 && (appDir.endsWith(QLatin1Char('/')) || appDir.endsWith(QLatin1Char('\\'))))
        appDir.chop(1);
    const QString path = appDir + FileNameOf(player + QStringLiteral(".sre"));
    // The file must lie in the same folder as the application data folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(appDir).absolutePath()) return QString();
    return path;
}

// Goes by the kind of the value, not its content: the text "12" is not a number here, and
// FormatScoreLine therefore quotes it.
bool IsNumberGameNo(const QVariant& gameNo)
{
    switch (gameNo.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString GameNoDigits(const QVariant& gameNo)
{
    if (gameNo.typeId() == QMetaType::Double || gameNo.typeId() == QMetaType::Float) {
        const double d = gameNo.toDouble();
        // A whole double is written without fraction or exponent, 12345.0 as 12345, and so reads
        // back as an integer.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
    }
    if (gameNo.typeId() == QMetaType::ULongLong) return QString::number(gameNo.toULongLong());
    return QString::number(gameNo.toLongLong());
}

QString FormatScoreLine(const ScoreRecord& r)
{
    const QString gameNo = IsNumberGameNo(r.GameNo) ? GameNoDigits(r.GameNo) : quotedItem(r.GameNo.toString());
    return WriteLine({quotedItem(r.DateText), quotedItem(r.GameName), gameNo, WriteNumber(r.Time),
                      WriteNumber(r.Moves), WriteNumber(r.Score), WriteNumber(r.Won)});
}

bool ParseScoreLine(const QString& line, const DateTextReader& dates, ScoreRecord& record)
{
    const QList<LineItem> items = SplitLineItems(line);
    if (items.size() != 7) return false;
    ScoreRecord r;
    r.DateText = items.at(0).text;
    r.Recorded = dates.Read(r.DateText);
    if (!r.Recorded.isValid()) return false;
    r.GameName = items.at(1).text;
    if (!readGameNo(items.at(2), r.GameNo)) return false;
    if (!readFigure(items.at(3), r.Time) || !readFigure(items.at(4), r.Moves) || !readFigure(items.at(5), r.Score))
        return false;
    if (items.at(6).quoted || !ParseInt16(items.at(6).text, r.Won) || (r.Won != 0 && r.Won != 1)) return false;
    // Replaces the whole record, Player included, so the player has to be set after this call.
    record = r;
    return true;
}

bool AppendScoreLine(const QString& path, const QString& line, QString* error)
{
    return AppendToFile(path, line.toUtf8(), true, error);
}

bool ScoreFileEndsWith(const QString& path, const QString& line)
{
    const QByteArray wanted = line.toUtf8();
    if (wanted.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    // One byte more than the line is read, to see what stands before it: for a line of 40 bytes in
    // a file of 100, the bytes from 59 on. A file shorter than the line fails the next test.
    const qint64 take = qMin<qint64>(size, wanted.size() + 1);
    if (take < wanted.size() || !file.seek(size - take)) return false;
    const QByteArray tail = file.read(take);
    if (!tail.endsWith(wanted)) return false;
    // The line stands on its own: the file starts with it or a line ends before it.
    return tail.size() == wanted.size() || tail.front() == '\n';
}

// The callback runs while the file is being read, so records may have been delivered even when the
// result is Unreadable. damaged is added to, never reset, which lets a caller total several files.
ReadProblem ReadScoreFile(const QString& path, const QString& player,
                          const std::function<void(const ScoreRecord&)>& take, qint32& damaged)
{
    SafeReader reader;
    const ReadProblem problem = reader.Open(path, ScoreFileMaxBytes);
    if (problem != ReadProblem::None) return problem;
    QFile& file = reader.File();

    // Most lines are UTF-8; one that is not is an older single-byte line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const DateTextReader dates;
    // A record line is well under this; a longer one is damage.
    constexpr qint64 kLongestLine = 4096;
    // One buffer for every line (a fresh one per line is most of the cost
    // of reading a long history).
    char buffer[kLongestLine + 1];
    bool inLongLine = false;
    while (!file.atEnd()) {
        // readLine keeps one byte for a closing zero, so at most 4096 arrive. A line of 10000
        // bytes comes in three pieces: the first is counted as damage, the other two are passed
        // over through inLongLine.
        const qint64 length = file.readLine(buffer, sizeof buffer);
        if (length <= 0) break;
        QByteArrayView bytes(buffer, length);
        const bool complete = bytes.endsWith('\n');
        if (inLongLine) {
            // The rest of a line too long to be a record.
            inLongLine = !complete;
            continue;
        }
        if (!complete) {
            // Too long, or a last line without its line end (what a
            // cut-short write leaves).
            inLongLine = !file.atEnd();
            if (!bytes.trimmed().isEmpty()) ++damaged;
            continue;
        }
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        if (bytes.trimmed().isEmpty()) continue;
        QString line = utf8.decode(bytes);
        if (utf8.hasError()) {
            // Clears the error so that the next line is not judged by this one.
            utf8.resetState();
            line = DecodeFileText(bytes.toByteArray());
        }
        ScoreRecord record;
        if (ParseScoreLine(line, dates, record)) {
            record.Player = player;
            take(record);
        } else {
            ++damaged;
        }
    }
    // A read error ends the loop as well; only here is it told apart from the normal end of the
    // file.
    return file.error() == QFileDevice::NoError ? ReadProblem::None : ReadProblem::Unreadable;
}
