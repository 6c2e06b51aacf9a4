/*
 * Carries out file operations through Qt and reports failure as false, an empty list or an invalid
 * date. Both listing methods go through entries, which filters by kind and sorts. Move tries
 * Rename first and falls back on copyWhole, the same routine CopyFile uses. Empty paths are turned
 * away early, because Qt would take some of them for the current folder.
 */
#include "platform/FileSystem.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

namespace {

void sortStable(QStringList& names)
{
    // The exact comparison breaks ties between names that differ only in case, so "A.gam" and
    // "a.gam" come out in the same order on each run.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

QStringList entries(const QString& folder, QDir::Filters kind)
{
    // QDir treats an empty path as the current folder, so without this test an empty name would
    // list that folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    QDir dir(folder);
    QStringList names = dir.entryList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
    sortStable(names);
    return names;
}

bool matchesAny(const QString& name, const QList<QRegularExpression>& patterns)
{
    for (const QRegularExpression& re : patterns)
        if (re.match(name).hasMatch()) return true;
    return false;
}

// Copies a regular file through the atomic write: the target ends up whole,
// with the usual mode, or is left as it was.
bool copyWhole(const QString& from, const QString& to)
{
    SafeReader reader;
    if (reader.Open(from, std::numeric_limits<qint64>::max()) != ReadProblem::None) return false;
    SafeWriter writer(to);
    if (!writer.Open()) return false;
    QFile& in = reader.File();
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        // A negative count is a read error and zero is the end of the file. Errors and short
        // writes return before Commit, so a partial copy is never committed.
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (writer.Device().write(block.constData(), n) != n) return false;
    }
    return writer.Commit();
}

}  // namespace

bool FileSystem::FileExists(const QString& path) const
{
    if (path.isEmpty()) return false;
    QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FileSystem::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileSystem::CreateFolder(const QString& path)
{
    if (path.isEmpty()) return false;
    if (FolderExists(path)) return true;
    // The second check makes the result depend on what is on disk, not on the answer of mkpath
    // alone.
    return QDir().mkpath(path) && FolderExists(path);
}

QStringList FileSystem::ListFiles(const QString& folder, const QStringList& patterns) const
{
    QStringList names = entries(folder, QDir::Files);
    if (patterns.isEmpty()) return names;
    QList<QRegularExpression> res;
    // The converted wildcard is anchored at both ends, so "*.gam" does not accept "x.gam.bak".
    for (const QString& p : patterns)
        res.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                      QRegularExpression::CaseInsensitiveOption));
    QStringList kept;
    // Walking the names, not the patterns, keeps the sorted order and lists a name once even when
    // several patterns match it.
    for (const QString& n : names)
        if (matchesAny(n, res)) kept.append(n);
    return kept;
}

QStringList FileSystem::ListFolders(const QString& folder) const
{
    return entries(folder, QDir::Dirs);
}

bool FileSystem::DeleteFile(const QString& path)
{
    return FileExists(path) && QFile::remove(path);
}

bool FileSystem::DeleteFolder(const QString& path)
{
    // FolderExists also rejects an empty path, which QDir would take for the current folder and
    // delete with all its contents.
    return FolderExists(path) && QDir(path).removeRecursively();
}

bool FileSystem::Rename(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo::exists(from) || QFileInfo::exists(to))
        return false;
    return QDir().rename(from, to);
}

bool FileSystem::Move(const QString& from, const QString& to)
{
    if (Rename(from, to)) return true;
    // Across file systems: copy, then remove the original.
    if (!FileExists(from) || QFileInfo::exists(to)) return false;
    if (!copyWhole(from, to)) return false;
    // If the original cannot be removed, the copy is taken away again so that the file does not
    // end up in both places. The target did not exist before, so nothing older is lost.
    if (!QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

bool FileSystem::CopyFile(const QString& from, const QString& to)
{
    if (!FileExists(from) || from == to) return false;
    return copyWhole(from, to);
}

QDateTime FileSystem::CreationDate(const QString& path) const
{
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return {};
    QDateTime born = info.birthTime();
    if (born.isValid()) return born;
    const QDateTime changed = info.metadataChangeTime();
    const QDateTime modified = info.lastModified();
    // A file modified on 1 May whose metadata changed on 3 June gives 1 May, the earlier of the
    // two.
    if (changed.isValid() && modified.isValid()) return std::min(changed, modified);
    return modified.isValid() ? modified : changed;
}

QDateTime FileSystem::LastAccessDate(const QString& path) const
{
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return {};
    QDateTime read = info.lastRead();
    return read.isValid() ? read : info.lastModified();
}

QDateTime FileSystem::LastModifiedDate(const QString& path) const
{
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return {};
    return info.lastModified();
}
