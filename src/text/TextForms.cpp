/*
 * Builds and reads the lines of the program's text files. Lines to be written come from WriteLine,
 * which joins items by commas, or from a PrintLine, which pads them to print zones; both end in CR
 * LF. For reading, DecodeFileText turns bytes into text, SplitLines cuts that into lines,
 * SplitLineItems cuts a line into items and the ParseInt functions turn an item into a number. No
 * state is shared between calls except the text a PrintLine gathers.
 */
#include "text/TextForms.h"

#include <QStringDecoder>
#include <limits>

QString WriteText(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString WriteNumber(qint64 n) { return QString::number(n); }

QString WriteLine(const QStringList& items)
{
    return items.join(QLatin1Char(',')) + QLatin1String(CrLf);
}

namespace {

// Appends " 12 " or "-12 " without a text of its own for the digits.
void appendPrintNumber(QString& out, qint64 n)
{
    // Room for the longest case: 19 digits, the sign and the blank take 21 characters.
    char digits[24];
    char* end = digits + sizeof digits;
    // Filled from the back, since the division yields the last digit first: -12 is stored as the
    // blank, 2, 1 and the minus sign.
    char* p = end;
    *--p = ' ';
    // The magnitude in unsigned arithmetic, so that the smallest number has one.
    quint64 m = n < 0 ? 0 - quint64(n) : quint64(n);
    // The test stands at the end so that 0 still gets its one digit.
    do {
        *--p = char('0' + m % 10);
        m /= 10;
    } while (m != 0);
    *--p = n < 0 ? '-' : ' ';
    out.append(QLatin1StringView(p, end - p));
}

}  // namespace

QString PrintNumber(qint64 n)
{
    QString text;
    appendPrintNumber(text, n);
    return text;
}

QString PrintZoneLine(const QList<qint64>& numbers)
{
    PrintLine line;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0) line.Zone();
        line.AddNumber(numbers.at(i));
    }
    return line.Finished();
}

PrintLine& PrintLine::Add(const QString& text)
{
    m_text += text;
    return *this;
}

PrintLine& PrintLine::AddNumber(qint64 n)
{
    appendPrintNumber(m_text, n);
    return *this;
}

PrintLine& PrintLine::Zone()
{
    // Pads to the next multiple of 14 beyond the present length: 4 characters grow to 14, and
    // exactly 14 grow to 28, because 14 / 14 + 1 = 2.
    m_text.resize((m_text.size() / PrintZoneWidth + 1) * PrintZoneWidth, QLatin1Char(' '));
    return *this;
}

QStringList SplitItems(const QString& line)
{
    QStringList items;
    for (const LineItem& item : SplitLineItems(line)) items.append(item.text);
    return items;
}

QList<LineItem> SplitLineItems(const QString& line)
{
    QList<LineItem> items;
    items.reserve(8);  // a score or definition line's items, without growing
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // Each pass takes one item and at most one comma behind it. "a,,b" gives a, an empty item and
    // b, while "a," gives a alone, since nothing is left to read after the comma.
    while (i < n) {
        while (i < n && isBlank(line.at(i))) ++i;
        if (i >= n) break;
        LineItem item;
        if (line.at(i) == QLatin1Char('"')) {
            item.quoted = true;
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the rest of the line is the text, commas and blanks
            // included.
            if (close < 0) {
                item.text = line.mid(i + 1);
                i = n;
            } else {
                item.text = line.mid(i + 1, close - i - 1);
                i = close + 1;
            }
            // Anything up to the separator after a quoted text is dropped.
            while (i < n && line.at(i) != QLatin1Char(',') && !isBlank(line.at(i))) ++i;
        } else if (line.at(i) == QLatin1Char(',')) {
            // An empty item between two commas.
        } else {
            const qsizetype start = i;
            while (i < n && line.at(i) != QLatin1Char(',') && !isBlank(line.at(i))) ++i;
            item.text = line.mid(start, i - start);
        }
        items.append(std::move(item));
        // Skip blanks and at most one comma after the item.
        while (i < n && isBlank(line.at(i))) ++i;
        if (i < n && line.at(i) == QLatin1Char(',')) ++i;
    }
    return items;
}

QString FirstTextItem(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('"'))) {
        const qsizetype close = t.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? t.mid(1) : t.mid(1, close - 1);
    }
    return t.section(QLatin1Char(','), 0, 0).trimmed();
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // CR LF is one line end; if the LF were not skipped here, it would add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

namespace {
// Plain digits with an optional minus sign, short enough not to overflow:
// the common case, read without the general parser.
bool plainWhole(QStringView t, qint64& value)
{
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? t.mid(1) : t;
    // Eighteen nines stay below the qint64 limit of about 9.2 * 10^18, so the sum below cannot
    // overflow.
    if (digits.isEmpty() || digits.size() > 18) return false;
    qint64 v = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    value = negative ? -v : v;
    return true;
}

bool parseWhole(const QString& item, qint64 lo, qint64 hi, qint64& value)
{
    const QStringView t = QStringView(item).trimmed();
    if (t.isEmpty()) return false;
    qint64 v = 0;
    bool ok = plainWhole(t, v);
    // What the quick path refuses, such as 19 digits, goes to the general parser, which clears ok
    // for unreadable text or too large a number.
    if (!ok) v = t.toLongLong(&ok, 10);
    if (!ok || v < lo || v > hi) return false;
    // Set on success alone, so a refused item leaves the caller's value as it was.
    value = v;
    return true;
}
}  // namespace

bool ParseInt16(const QString& item, qint16& value)
{
    qint64 v = 0;
    if (!parseWhole(item, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), v))
        return false;
    value = qint16(v);
    return true;
}

bool ParseInt32(const QString& item, qint32& value)
{
    qint64 v = 0;
    if (!parseWhole(item, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), v))
        return false;
    value = qint32(v);
    return true;
}

QString DecodeFileText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, not a remainder held
    // for a next call; such a file is then read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}
