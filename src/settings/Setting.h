#pragma once
// One setting of the catalogue: its section, key and default. Every read
// goes to the store (nothing is cached); a write that fails throws
// RegistryError.
#include <QString>
#include <QtGlobal>

struct IntSetting {
    const char* section;
    const char* key;
    qint16 defaultValue;

    qint16 Get() const;
    void Save(qint16 value) const;
};

struct TextSetting {
    const char* section;
    const char* key;
    const char* defaultValue;  // "" for an empty default

    QString Get() const;
    void Save(const QString& value) const;
};
