#pragma once
// A small file system to fill up. Where the test may mount one (as root, in
// a mount namespace of its own) it is a tmpfs of a few pages, filled by a
// file that takes every free byte; elsewhere it is a plain folder, and
// "full" is a file-size limit of one byte (SIGXFSZ ignored), which the
// programs the test starts inherit as well.
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

class SmallDisk {
public:
    // Call first thing in main(), while the program has one thread.
    static void EnterOwnMountNamespace();

    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString Folder() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    // True for a real (tmpfs) file system, false for the size limit.
    bool IsMounted() const { return m_mounted; }
    // From now on a write that needs a byte more than the file system has
    // fails. A file on the tmpfs keeps the free end of its last page, so a
    // file to append to on a full disk should end on a page boundary.
    bool Fill();
    void Empty();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_full = false;
    rlimit m_limit {};
};
