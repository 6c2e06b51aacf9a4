#pragma once
// One setting of the catalogue: its section, key and default, read and
// written through Settings (reads never fail, nor do writes: see
// Settings.h).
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
