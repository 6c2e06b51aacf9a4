#pragma once
// A date/time format in Qt's pattern letters ("M/d/yyyy h:mm:ss AP"),
// compiled once and matched quickly against many texts. It reads ASCII
// digits, the locale's month names and AM/PM texts (and the English ones);
// a blank in the pattern matches any run of blanks, including none, and
// letters match without regard to case. Patterns it cannot handle (day
// names, time zones, native digits) are reported by IsUsable() so that the
// caller can fall back on QLocale's slower parser.
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

class DatePattern {
public:
    DatePattern() = default;
    DatePattern(const QString& format, const QLocale& locale);

    bool IsUsable() const { return m_usable; }
    bool HasTime() const { return m_hasTime; }
    // The date and time the whole text (blanks around it ignored) stands
    // for, as on a wall clock: held as Qt::UTC, so that no time-zone rules
    // are looked up (they cost more than the whole match). Invalid when the
    // text does not match. A pattern without a time gives midnight. A
    // two-digit year is taken in 1930..2029.
    QDateTime Match(QStringView text) const;

    // The pattern letters split into fields and literal texts: "HH:mm 't'"
    // gives HH, ":", mm, " ", "t" (the quoted literal keeps its text).
    struct Token {
        QString text;
        bool literal = false;
    };
    static QList<Token> Tokenise(const QString& format);
    // Joins tokens back into a pattern, quoting literal letters.
    static QString Join(const QList<Token>& tokens);

private:
    enum class Kind { Literal, Day, Month, MonthName, Year2, Year4, Hour, Minute, Second, Msec, AmPm };
    struct Field {
        Kind kind = Kind::Literal;
        QString literal;
    };
    QList<Field> m_fields;
    QStringList m_monthNames[12];  // every spelling of each month, longest first
    QStringList m_amTexts, m_pmTexts;
    bool m_usable = false;
    bool m_hasTime = false;
    bool m_twelveHour = false;
};
