/*
 * Reads and writes text and 16-bit settings through the one settings store of the program. Each
 * access goes through select, which rebuilds the root, points the store at one entry and hands it
 * back for a single Value or SetValue. The store keeps that selection as shared state, so an
 * access must be finished before the next one begins. Writes also pass through store, which turns
 * a refused write into a message.
 */
#include "settings/Settings.h"

#include "core/App.h"
#include "text/Rounding.h"
#include "core/GameCatalogue.h"
#include "platform/IPrompts.h"
#include "platform/ISettingsBackend.h"
#include "storage/RegistryError.h"
#include "storage/SettingsStore.h"

#include <QLocale>
#include <limits>

namespace Settings {

namespace {

QString g_root;

// The reference is to the shared store, not a copy: the next select points it at another entry, so
// use it at once.
SettingsStore& select(const QString& section, const QString& key, qint32 type)
{
    // Must come before g_root is used below, or the path would start with an empty or outdated
    // root.
    SetRoot();
    SettingsStore& reg = app::settingsStore();
    reg.SetSectionKey(g_root + QLatin1Char('\\') + section);
    reg.SetValueKey(key);
    reg.SetValueType(type);
    return reg;
}

// Stores the value; when the store cannot take it, the program goes on
// with the value in memory, and the first such write is told.
void store(SettingsStore& reg, const QVariant& value)
{
    try {
        reg.SetValue(value);
    } catch (const RegistryError&) {
        if (reg.FailedWrites() == 1)
            app::prompts().Message(NotKeptMessage(reg.Backend().WriteFailure()), MsgIcon::Warning, MsgButtons::Ok);
    }
}

// Takes a double so that the range is checked before narrowing; a NaN fails both comparisons and
// is refused.
bool fitsInt16(double v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

}  // namespace

QString Root()
{
    const GameCatalogue& data = app::catalogue();
    return QStringLiteral("Software\\") + QLatin1String(Maker) + QLatin1Char('\\') + data.ProdName()
        + QLatin1Char('\\') + data.Version();
}

void SetRoot()
{
    g_root = Root();
    app::settingsStore().SetClassKey(SettingsStore::HKeyLocalMachine);
}

void SaveString(const QString& section, const QString& key, const QString& text)
{
    store(select(section, key, SettingsStore::TypeString), text);
}

QString GetString(const QString& section, const QString& key, const QString& defaultText)
{
    const QVariant v = select(section, key, SettingsStore::TypeString).Value();
    if (!v.isValid()) return defaultText;
    return v.toString();
}

void SaveInteger(const QString& section, const QString& key, qint16 value)
{
    // Stored widened to 32 bits, so -1 is kept as 0xFFFFFFFF.
    store(select(section, key, SettingsStore::TypeNumber), QVariant(int(value)));
}

qint16 GetInteger(const QString& section, const QString& key, qint16 defaultValue)
{
    const QVariant v = select(section, key, SettingsStore::TypeNumber).Value();
    if (!v.isValid()) return defaultValue;
    if (v.metaType().id() == QMetaType::Int) {
        const int n = v.toInt();
        // Without the check a stored 65535 would wrap to -1; it gives the default instead.
        return fitsInt16(n) ? qint16(n) : defaultValue;
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    if (!ok) return defaultValue;
    // Rounded before the range check: the text " 2.5 " gives 2, while "32767.5" rounds to 32768
    // and so gives the default.
    const double rounded = RoundHalfEven(d);
    return fitsInt16(rounded) ? qint16(rounded) : defaultValue;
}

}  // namespace Settings
