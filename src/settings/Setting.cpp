/*
 * Passes reads and writes of a catalogue setting on to Settings, turning its UTF-8 section, key
 * and text default into QString at every call. Nothing is cached here, so a Get asks Settings anew
 * each time.
 */
#include "settings/Setting.h"

#include "settings/Settings.h"

qint16 IntSetting::Get() const
{
    return Settings::GetInteger(QString::fromUtf8(section), QString::fromUtf8(key), defaultValue);
}

void IntSetting::Save(qint16 value) const
{
    Settings::SaveInteger(QString::fromUtf8(section), QString::fromUtf8(key), value);
}

QString TextSetting::Get() const
{
    return Settings::GetString(QString::fromUtf8(section), QString::fromUtf8(key),
                                QString::fromUtf8(defaultValue));
}

void TextSetting::Save(const QString& value) const
{
    Settings::SaveString(QString::fromUtf8(section), QString::fromUtf8(key), value);
}
