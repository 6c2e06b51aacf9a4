/*
 * Declares the IFileSystem implementation that works on the disk through Qt. It has no data
 * members, so nothing is cached and two calls with the same path can differ if the disk changes in
 * between.
 */
#pragma once
// The real file-system service.
#include "platform/IFileSystem.h"

// The const methods only query; the others change the disk and return false on failure.
class FileSystem : public IFileSystem {
public:
    bool FileExists(const QString& path) const override;
    bool FolderExists(const QString& path) const override;
    bool CreateFolder(const QString& path) override;
    QStringList ListFiles(const QString& folder, const QStringList& patterns = {}) const override;
    QStringList ListFolders(const QString& folder) const override;
    bool DeleteFile(const QString& path) override;
    bool DeleteFolder(const QString& path) override;
    bool Rename(const QString& from, const QString& to) override;
    bool Move(const QString& from, const QString& to) override;
    bool CopyFile(const QString& from, const QString& to) override;
    QDateTime CreationDate(const QString& path) const override;
    QDateTime LastAccessDate(const QString& path) const override;
    QDateTime LastModifiedDate(const QString& path) const override;
};
