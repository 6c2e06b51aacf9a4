#pragma once
// A clock that tells the time the test sets.
#include "platform/IClock.h"

class FakeClock : public IClock {
public:
    QDateTime now = QDateTime(QDate(2005, 12, 14), QTime(21, 5, 46));
    QDateTime Now() const override { return now; }
};
