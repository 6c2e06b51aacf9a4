#pragma once
// The settings store: one value at a time, addressed by a hive, a key path
// and a value name. A reader sets ClassKey, SectionKey, ValueKey and
// ValueType and then reads Value; a writer sets the same four and then calls
// SetValue. The store keeps nothing itself: every read goes to the backend
// (which answers from memory).
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

class ISettingsBackend;

class SettingsStore {
public:
    // Hives.
    static constexpr quint32 HKeyClassesRoot = 0x80000000u;
    static constexpr quint32 HKeyLocalMachine = 0x80000002u;

    // Value types.
    static constexpr qint32 TypeString = 1;
    static constexpr qint32 TypeExpandString = 2;
    static constexpr qint32 TypeBinary = 3;
    static constexpr qint32 TypeNumber = 4;
    static constexpr qint32 TypeNumberBigEndian = 5;
    static constexpr qint32 TypeMultiString = 7;

    // A null backend means the per-user INI file.
    explicit SettingsStore(ISettingsBackend* backend = nullptr);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    quint32 ClassKey() const { return m_classKey; }
    void SetClassKey(quint32 hive) { m_classKey = hive; }
    // Path of the key below the hive, components separated by backslashes.
    QString SectionKey() const { return m_sectionKey; }
    void SetSectionKey(const QString& path) { m_sectionKey = path; }
    QString ValueKey() const { return m_valueKey; }
    void SetValueKey(const QString& name) { m_valueKey = name; }
    qint32 ValueType() const { return m_valueType; }
    void SetValueType(qint32 type) { m_valueType = type; }

    // The stored value: a QString (an expandable string comes back as it
    // was stored: nothing in a value is taken from the environment, so that
    // a player named "%HOME%" keeps that name), an int for a number, or an
    // invalid QVariant (Empty) when the key or the value is missing. Sets
    // ValueType to the stored type.
    QVariant Value();

    // Stores the value by ValueType: 1 or 2 store its text (as an expandable
    // string when it holds "%...%"), 4 or 5 store a 16- or 32-bit integer
    // and silently ignore anything else; other types store nothing.
    // Throws RegistryError 26001 when the key cannot be created or written.
    void SetValue(const QVariant& value);
    // How many writes failed since the store was made.
    int FailedWrites() const { return m_failedWrites; }

    ISettingsBackend& Backend() { return *m_backend; }

    // Helpers of the string kinds.
    // True when the text has a "%" and a second "%" starting at least two
    // characters after the first.
    static bool IsExpandable(const QString& text);

    // The description of a failed write, and the error's source text.
    QString WriteFailureText(const QString& valueText) const;
    static QString ErrorSource();

private:
    std::unique_ptr<ISettingsBackend> m_own;
    ISettingsBackend* m_backend = nullptr;
    quint32 m_classKey = HKeyLocalMachine;
    QString m_sectionKey;
    QString m_valueKey;
    qint32 m_valueType = TypeString;
    int m_failedWrites = 0;
};
