#pragma once
// Dates as the program writes them into score files and reports: the
// locale's general date form, that is the short date, a blank and the long
// time (the date alone at exactly midnight). The locale is the one in force
// (QLocale(): the system's unless the program sets another). Two changes to
// the locale's own patterns keep the texts readable later: the year always
// has four digits, and the long time carries no time-zone name.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "text/DatePattern.h"

QString ShortDateFormat();   // e.g. "M/d/yyyy"
QString LongTimeFormat();    // e.g. "h:mm:ss AP"
QString GeneralDateText(const QDateTime& when);  // "" for an invalid date
QString ShortDateText(const QDate& date);

// The same two forms; build one for many dates: it takes the locale's
// patterns once.
class DateTextWriter {
public:
    DateTextWriter();
    QString General(const QDateTime& when) const;
    QString Short(const QDate& date) const;

private:
    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
    // Games of one day follow each other: the last short date is kept.
    mutable QDate m_lastDate;
    mutable QString m_lastShort;
};

// Reads date texts. Tried in turn: the general date form of the locale in
// force (with the time, or the date alone; the locale's own two-digit-year
// short date as well), the month-first form with AM/PM
// ("12/14/2005 9:05:46 PM"), ISO dates ("2005-12-14 21:05:46",
// "2005-12-14T21:05:46", "2005-12-14"), and last the locale's own parser.
// Build one reader for many texts: it compiles the patterns once.
class DateTextReader {
public:
    DateTextReader();
    // The wall-clock date and time (held as Qt::UTC); invalid when unreadable.
    QDateTime Read(const QString& text) const;

private:
    QLocale m_locale;
    QList<DatePattern> m_patterns;
    QStringList m_localeFormats;  // for the locale's own parser
};

QDateTime ReadDateText(const QString& text);
