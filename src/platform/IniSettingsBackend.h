#pragma once
// The per-user settings file, a plain INI file (see IniDocument.h).
//
// A key path "Software\<maker>\<product>\<version>\<section>" lives in the
// file <config>/<maker>/<product>/<version>.ini, one INI section per
// section name, one "key=value" line per value. Key paths of any other
// shape go to <config>/<first>/<second>.../settings.ini, section "[]".
//
// Numbers are written as plain decimal numbers and texts as they are; the
// kind of a value is told from its text when it is read: a whole number in
// its plain decimal form reads as a number, a text with "%...%" as an
// expandable text, anything else as plain text. Every read looks at the
// file again, so values written by another instance are seen; every write
// rewrites the whole file through a temporary file, so the file on disk is
// always complete.
//
// A file that is not a settings file (see IniDocument::Parse), or one far
// too large to be one, is renamed aside with the suffix ".broken" (and a
// number when that name is taken) and reads as empty; it is never
// overwritten. TakeSetAsideNotice tells about it once.
#include "platform/ISettingsBackend.h"

class IniDocument;

class IniSettingsBackend : public ISettingsBackend {
public:
    // A larger file is not taken for a settings file.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    // configRoot empty: the user's configuration folder
    // (QStandardPaths::GenericConfigLocation), looked up at every access.
    explicit IniSettingsBackend(const QString& configRoot = QString());

    SettingValue Read(const QStringList& keyPath, const QString& name) override;
    bool Write(const QStringList& keyPath, const QString& name, const SettingValue& value) override;
    QString TakeSetAsideNotice() override;

    // Where a key path is kept: the INI file and the section inside it.
    QString FileFor(const QStringList& keyPath) const;
    static QString SectionFor(const QStringList& keyPath);

    // The stored text of a value, and the value a stored text reads as.
    static QString TextOf(const SettingValue& value);
    static SettingValue ValueOf(const QString& stored);

private:
    enum class Load { Missing, Read, Unreadable, SetAside };
    Load load(const QString& file, IniDocument& doc);
    void setAside(const QString& file);

    QString m_configRoot;
    QString m_setAsideNotice;
};
