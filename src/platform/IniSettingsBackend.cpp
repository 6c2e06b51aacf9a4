/*
 * Maps a key path to an INI file and a section, and answers reads and writes from a copy of that
 * file held in m_files. Read and Write both fetch the copy through loaded(), which calls load() at
 * first use or when the stamp on disk no longer matches. Write then changes the copy, saves the
 * whole document and takes a new stamp, in that order. The kind of a value is not stored: TextOf
 * drops it and ValueOf works it out again from the text.
 */
#include "platform/IniSettingsBackend.h"

#include "platform/SafeFile.h"
#include "platform/SetAsideName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Makes a file-name component safe: no separators, not "." or "..".
QString safeComponent(const QString& part)
{
    QString s = part;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    // A part that is empty or would step through folders gets an underscore in front: ".." becomes
    // "_..", and an empty part becomes "_".
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        s = QLatin1Char('_') + s;
    return s;
}

// FileFor takes parts 1 to 3 without a check of its own, so it relies on the size test here.
// "Software" has to match in letter case too.
bool isSoftwarePath(const QStringList& keyPath)
{
    return keyPath.size() >= 4 && keyPath.first() == QLatin1String("Software");
}

qint64 nanoseconds(const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// What is at the path now, a link followed.
IniSettingsBackend::Stamp stampOf(const QString& file)
{
    struct stat info {};
    // A failing stat gives the all-zero stamp, so a file that is missing and stays missing
    // compares equal and is not loaded again.
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

}  // namespace

IniSettingsBackend::IniSettingsBackend(const QString& configRoot, int recheckMs)
    : m_configRoot(configRoot), m_recheckMs(recheckMs)
{
}

QString IniSettingsBackend::FileFor(const QStringList& keyPath) const
{
    const QString root = m_configRoot.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : m_configRoot;
    QStringList parts;
    if (isSoftwarePath(keyPath)) {
        // Software, A, B, 2, Players gives root/A/B/2.ini; what follows the fourth part is left to
        // SectionFor.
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
    // Converting back keeps texts exact: "007" parses as 7, which prints as "7", so it stays a
    // text. A number beyond 32 bits fails in toInt and stays a text as well.
    if (ok && QString::number(n) == stored)
        return SettingValue::Integer(n);
    // The search for the second "%" starts two further on, so at least one character must lie
    // between: "%A%" matches, while "%%" and "100%" stay plain text.
    const qsizetype first = stored.indexOf(QLatin1Char('%'));
    if (first >= 0 && stored.indexOf(QLatin1Char('%'), first + 2) >= 0)
        return SettingValue::Expandable(stored);
    return SettingValue::Text(stored);
}

void IniSettingsBackend::setAside(const QString& file)
{
    const QString target = SetAsideName(file, [](const QString& name) { return QFileInfo::exists(name); });
    // A notice is made only when the rename worked, and one still waiting to be taken is not
    // overwritten.
    if (QFile::rename(file, target) && m_setAsideNotice.isEmpty())
        m_setAsideNotice = target;
}

void IniSettingsBackend::load(const QString& file, Loaded& into)
{
    // The stamp is taken first: a change made while the file is read is
    // seen at the next look.
    into = Loaded{};
    m_readFailure.clear();
    into.stamp = stampOf(file);
    into.lastLook.start();
    QByteArray bytes;
    const ReadProblem problem = ReadWholeFile(file, kMaxFileSize, bytes);
    std::optional<IniDocument> parsed;
    switch (problem) {
    case ReadProblem::None:
        parsed = IniDocument::Parse(bytes);
        if (parsed) {
            into.load = Load::Read;
            into.doc = std::move(*parsed);
            return;
        }
        break;
    case ReadProblem::Missing:
        into.load = Load::Missing;
        return;
    case ReadProblem::NotAFile:
    case ReadProblem::Unreadable:
        into.load = Load::Unreadable;
        into.problem = ReadProblemText(problem, file);
        m_readFailure = into.problem;
        return;
    case ReadProblem::TooLarge:
        break;
    }
    // Reached by a file that is too large and by one that was read but did not parse. The stamp is
    // taken again because the rename has changed what is at the path.
    setAside(file);
    into.load = Load::SetAside;
    into.stamp = stampOf(file);
}

// The reference points into m_files, where inserting another file may move the entries, so it must
// not be kept across a call for a different file.
IniSettingsBackend::Loaded& IniSettingsBackend::loaded(const QString& file, bool lookNow)
{
    auto it = m_files.find(file);
    if (it == m_files.end()) {
        it = m_files.insert(file, Loaded{});
        load(file, *it);
        return *it;
    }
    Loaded& known = *it;
    // Values the file could not take are not given up for what it holds.
    if (known.unsaved)
        return known;
    // With a recheck interval of 0 the elapsed time is never below it, so a read always goes on to
    // compare the stamps.
    if (!lookNow && known.lastLook.isValid() && known.lastLook.elapsed() < m_recheckMs)
        return known;
    if (stampOf(file) == known.stamp)
        known.lastLook.start();
    else
        load(file, known);
    return known;
}

QString IniSettingsBackend::TakeSetAsideNotice() { return std::exchange(m_setAsideNotice, QString()); }

SettingValue IniSettingsBackend::Read(const QStringList& keyPath, const QString& name)
{
    const Loaded& known = loaded(FileFor(keyPath), false);
    const std::optional<QString> stored = known.doc.Value(SectionFor(keyPath), name);
    return stored ? ValueOf(*stored) : SettingValue{};
}

bool IniSettingsBackend::Write(const QStringList& keyPath, const QString& name, const SettingValue& value)
{
    if (value.IsMissing())
        return false;
    const QString file = FileFor(keyPath);
    const QString section = SectionFor(keyPath);
    const QString text = TextOf(value);
    Loaded& known = loaded(file, true);
    // An absent key differs from an empty text here, so writing "" to a new key still reaches the
    // file. After a failed write the same value is tried again.
    if (known.load == Load::Read && !known.unsaved && known.doc.Value(section, name) == text)
        return true;  // the file holds it already
    known.doc.SetValue(section, name, text);
    // Set before the steps that can fail: on an early return it stays true, which makes loaded()
    // keep this copy and the next Write save it whole.
    known.unsaved = true;
    // A file that is there but cannot be read is not replaced by one that
    // holds only what this run wrote.
    if (known.load == Load::Unreadable) {
        m_writeFailure = known.problem + QStringLiteral(" It is left as it is.");
        return false;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_writeFailure = QStringLiteral("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QString why;
    if (!WriteWholeFile(file, known.doc.ToBytes(), &why)) {
        m_writeFailure = why;
        return false;
    }
    known.load = Load::Read;
    known.unsaved = false;
    // Taken after the file is replaced; with the old stamp the next look would take this write for
    // someone else's change and load the file again.
    known.stamp = stampOf(file);
    known.lastLook.start();
    m_writeFailure.clear();
    return true;
}
