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
// expandable text (kept as written), anything else as plain text.
//
// Each file is read once, at its first use, and kept in memory; reads are
// answered from there. Every write changes the copy in memory and then
// replaces the whole file atomically (SafeFile.h), so the file on disk is
// always complete. A file changed by someone else (another instance, a
// person with an editor) is read again when its identity, size or times
// have changed: looked at (a stat, not a read) before each write, and
// before a read when the last look is older than the recheck interval.
//
// A file that is not a settings file (see IniDocument::Parse), or one far
// too large to be one, is renamed aside with the suffix ".broken" (and a
// number when that name is taken) and reads as empty; it is never
// overwritten. TakeSetAsideNotice tells about it once.
//
// A file that is there but cannot be read (no permission, a pipe, a
// device, a folder) reads as empty and is never replaced: writes to it
// fail. A write that fails (that, or a folder that cannot be written, a
// full disk) still holds in memory, so the program goes on with the value.
// ReadFailure and WriteFailure say why, in a sentence naming the file.
#include "platform/ISettingsBackend.h"
#include "platform/IniDocument.h"

#include <QElapsedTimer>
#include <QHash>

class IniSettingsBackend : public ISettingsBackend {
public:
    // A larger file is not taken for a settings file.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
    // How old the last look at a file may be before a read looks again.
    static constexpr int kRecheckMs = 2000;

    // configRoot empty: the user's configuration folder
    // (QStandardPaths::GenericConfigLocation), looked up at every access.
    // recheckMs 0: every read looks whether the file has changed.
    explicit IniSettingsBackend(const QString& configRoot = QString(), int recheckMs = kRecheckMs);

    SettingValue Read(const QStringList& keyPath, const QString& name) override;
    bool Write(const QStringList& keyPath, const QString& name, const SettingValue& value) override;
    QString TakeSetAsideNotice() override;
    QString ReadFailure() const override { return m_readFailure; }
    QString WriteFailure() const override { return m_writeFailure; }

    // Where a key path is kept: the INI file and the section inside it.
    QString FileFor(const QStringList& keyPath) const;
    static QString SectionFor(const QStringList& keyPath);

    // The stored text of a value, and the value a stored text reads as.
    static QString TextOf(const SettingValue& value);
    static SettingValue ValueOf(const QString& stored);

    // What identifies one version of a file on disk; all zero when there
    // is nothing at the path.
    struct Stamp {
        quint64 device = 0, inode = 0;
        qint64 size = 0, modifiedNs = 0, changedNs = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

private:
    enum class Load { Missing, Read, Unreadable, SetAside };
    struct Loaded {
        Load load = Load::Missing;
        IniDocument doc;
        Stamp stamp;             // of the file the document was read from or written to
        QElapsedTimer lastLook;  // when the stamp was last compared with the file
        bool unsaved = false;    // the document holds values the file does not
        QString problem;         // why the file could not be read
    };
    Loaded& loaded(const QString& file, bool lookNow);
    void load(const QString& file, Loaded& into);
    void setAside(const QString& file);

    QString m_configRoot;
    int m_recheckMs;
    QHash<QString, Loaded> m_files;
    QString m_setAsideNotice;
    QString m_readFailure;
    QString m_writeFailure;
};
