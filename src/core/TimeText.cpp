#include "core/TimeText.h"

QString TimeText(qint64 seconds)
{
    if (seconds < 0) return QLatin1Char('-') + TimeText(-seconds);
    const qint64 hours = seconds / 3600;
    const int minutes = int(seconds / 60 % 60);
    const int secs = int(seconds % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}
