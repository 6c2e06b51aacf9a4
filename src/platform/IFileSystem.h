#pragma once
// The file-system service: existence tests, folders, listings, deletion,
// renaming and file dates. Paths are absolute or relative to the current
// folder; names in listings are bare file or folder names.
#include <QDateTime>
#include <QString>
#include <QStringList>

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool FileExists(const QString& path) const = 0;    // a file, not a folder
    virtual bool FolderExists(const QString& path) const = 0;  // a folder, not a file

    // Creates the folder and every missing parent. True when the folder exists afterwards.
    virtual bool CreateFolder(const QString& path) = 0;

    // Names of the files (or sub-folders) of a folder, hidden ones included,
    // in a stable order: letter case ignored first, then exact. patterns are
    // wildcards such as "*.gam", matched without regard to case; none: all.
    // A missing folder lists nothing.
    virtual QStringList ListFiles(const QString& folder, const QStringList& patterns = {}) const = 0;
    virtual QStringList ListFolders(const QString& folder) const = 0;

    virtual bool DeleteFile(const QString& path) = 0;
    // Deletes the folder with everything in it.
    virtual bool DeleteFolder(const QString& path) = 0;
    // Renames or moves a file or folder; refuses to replace an existing target.
    virtual bool Rename(const QString& from, const QString& to) = 0;
    virtual bool Move(const QString& from, const QString& to) = 0;
    // Copies a file; an existing target is replaced.
    virtual bool CopyFile(const QString& from, const QString& to) = 0;

    // Dates of a file or folder; invalid when it does not exist. Where the
    // file system keeps no creation date the earliest known date stands in.
    virtual QDateTime CreationDate(const QString& path) const = 0;
    virtual QDateTime LastAccessDate(const QString& path) const = 0;
    virtual QDateTime LastModifiedDate(const QString& path) const = 0;
};

// Joins a folder and a name with one separator.
QString JoinPath(const QString& folder, const QString& name);
