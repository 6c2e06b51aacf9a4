/*
 * Gives text and 16-bit integer access to settings named by section and key. Every call rebuilds
 * the root path from the product data, selects the entry on the shared registry object, and then
 * reads or writes it. Reads replace a missing value, or a number that does not fit, with the
 * caller's default.
 */
#include "settings/mRegistry.h"

#include "core/App.h"
#include "core/Rounding.h"
#include "core/cData.h"
#include "settings/cRegistry.h"

#include <QLocale>
#include <limits>

namespace mRegistry {

namespace {

QString g_root;

// Leaves section, value name and type set on the shared object, where they hold only until the
// next call.
cRegistry& select(const QString& section, const QString& key, qint32 type)
{
    SetRoot();
    cRegistry& reg = app::Registry();
    reg.SetSectionKey(g_root + QLatin1Char('\\') + section);
    reg.SetValueKey(key);
    reg.SetValueType(type);
    return reg;
}

// Compares as double, so a value too large for qint16 is seen before the cast.
bool fitsInt16(double v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

}  // namespace

QString Root()
{
    const cData& data = app::Data();
    return QStringLiteral("Software\\") + QLatin1String(Maker) + QLatin1Char('\\') + data.ProdName()
        + QLatin1Char('\\') + data.Version();
}

void SetRoot()
{
    g_root = Root();
    app::Registry().SetClassKey(cRegistry::HKeyLocalMachine);
}

void SaveString(const QString& section, const QString& key, const QString& text)
{
    select(section, key, cRegistry::TypeString).SetValue(text);
}

QString GetString(const QString& section, const QString& key, const QString& defaultText)
{
    const QVariant v = select(section, key, cRegistry::TypeString).Value();
    if (!v.isValid()) return defaultText;
    return v.toString();
}

void SaveInteger(const QString& section, const QString& key, qint16 value)
{
    // Stored widened to 32 bits, so -1 is kept as 0xFFFFFFFF.
    select(section, key, cRegistry::TypeNumber).SetValue(QVariant(int(value)));
}

qint16 GetInteger(const QString& section, const QString& key, qint16 defaultValue)
{
    const QVariant v = select(section, key, cRegistry::TypeNumber).Value();
    if (!v.isValid()) return defaultValue;
    // A number kept as an integer needs no parsing; anything else is read through its text below.
    if (v.metaType().id() == QMetaType::Int) {
        const int n = v.toInt();
        return fitsInt16(n) ? qint16(n) : defaultValue;
    }
    bool ok = false;
    // The C locale keeps the decimal point a point whatever the user's language: "1.5" reads as
    // 1.5 and rounds to 2.
    const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    if (!ok) return defaultValue;
    const double rounded = RoundHalfEven(d);
    return fitsInt16(rounded) ? qint16(rounded) : defaultValue;
}

}  // namespace mRegistry
