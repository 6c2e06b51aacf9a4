#pragma once
// The per-user settings file: an INI file read and written through QSettings.
//
// A key path "Software\<maker>\<product>\<version>\<section>" lives in the
// file <config>/<maker>/<product>/<version>.ini, one INI group per section.
// Key paths of any other shape go to <config>/<first>/<second>.../settings.ini.
// Group and value names are encoded so that letter case, slashes,
// backslashes and names QSettings treats specially survive exactly; the
// stored text also records the value kind (plain text, expandable text or
// number).
#include "platform/ISettingsBackend.h"

class IniSettingsBackend : public ISettingsBackend {
public:
    // configRoot empty: the user's configuration folder
    // (QStandardPaths::GenericConfigLocation), looked up at every access.
    explicit IniSettingsBackend(const QString& configRoot = QString());

    SettingValue Read(const QStringList& keyPath, const QString& name) override;
    bool Write(const QStringList& keyPath, const QString& name, const SettingValue& value) override;

    // Where a key path is kept: the INI file and the group inside it.
    QString FileFor(const QStringList& keyPath) const;
    static QString GroupFor(const QStringList& keyPath);

    // The reversible encoding of a group or value name: [a-z0-9] stay as
    // they are, an upper-case letter becomes '-' and its lower-case form, a
    // blank '_', anything else '.' and four hex digits of its UTF-16 unit.
    static QString EncodeName(const QString& name);
    static QString DecodeName(const QString& encoded);

    // The stored form of a value ("t:" plain text, "x:" expandable text,
    // "n:" number) and back; an unreadable stored form reads as missing.
    static QString EncodeValue(const SettingValue& value);
    static SettingValue DecodeValue(const QString& stored);

private:
    QString m_configRoot;
};
