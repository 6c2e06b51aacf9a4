#pragma once
// Settings held in memory, so that a benchmark's figures are those of the
// work it times, not of the settings file.
#include "platform/ISettingsBackend.h"

#include <QHash>
#include <QPair>

class MemoryBackend : public ISettingsBackend {
public:
    SettingValue Read(const QStringList& path, const QString& name) override
    {
        return m_values.value({path.join(QLatin1Char('\\')), name});
    }
    bool Write(const QStringList& path, const QString& name, const SettingValue& value) override
    {
        m_values.insert({path.join(QLatin1Char('\\')), name}, value);
        return true;
    }

private:
    QHash<QPair<QString, QString>, SettingValue> m_values;
};
