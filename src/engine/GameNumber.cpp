#include "engine/GameNumber.h"

#include "core/App.h"
#include "engine/DealRandom.h"
#include "platform/IPrompts.h"
#include "settings/OptionSettings.h"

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

bool CheckGameNumber(const QVariant& gameNo)
{
    if (GameNumberValue(gameNo)) return true;
    app::prompts().Message(
        QStringLiteral("The game number \"%1\" is not a number.").arg(gameNo.toString()),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

qint64 RandomGameNumber(int digits)
{
    digits = std::clamp(digits, 1, 15);
    const double m = std::pow(10.0, digits);
    DealRandom::ReseedFromClock();
    const float r = DealRandom::Draw();
    const qint64 number = static_cast<qint64>(m * double(r));
    return number == 0 ? 1 : number;
}

qint64 RandomGameNumber()
{
    return RandomGameNumber(OptionSettings::RangeIndex.Get());
}
