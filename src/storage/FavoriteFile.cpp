/*
 * Reads the first line of a favourites file into a FavoriteRecord. Name and number are required,
 * player and date are filled in when present. The result is gathered in a local record first, so a
 * failure leaves the caller's untouched.
 */
#include "storage/FavoriteFile.h"

#include "text/Names.h"
#include "text/TextForms.h"
#include "platform/SafeFile.h"
#include "engine/GameNumber.h"


namespace {
// A favourite is one short line; anything larger is not one.
constexpr qint64 kReadLimit = 64 * 1024;
}

QVariant FavoriteRecord::GameNumber() const
{
    return gameNoQuoted ? QVariant(gameNo) : GameNumberFromItem(gameNo);
}

bool ReadFavoriteFile(const QString& path, FavoriteRecord& record)
{
    QByteArray bytes;
    if (ReadWholeFile(path, kReadLimit, bytes) != ReadProblem::None) return false;
    const QStringList lines = SplitLines(DecodeFileText(bytes));
    if (lines.isEmpty()) return false;
    const QString& line = lines.first();
    const QList<LineItem> items = SplitLineItems(line);
    if (items.size() < 2 || items.at(0).text.isEmpty() || items.at(1).text.isEmpty()) return false;
    FavoriteRecord r;
    r.gameName = items.at(0).text;
    if (!IsPlainName(r.gameName)) return false;
    r.gameNo = items.at(1).text;
    r.gameNoQuoted = items.at(1).quoted;
    if (items.size() > 2) r.player = items.at(2).text;
    // The date closes the line; a name may hold number signs of its own.
    const qsizetype close = line.lastIndexOf(QLatin1Char('#'));
    // Without the test on close, a lone number sign at position 0 would make this search start
    // from -1, which Qt takes as the end, and find the same sign again.
    const qsizetype open = close > 0 ? line.lastIndexOf(QLatin1Char('#'), close - 1) : -1;
    if (open >= 0) r.added = line.mid(open + 1, close - open - 1);
    record = r;
    return true;
}
