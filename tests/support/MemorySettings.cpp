/*
 * Keeps values in one hash under the joined key path and the name. Read and Write take the full
 * path, while the test-side calls take a section and put Settings::Root() before it, so both reach
 * the same entry.
 */
#include "support/MemorySettings.h"

#include "settings/Settings.h"

namespace {
QString join(const QStringList& keyPath) { return keyPath.join(QLatin1Char('\\')); }
QString sectionPath(const QString& section)
{
    return Settings::Root() + QLatin1Char('\\') + section;
}
}  // namespace

SettingValue MemorySettings::Read(const QStringList& keyPath, const QString& name)
{
    // A value that was never written comes back as a default SettingValue.
    return m_values.value({join(keyPath), name});
}

bool MemorySettings::Write(const QStringList& keyPath, const QString& name, const SettingValue& value)
{
    if (failWrites) return false;
    ++writeCount;
    m_values.insert({join(keyPath), name}, value);
    return true;
}

SettingValue MemorySettings::Stored(const QString& section, const QString& name) const
{
    return m_values.value({sectionPath(section), name});
}

void MemorySettings::Put(const QString& section, const QString& name, const SettingValue& value)
{
    // Goes round failWrites and leaves writeCount alone, so a test can prepare values without
    // disturbing its count.
    m_values.insert({sectionPath(section), name}, value);
}

bool MemorySettings::HasSection(const QString& section) const
{
    const QString path = sectionPath(section);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (it.key().first == path) return true;
    return false;
}
