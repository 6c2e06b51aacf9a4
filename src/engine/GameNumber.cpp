/*
 * Converts game numbers between text, variants and doubles, and draws new ones from a clock-seeded
 * generator.
 */
#include "engine/GameNumber.h"

#include "engine/DealRandom.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

std::optional<double> GameNumberValue(const QVariant& gameNo)
{
    switch (gameNo.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const double value = QLocale::c().toDouble(gameNo.toString().trimmed(), &ok);
        // A text such as "inf" may parse, so finiteness is checked separately.
        if (!ok || !std::isfinite(value)) return std::nullopt;
        return value;
    }
    case QMetaType::UnknownType:
        return std::nullopt;
    default: {
        bool ok = false;
        const double value = gameNo.toDouble(&ok);
        if (!ok || !std::isfinite(value)) return std::nullopt;
        return value;
    }
    }
}

QVariant GameNumberFromItem(const QString& item)
{
    const QString text = item.trimmed();
    bool ok = false;
    // Whole numbers are tried first because a double cannot hold every 64-bit integer; "1e3" fails
    // here and becomes the double 1000.
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return whole;
    const double value = QLocale::c().toDouble(text, &ok);
    if (ok && std::isfinite(value)) return value;
    return item;
}

qint64 DrawGameNumber(int digits, const IClock& clock, DealRandom& generator)
{
    digits = std::clamp(digits, 1, 15);
    const double m = std::pow(10.0, digits);
    generator.ReseedFromClock(clock);
    const float r = generator.Draw();
    // With 3 digits, a draw of 0.5 gives 500; a draw below 0.001 truncates to 0 and becomes 1.
    const qint64 number = static_cast<qint64>(m * double(r));
    return number == 0 ? 1 : number;
}
