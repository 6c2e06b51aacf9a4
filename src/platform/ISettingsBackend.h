#pragma once
// Storage behind the settings store. A value is addressed by a key path (the
// components of the path below the hive, for example
// {"Software", "Varlen Technologies", "Quorrel 6.0", "6.0", "Options"}) and a
// value name. Blanks and punctuation in names count; whether letter case
// does is up to the store (the settings file ignores it).
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct SettingValue {
    enum class Kind {
        Missing,         // no such key or value
        Text,            // a plain string
        ExpandableText,  // a string holding "%...%", kept and read back as written
        Number           // a 32-bit number
    };
    Kind kind = Kind::Missing;
    QString text;       // Text and ExpandableText, unexpanded
    qint32 number = 0;  // Number

    static SettingValue Text(const QString& t) { return {Kind::Text, t, 0}; }
    static SettingValue Expandable(const QString& t) { return {Kind::ExpandableText, t, 0}; }
    static SettingValue Integer(qint32 n) { return {Kind::Number, QString(), n}; }
    bool IsMissing() const { return kind == Kind::Missing; }
    friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

class ISettingsBackend {
public:
    virtual ~ISettingsBackend() = default;

    // Never fails: a missing key, value or store gives Kind::Missing.
    virtual SettingValue Read(const QStringList& keyPath, const QString& name) = 0;

    // Creates the key with every missing key on its path and stores the value,
    // durably, before returning. False when the key cannot be created or
    // opened for writing; a store that can answer from memory still reads
    // the value back then, until the program ends.
    virtual bool Write(const QStringList& keyPath, const QString& name, const SettingValue& value) = 0;

    // Why the store could not be read, in a sentence naming the file;
    // empty when it was read or is not there yet.
    virtual QString ReadFailure() const { return QString(); }
    // Why the last write could not be kept, in a sentence naming the file;
    // empty when it was.
    virtual QString WriteFailure() const { return QString(); }

    // Where a store that could not be read was kept aside, once; empty when
    // nothing was set aside since the last call.
    virtual QString TakeSetAsideNotice() { return QString(); }
};
