/*
 * Splits the absolute value so that the sign is written just once: -65 gives "-0:01:05".
 */
#include "core/TimeText.h"

QString TimeText(qint64 seconds)
{
    const qint64 s = seconds < 0 ? -seconds : seconds;
    const QLatin1Char zero('0');
    return (seconds < 0 ? QStringLiteral("-") : QString()) + QString::number(s / 3600) + QLatin1Char(':')
        + QStringLiteral("%1").arg(s / 60 % 60, 2, 10, zero) + QLatin1Char(':')
        + QStringLiteral("%1").arg(s % 60, 2, 10, zero);
}
