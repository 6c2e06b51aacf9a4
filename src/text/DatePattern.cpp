/*
 * Compiles a date format into a list of fields and matches texts against it from left to right.
 * Tokenise splits the format, and the constructor turns the tokens into fields, gathers the month
 * and AM/PM spellings and marks a format it cannot handle as unusable. Match moves one reading
 * position through the text, field by field, and leaves it to QDate and QTime to judge the numbers
 * at the end. Join writes tokens back as a format, so that a caller can change single fields and
 * compile the result.
 */
#include "text/DatePattern.h"

#include <algorithm>

namespace {

// Letters the constructor cannot handle, such as 't', are listed too: they must come out as
// fields, so that the pattern is marked unusable and callers can find them. A letter not listed
// here becomes literal text.
bool isPatternLetter(QChar c)
{
    switch (c.unicode()) {
    case 'd': case 'M': case 'y': case 'h': case 'H': case 'm': case 's': case 'z':
    case 'a': case 'A': case 'p': case 'P': case 't':
        return true;
    default:
        return false;
    }
}

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text.at(pos).isSpace()) ++pos;
    return pos;
}

// Reads minDigits..maxDigits ASCII digits at pos.
bool readNumber(QStringView text, qsizetype& pos, int minDigits, int maxDigits, int& value)
{
    // Takes as many digits as allowed and no more: with 1 to 2 digits, "123" gives 12 and leaves
    // pos at the "3". On failure pos and value stay as they were. No caller asks for more than
    // four digits, so the sum cannot overflow.
    int n = 0;
    int v = 0;
    while (n < maxDigits && pos + n < text.size()) {
        const char16_t c = text.at(pos + n).unicode();
        if (c < u'0' || c > u'9') break;
        v = v * 10 + (c - u'0');
        ++n;
    }
    if (n < minDigits) return false;
    pos += n;
    value = v;
    return true;
}

// The longest of the spellings that the text continues with at pos.
qsizetype longestMatch(QStringView text, qsizetype pos, const QStringList& spellings)
{
    const QStringView rest = text.mid(pos);
    for (const QString& s : spellings)  // longest first
        if (!s.isEmpty() && rest.startsWith(s, Qt::CaseInsensitive)) return s.size();
    return 0;
}

// longestMatch returns the first hit, so it relies on this order: with "Mar" ahead of "March", the
// "ch" would stay unread and the match would fail.
void sortLongestFirst(QStringList& list)
{
    list.removeDuplicates();
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

}  // namespace

QList<DatePattern::Token> DatePattern::Tokenise(const QString& format)
{
    QList<Token> tokens;
    // Joins neighbouring literal pieces, so two literal tokens never stand side by side and a
    // field's neighbour holds the whole text between the fields.
    auto addLiteral = [&tokens](const QString& text) {
        if (text.isEmpty()) return;
        if (!tokens.isEmpty() && tokens.last().literal)
            tokens.last().text += text;
        else
            tokens.append({text, true});
    };
    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            if (close == i + 1) {  // '' is a quote sign
                addLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            // Without a closing quote, the rest of the format is literal.
            const qsizetype end = close < 0 ? n : close;
            addLiteral(format.mid(i + 1, end - i - 1).replace(QStringLiteral("''"), QStringLiteral("'")));
            i = close < 0 ? n : close + 1;
        } else if (isPatternLetter(c)) {
            // A run of one letter is one field: "HHmm" gives HH and mm.
            qsizetype j = i + 1;
            while (j < n && format.at(j) == c) ++j;
            // "AP" and "ap" are one field.
            if ((c == QLatin1Char('A') && j < n && format.at(j) == QLatin1Char('P'))
                || (c == QLatin1Char('a') && j < n && format.at(j) == QLatin1Char('p')))
                ++j;
            tokens.append({format.mid(i, j - i), false});
            i = j;
        } else {
            addLiteral(QString(c));
            ++i;
        }
    }
    return tokens;
}

QString DatePattern::Join(const QList<Token>& tokens)
{
    QString format;
    for (const Token& t : tokens) {
        if (!t.literal) {
            format += t.text;
            continue;
        }
        // Without quotes, a literal such as "at" would be read as two fields the next time; signs
        // and blanks can stand bare.
        bool needsQuotes = false;
        for (QChar c : t.text)
            if (c.isLetter() || c == QLatin1Char('\'')) needsQuotes = true;
        if (needsQuotes) {
            QString quoted = t.text;
            quoted.replace(QStringLiteral("'"), QStringLiteral("''"));
            format += QLatin1Char('\'') + quoted + QLatin1Char('\'');
        } else {
            format += t.text;
        }
    }
    return format;
}

DatePattern::DatePattern(const QString& format, const QLocale& locale)
{
    // Fields can only take this away again, so a single unsuitable one makes the whole pattern
    // unusable.
    m_usable = true;
    bool hasAmPm = false;
    bool twelveHourLetter = false;
    for (const Token& t : Tokenise(format)) {
        if (t.literal) {
            m_fields.append({Kind::Literal, t.text});
            continue;
        }
        const QChar c = t.text.at(0);
        const qsizetype len = t.text.size();
        Kind kind = Kind::Literal;
        switch (c.unicode()) {
        case 'd': kind = Kind::Day; m_usable &= len <= 2; break;
        // One or two letters read a number, three or four a name. MMM and MMMM accept the same
        // spellings, short or long.
        case 'M': kind = len <= 2 ? Kind::Month : Kind::MonthName; m_usable &= len <= 4; break;
        case 'y':
            kind = len == 2 ? Kind::Year2 : Kind::Year4;
            m_usable &= len == 2 || len == 4;
            break;
        case 'h': twelveHourLetter = true; [[fallthrough]];
        case 'H': kind = Kind::Hour; m_hasTime = true; m_usable &= len <= 2; break;
        case 'm': kind = Kind::Minute; m_hasTime = true; m_usable &= len <= 2; break;
        case 's': kind = Kind::Second; m_hasTime = true; m_usable &= len <= 2; break;
        case 'z': kind = Kind::Msec; m_usable &= len <= 3; break;
        case 'a': case 'A': kind = Kind::AmPm; hasAmPm = true; break;
        default: m_usable = false; break;  // time zones, stray 'p'/'P'
        }
        m_fields.append({kind, QString()});
    }
    // Both are needed: with 'H' beside an AM/PM field the hour is taken as it stands, although the
    // AM/PM text must still be there.
    m_twelveHour = hasAmPm && twelveHourLetter;

    // The C locale supplies the English spellings. Standalone names are gathered as well because
    // some languages inflect a month's name when it stands beside a day.
    const QLocale c = QLocale::c();
    for (int month = 1; month <= 12; ++month) {
        QStringList& names = m_monthNames[month - 1];
        for (const QLocale& l : {locale, c})
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat})
                names << l.monthName(month, type) << l.standaloneMonthName(month, type);
        sortLongestFirst(names);
    }
    m_amTexts = {locale.amText(), c.amText()};
    m_pmTexts = {locale.pmText(), c.pmText()};
    sortLongestFirst(m_amTexts);
    sortLongestFirst(m_pmTexts);
}

QDateTime DatePattern::Match(QStringView text) const
{
    if (!m_usable) return QDateTime();
    // A field the pattern lacks keeps its value from here: no day gives the first, no time gives
    // midnight. QDate has no year 0, so a pattern without a year never matches.
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0, msec = 0;
    int pm = -1;  // -1 no AM/PM text, 0 AM, 1 PM
    qsizetype pos = skipBlanks(text, 0);
    for (const Field& f : m_fields) {
        int* number = nullptr;
        int minDigits = 1, maxDigits = 2;
        switch (f.kind) {
        case Kind::Day: number = &day; break;
        case Kind::Month: number = &month; break;
        case Kind::Year2: number = &year; minDigits = 2; break;
        case Kind::Year4: number = &year; minDigits = maxDigits = 4; break;
        case Kind::Hour: number = &hour; break;
        case Kind::Minute: number = &minute; break;
        case Kind::Second: number = &second; break;
        case Kind::Msec: number = &msec; maxDigits = 3; break;
        default: break;
        }
        if (number) {
            if (!readNumber(text, pos, minDigits, maxDigits, *number)) return QDateTime();
            // "05" gives 2005 and "98" gives 1998. Exactly two digits are read, so "12/14/2005"
            // under "M/d/yy" takes 20 as the year and then fails on the digits left over.
            if (f.kind == Kind::Year2) year += year < 30 ? 2000 : 1900;
            continue;
        }
        switch (f.kind) {
        case Kind::Literal:
            for (QChar c : f.literal) {
                if (c.isSpace()) {
                    // Never fails, so "9:05:46PM" fits "h:mm:ss AP". No-break spaces count as
                    // blanks too.
                    pos = skipBlanks(text, pos);
                } else if (pos < text.size()
                           && QStringView(&c, 1).compare(text.mid(pos, 1), Qt::CaseInsensitive) == 0) {
                    ++pos;
                } else {
                    return QDateTime();
                }
            }
            break;
        case Kind::MonthName: {
            // All twelve months are tried and the longest hit wins, so a spelling that is also the
            // start of another month's name does not take its place. On equal lengths the earlier
            // month stays.
            qsizetype best = 0;
            for (int i = 0; i < 12; ++i) {
                const qsizetype len = longestMatch(text, pos, m_monthNames[i]);
                if (len > best) {
                    best = len;
                    month = i + 1;
                }
            }
            if (best == 0) return QDateTime();
            pos += best;
            break;
        }
        case Kind::AmPm: {
            const qsizetype am = longestMatch(text, pos, m_amTexts);
            const qsizetype pmLen = longestMatch(text, pos, m_pmTexts);
            if (am == 0 && pmLen == 0) return QDateTime();
            // The longer hit decides, in case one text begins with the other; a tie counts as AM.
            pm = pmLen > am ? 1 : 0;
            pos += qMax(am, pmLen);
            break;
        }
        default:
            break;
        }
    }
    // The whole text must be used up, so a date-only pattern refuses a text with a time after the
    // date instead of dropping the time.
    if (skipBlanks(text, pos) != text.size()) return QDateTime();
    if (m_twelveHour && pm >= 0) {
        if (hour < 1 || hour > 12) return QDateTime();
        // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21. The remainder works only because
        // hours outside 1 to 12 were refused just above.
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    // The fields were read by digit count alone, so this is where month 13, February 30 or minute
    // 75 is refused.
    if (!date.isValid() || !time.isValid()) return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}
