#pragma once
// A number of seconds as "h:mm:ss": 3725 reads 1:02:05. Hours are not
// wrapped, so the totals of many games stay right (100 hours read
// 100:00:00); a negative count keeps its sign ("-0:00:05").
#include <QString>
#include <QtGlobal>

QString TimeText(qint64 seconds);
