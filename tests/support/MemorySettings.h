#pragma once
// Settings kept in memory, with writes that can be made to fail.
#include "platform/ISettingsBackend.h"

#include <QHash>
#include <QPair>

class MemorySettings : public ISettingsBackend {
public:
    // While true, every write is refused (as when the store is read-only).
    bool failWrites = false;
    int writeCount = 0;

    SettingValue Read(const QStringList& keyPath, const QString& name) override;
    bool Write(const QStringList& keyPath, const QString& name, const SettingValue& value) override;

    // Direct access for tests: the section is the last component of the path.
    SettingValue Stored(const QString& section, const QString& name) const;
    void Put(const QString& section, const QString& name, const SettingValue& value);
    bool HasSection(const QString& section) const;
    void Clear()
    {
        m_values.clear();
        writeCount = 0;
    }

private:
    // Key: the whole key path joined by backslashes, and the value name.
    QHash<QPair<QString, QString>, SettingValue> m_values;
};
