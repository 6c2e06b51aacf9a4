#pragma once
// A number of seconds as hours, minutes and seconds, "h:mm:ss": 3725 reads
// "1:02:05". Hours keep counting past a day ("25:00:00"); a negative count
// reads with a leading minus sign.
#include <QString>
#include <QtGlobal>

QString TimeText(qint64 seconds);
