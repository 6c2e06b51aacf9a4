/*
 * Writes and reads the score files, one text line of seven items per finished game.
 * FormatScoreLine and ParseScoreLine must agree on the order and quoting of the items.
 * AppendScoreLine adds a line at the end of the file, and ReadScoreFile collects the lines that
 * parse and counts the others as damaged. The player is not part of a line: the file's path is
 * made from the name, and the reader fills it into each record.
 */
#include "stats/ScoreFile.h"

#include "core/App.h"
#include "core/DateText.h"
#include "core/TextForms.h"
#include "core/GameCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <cmath>

namespace {

// A quote or line break inside the text would upset the splitting into items and lines, so these
// are dropped before quoting.
QString quotedItem(QString text)
{
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return WriteText(text);
}

// Quoting keeps the type: "12" in quotes comes back as text, a bare 12 as a number. Whole numbers
// are tried first, since a double cannot hold every 64-bit integer exactly.
bool readGameNo(const LineItem& item, QVariant& gameNo)
{
    if (item.quoted) {
        gameNo = item.text;
        return true;
    }
    bool ok = false;
    const qlonglong whole = item.text.toLongLong(&ok);
    if (ok) {
        gameNo = whole;
        return true;
    }
    // The C locale keeps the decimal point independent of the user's language; infinities and NaN
    // are refused.
    const double d = QLocale::c().toDouble(item.text, &ok);
    if (!ok || !std::isfinite(d)) return false;
    gameNo = d;
    return true;
}

bool readFigure(const LineItem& item, qint32& value) { return !item.quoted && ParseInt32(item.text, value); }

// True when the file's last byte is not a line feed (an unfinished line).
bool endsInsideLine(const QString& path)
{
    QFile file(path);
    // A missing or empty file has no line to finish.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return false;
    char last = '\n';
    return file.seek(file.size() - 1) && file.getChar(&last) && last != '\n';
}

}  // namespace

bool IsSafePlayerFileName(const QString& player)
{
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    if (player.isEmpty() || player.contains(QStringLiteral(".."))) return false;
    for (QChar c : player) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString ScoreFilePath(const QString& player)
{
    if (!IsSafePlayerFileName(player)) return QString();
    QString appDir = app::catalogue().AppDir();
    // The name is joined straight onto the folder's own name, so a trailing separator would put
    // the file inside the folder. With /x/App and Ann the path becomes /x/AppAnn.sre, beside the
    // folder. A lone root separator is kept.
    while (appDir.size() > 1 && (appDir.endsWith(QLatin1Char('/')) || appDir.endsWith(QLatin1Char('\\'))))
        appDir.chop(1);
    const QString path = appDir + player + QStringLiteral(".sre");
    // The file must lie in the same folder as the application data folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(appDir).absolutePath()) return QString();
    return path;
}

// Goes by the stored type, not the content: a string of digits is text.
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
        // A whole double is written without point or exponent, 12.0 as 12. Below 1e15 the
        // conversion to qint64 is exact; other values take the shortest form that reads back the
        // same.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
    }
    // Values above the signed 64-bit range would not survive toLongLong.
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
    // Filled apart and copied at the end, so a line that fails leaves the caller's record
    // untouched.
    ScoreRecord r;
    r.DateText = items.at(0).text;
    r.Recorded = dates.Read(r.DateText);
    // A line whose date cannot be read is rejected as a whole.
    if (!r.Recorded.isValid()) return false;
    r.GameName = items.at(1).text;
    if (!readGameNo(items.at(2), r.GameNo)) return false;
    if (!readFigure(items.at(3), r.Time) || !readFigure(items.at(4), r.Moves) || !readFigure(items.at(5), r.Score))
        return false;
    if (items.at(6).quoted || !ParseInt16(items.at(6).text, r.Won)) return false;
    record = r;
    return true;
}

bool AppendScoreLine(const QString& path, const QString& line)
{
    if (path.isEmpty()) return false;
    QByteArray bytes = line.toUtf8();
    // A line end goes first when an earlier write was cut short; otherwise the new record would
    // run on from the broken line and both would be lost.
    if (endsInsideLine(path)) bytes.prepend(CrLf);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    // A partial write counts as failure, though the bytes already written stay in the file.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

void ReadScoreFile(const QString& path, const QString& player, QList<ScoreRecord>& into, qint32& damaged)
{
    if (path.isEmpty()) return;
    QFile file(path);
    // A file that cannot be opened adds no records and no damage.
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    file.close();

    // Most files are UTF-8 throughout; a file that is not is read line by
    // line, so that older single-byte lines and newer UTF-8 lines both read.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString whole = utf8.decode(bytes);
    const bool allUtf8 = !utf8.hasError();

    const qsizetype needed = into.size() + bytes.count('\n');
    // Room for one record per line feed. Growing at least twofold keeps reading many files into
    // one list from copying it each time: with capacity 100 and 120 needed, 200 is reserved.
    if (into.capacity() < needed) into.reserve(qMax(needed, into.capacity() * 2));
    const DateTextReader dates;
    qsizetype start = 0;
    // Byte and character places differ after any non-ASCII letter: é is two bytes but one QChar.
    qsizetype startChar = 0;  // the same position in whole
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            // A last line without its line end is what a cut-short write leaves.
            if (!bytes.mid(start).trimmed().isEmpty()) ++damaged;
            break;
        }
        qsizetype end = lf;
        if (end > start && bytes.at(end - 1) == '\r') --end;
        QString line;
        if (allUtf8) {
            // In valid UTF-8 the byte of a line feed occurs in no other character, so this search
            // finds the same line end as the one in bytes.
            const qsizetype lfChar = whole.indexOf(QLatin1Char('\n'), startChar);
            line = whole.mid(startChar, lfChar - startChar);
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            startChar = lfChar + 1;
        } else {
            line = DecodeFileText(bytes.mid(start, end - start));
        }
        start = lf + 1;
        // Blank lines are skipped without counting as damage.
        if (line.trimmed().isEmpty()) continue;
        ScoreRecord record;
        if (ParseScoreLine(line, dates, record)) {
            record.Player = player;
            into.append(std::move(record));
        } else {
            ++damaged;
        }
    }
}
