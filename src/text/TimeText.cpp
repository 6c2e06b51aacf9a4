/*
 * Splits a count of seconds by division: 7384 gives 7384 / 3600 = 2, 123 % 60 = 3 and 7384 % 60 =
 * 4, so "2:03:04".
 */
#include "text/TimeText.h"

namespace {
void appendTwoDigits(QString& text, qint64 n)
{
    text += QLatin1Char(char('0' + n / 10));
    text += QLatin1Char(char('0' + n % 10));
}
}  // namespace

QString TimeText(qint64 seconds)
{
    // The remainder of a negative count would be negative and have no digit.
    const qint64 s = seconds < 0 ? -seconds : seconds;
    QString text;
    text.reserve(12);
    if (seconds < 0) text += QLatin1Char('-');
    text += QString::number(s / 3600);
    text += QLatin1Char(':');
    appendTwoDigits(text, s / 60 % 60);
    text += QLatin1Char(':');
    appendTwoDigits(text, s % 60);
    return text;
}
