#include "platform/IniSettingsBackend.h"

#include "platform/IniDocument.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const char* const kBrokenSuffix = ".broken";

// Makes a file-name component safe: no separators, not "." or "..".
QString safeComponent(const QString& part)
{
    QString s = part;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        s = QLatin1Char('_') + s;
    return s;
}

bool isSoftwarePath(const QStringList& keyPath)
{
    return keyPath.size() >= 4 && keyPath.first() == QLatin1String("Software");
}

}  // namespace

IniSettingsBackend::IniSettingsBackend(const QString& configRoot) : m_configRoot(configRoot) {}

QString IniSettingsBackend::FileFor(const QStringList& keyPath) const
{
    const QString root = m_configRoot.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : m_configRoot;
    QStringList parts;
    if (isSoftwarePath(keyPath)) {
        parts << safeComponent(keyPath.at(1)) << safeComponent(keyPath.at(2))
              << safeComponent(keyPath.at(3)) + QStringLiteral(".ini");
    } else {
        for (const QString& p : keyPath) parts << safeComponent(p);
        parts << QStringLiteral("settings.ini");
    }
    return root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString IniSettingsBackend::SectionFor(const QStringList& keyPath)
{
    // The whole remaining path is one section, so that a section name
    // holding a backslash stays one section.
    return isSoftwarePath(keyPath) ? keyPath.mid(4).join(QLatin1Char('\\')) : QString();
}

QString IniSettingsBackend::TextOf(const SettingValue& value)
{
    return value.kind == SettingValue::Kind::Number ? QString::number(value.number) : value.text;
}

SettingValue IniSettingsBackend::ValueOf(const QString& stored)
{
    bool ok = false;
    const qint32 n = stored.toInt(&ok);
    if (ok && QString::number(n) == stored)
        return SettingValue::Integer(n);
    const qsizetype first = stored.indexOf(QLatin1Char('%'));
    if (first >= 0 && stored.indexOf(QLatin1Char('%'), first + 2) >= 0)
        return SettingValue::Expandable(stored);
    return SettingValue::Text(stored);
}

void IniSettingsBackend::setAside(const QString& file)
{
    QString target = file + QLatin1String(kBrokenSuffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file + QLatin1String(kBrokenSuffix) + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(file, target) && m_setAsideNotice.isEmpty())
        m_setAsideNotice = target;
}

IniSettingsBackend::Load IniSettingsBackend::load(const QString& file, IniDocument& doc)
{
    QByteArray bytes;
    switch (ReadWholeFile(file, kMaxFileSize, bytes)) {
    case ReadProblem::None: break;
    case ReadProblem::Missing: return Load::Missing;
    case ReadProblem::NotAFile:
    case ReadProblem::Unreadable: return Load::Unreadable;
    case ReadProblem::TooLarge:
        setAside(file);
        return Load::SetAside;
    }
    std::optional<IniDocument> parsed = IniDocument::Parse(bytes);
    if (!parsed) {
        setAside(file);
        return Load::SetAside;
    }
    doc = std::move(*parsed);
    return Load::Read;
}

QString IniSettingsBackend::TakeSetAsideNotice() { return std::exchange(m_setAsideNotice, QString()); }

SettingValue IniSettingsBackend::Read(const QStringList& keyPath, const QString& name)
{
    IniDocument doc;
    if (load(FileFor(keyPath), doc) != Load::Read)
        return {};
    const std::optional<QString> stored = doc.Value(SectionFor(keyPath), name);
    return stored ? ValueOf(*stored) : SettingValue{};
}

bool IniSettingsBackend::Write(const QStringList& keyPath, const QString& name, const SettingValue& value)
{
    if (value.IsMissing())
        return false;
    const QString file = FileFor(keyPath);
    IniDocument doc;
    // A file that is there but cannot be read is not replaced by one that
    // holds only this value.
    if (load(file, doc) == Load::Unreadable)
        return false;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    doc.SetValue(SectionFor(keyPath), name, TextOf(value));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.ToBytes();
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}
