#include "text/DateText.h"

#include <QLocale>

#include <algorithm>

namespace {

using Tokens = QList<DatePattern::Token>;

bool isZone(const DatePattern::Token& t) { return !t.literal && t.text.startsWith(QLatin1Char('t')); }

// The locale's long time without its time-zone field and the blanks or
// brackets around it: "h:mm:ss AP t" -> "h:mm:ss AP", "H:mm:ss (t)" -> "H:mm:ss".
QString withoutZone(const QString& format)
{
    Tokens tokens = DatePattern::Tokenise(format);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!isZone(tokens.at(i))) continue;
        if (i > 0 && tokens.at(i - 1).literal) {
            QString& before = tokens[i - 1].text;
            while (!before.isEmpty() && (before.back().isSpace() || before.back() == QLatin1Char('(')))
                before.chop(1);
        }
        if (i + 1 < tokens.size() && tokens.at(i + 1).literal) {
            QString& after = tokens[i + 1].text;
            while (!after.isEmpty() && (after.front().isSpace() || after.front() == QLatin1Char(')')))
                after.remove(0, 1);
        }
        tokens.removeAt(i--);
    }
    return DatePattern::Join(tokens).trimmed();
}

// "yy" becomes "yyyy"; other fields stay.
QString withFullYear(const QString& format)
{
    Tokens tokens = DatePattern::Tokenise(format);
    for (DatePattern::Token& t : tokens)
        if (!t.literal && t.text == QLatin1String("yy")) t.text = QStringLiteral("yyyy");
    return DatePattern::Join(tokens);
}

bool isMidnight(const QTime& t) { return t.hour() == 0 && t.minute() == 0 && t.second() == 0; }

// Some locales put a no-break or narrow space before AM/PM; files and
// reports get a plain blank, which every reader understands.
QString plainBlanks(QString text)
{
    for (QChar& c : text)
        if (c.isSpace()) c = QLatin1Char(' ');
    return text;
}

}  // namespace

QString ShortDateFormat() { return withFullYear(QLocale().dateFormat(QLocale::ShortFormat)); }

QString LongTimeFormat() { return withoutZone(QLocale().timeFormat(QLocale::LongFormat)); }

DateTextWriter::DateTextWriter() : m_dateFormat(ShortDateFormat()), m_timeFormat(LongTimeFormat()) {}

QString DateTextWriter::General(const QDateTime& when) const
{
    if (!when.isValid()) return QString();
    const QString date = m_locale.toString(when.date(), m_dateFormat);
    if (isMidnight(when.time())) return plainBlanks(date);
    return plainBlanks(date + QLatin1Char(' ') + m_locale.toString(when.time(), m_timeFormat));
}

QString DateTextWriter::Short(const QDate& date) const
{
    if (!date.isValid()) return QString();
    if (date != m_lastDate) {
        m_lastDate = date;
        m_lastShort = plainBlanks(m_locale.toString(date, m_dateFormat));
    }
    return m_lastShort;
}

QString GeneralDateText(const QDateTime& when) { return DateTextWriter().General(when); }

QString ShortDateText(const QDate& date) { return DateTextWriter().Short(date); }

DateTextReader::DateTextReader()
{
    const QString ownDate = m_locale.dateFormat(QLocale::ShortFormat);
    const QString date = ShortDateFormat();
    const QString time = LongTimeFormat();
    m_localeFormats << date + QLatin1Char(' ') + time << date;
    if (ownDate != date) m_localeFormats << ownDate + QLatin1Char(' ') + time << ownDate;
    QStringList formats = m_localeFormats;
    formats << QStringLiteral("M/d/yyyy h:mm:ss AP") << QStringLiteral("M/d/yyyy")
            << QStringLiteral("yyyy-MM-dd HH:mm:ss") << QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")
            << QStringLiteral("yyyy-MM-dd");
    for (const QString& f : formats) m_patterns.append(DatePattern(f, m_locale));
}

QDateTime DateTextReader::Read(const QString& text) const
{
    // Every date form has digits; a text without any is not tried at all.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) return QDateTime();
    for (const DatePattern& p : m_patterns) {
        const QDateTime when = p.Match(text);
        if (when.isValid()) return when;
    }
    // The locale's own parser knows native digits and day names, at a
    // hundred times the cost; only texts the patterns above refused get here.
    const QString trimmed = text.trimmed();
    for (const QString& f : m_localeFormats) {
        const QDateTime when = m_locale.toDateTime(trimmed, f);
        if (when.isValid()) return QDateTime(when.date(), when.time(), Qt::UTC);
    }
    return QDateTime();
}

QDateTime ReadDateText(const QString& text) { return DateTextReader().Read(text); }
