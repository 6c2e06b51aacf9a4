#include "settings/Setting.h"

#include "settings/mRegistry.h"

qint16 IntSetting::Get() const
{
    return mRegistry::GetInteger(QString::fromUtf8(section), QString::fromUtf8(key), defaultValue);
}

void IntSetting::Save(qint16 value) const
{
    mRegistry::SaveInteger(QString::fromUtf8(section), QString::fromUtf8(key), value);
}

QString TextSetting::Get() const
{
    return mRegistry::GetString(QString::fromUtf8(section), QString::fromUtf8(key),
                                QString::fromUtf8(defaultValue));
}

void TextSetting::Save(const QString& value) const
{
    mRegistry::SaveString(QString::fromUtf8(section), QString::fromUtf8(key), value);
}
