#pragma once
// The wall clock, so that timing and dates can be scripted in tests.
#include <QDateTime>

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime Now() const = 0;
};

class SystemClock : public IClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
