/*
 * Reads and writes one setting at a time through a backend, at the address set beforehand. Value
 * and SetValue build the same key path from the hive and the section, and they share the value
 * type: a read sets it to the kind it found, and a write takes it to decide how to store. After
 * reading a number, a caller who wants to write a text must therefore set the type again first.
 */
#include "storage/SettingsStore.h"

#include "platform/ISettingsBackend.h"
#include "platform/IniSettingsBackend.h"
#include "storage/RegistryError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>

namespace {

// "A\B" gives A, B under HKeyLocalMachine and "Hive 80000000", A, B under HKeyClassesRoot. An
// empty section still gives one empty component.
QStringList keyPathOf(quint32 hive, const QString& sectionKey)
{
    QStringList path = sectionKey.split(QLatin1Char('\\'));
    // Only the settings hive maps straight onto the store; any other hive
    // keeps its values apart under its own name.
    if (hive != SettingsStore::HKeyLocalMachine)
        path.prepend(QStringLiteral("Hive %1").arg(hive, 8, 16, QLatin1Char('0')));
    return path;
}

}  // namespace

SettingsStore::SettingsStore(ISettingsBackend* backend)
{
    // m_own is filled only when no backend was passed. A passed backend is not owned and must
    // outlive the store.
    if (!backend) {
        m_own = std::make_unique<IniSettingsBackend>();
        backend = m_own.get();
    }
    m_backend = backend;
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::IsExpandable(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('%'));
    // "%A%" counts as expandable; "100%" and "%%" do not, because the second search begins past
    // the character after the first sign.
    return first >= 0 && text.indexOf(QLatin1Char('%'), first + 2) >= 0;
}

QString SettingsStore::ErrorSource()
{
    QString program;
    // The file path needs an application object; without one the name stays empty and the fixed
    // name below is used.
    if (QCoreApplication::instance())
        program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (program.isEmpty()) program = QStringLiteral("quorrel");
    return program + QStringLiteral(".SettingsStore");
}

QString SettingsStore::WriteFailureText(const QString& valueText) const
{
    // The hive is printed as a signed number: HKeyLocalMachine appears as -2147483646.
    return QStringLiteral("Failed to set registry value Key: '") + QString::number(qint32(m_classKey))
        + QStringLiteral("',Section: '") + m_sectionKey + QStringLiteral("',Key: '") + m_valueKey
        + QStringLiteral("' to value: '") + valueText + QStringLiteral("'");
}

QVariant SettingsStore::Value()
{
    const SettingValue stored = m_backend->Read(keyPathOf(m_classKey, m_sectionKey), m_valueKey);
    switch (stored.kind) {
    case SettingValue::Kind::Missing:
        // m_valueType keeps what the caller set, so a SetValue that follows still stores by that
        // type.
        return QVariant();
    case SettingValue::Kind::Text:
        m_valueType = TypeString;
        return stored.text;
    case SettingValue::Kind::ExpandableText:
        m_valueType = TypeExpandString;
        return stored.text;
    case SettingValue::Kind::Number:
        m_valueType = TypeNumber;
        return QVariant(int(stored.number));
    }
    return QVariant();
}

void SettingsStore::SetValue(const QVariant& value)
{
    SettingValue toStore;
    QString valueText;
    switch (m_valueType) {
    case TypeString:
    case TypeExpandString:
        valueText = value.toString();
        toStore = IsExpandable(valueText) ? SettingValue::Expandable(valueText)
                                          : SettingValue::Text(valueText);
        // The text decides between the two string types, whichever the caller set: "%A%" under
        // TypeString turns the type into TypeExpandString, and a plain text turns it back. This
        // happens before the write and stays even if the write fails.
        m_valueType = toStore.kind == SettingValue::Kind::ExpandableText ? TypeExpandString : TypeString;
        break;
    case TypeNumber:
    case TypeNumberBigEndian: {
        const int id = value.metaType().id();
        // The type id itself must be short or int; a 64-bit integer, a double or a text of digits
        // returns here with no write, no count and no exception.
        if (id != QMetaType::Short && id != QMetaType::Int) return;
        toStore = SettingValue::Integer(value.toInt());
        valueText = QString::number(toStore.number);
        break;
    }
    default:
        return;  // binary and other kinds are not kept by this store
    }
    if (!m_backend->Write(keyPathOf(m_classKey, m_sectionKey), m_valueKey, toStore)) {
        // Counted before the throw, so the failure shows in FailedWrites even when a caller
        // swallows the exception.
        ++m_failedWrites;
        throw RegistryError(RegistryError::WriteFailed, ErrorSource(), WriteFailureText(valueText));
    }
}
