/*
 * Gives a test a folder where writes run out of room, in one of two ways. EnterOwnMountNamespace
 * settles for the whole process whether a tmpfs may be mounted; without one, Fill lowers the
 * file-size limit of the process instead. Fill and Empty are a pair joined by m_full, so repeating
 * either changes nothing.
 */
#include "support/SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool g_ownNamespace = false;

const char* fillerName = "filler";

}  // namespace

void SmallDisk::EnterOwnMountNamespace()
{
    // unshare moves only the calling thread, so a thread started earlier would stay in the old
    // namespace.
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return;
    // Mounts made here stay here.
    g_ownNamespace = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

SmallDisk::SmallDisk()
{
    if (g_ownNamespace)
        m_mounted = ::mount("quorrel-small-disk", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            "size=256k,mode=0777")
                    == 0;
}

SmallDisk::~SmallDisk()
{
    // Puts back a lowered limit even when the test did not. The unmount must also come before
    // m_dir, destroyed after this body, removes the folder.
    Empty();
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallDisk::Fill()
{
    if (m_full) return true;
    if (!m_mounted) {
        if (::getrlimit(RLIMIT_FSIZE, &m_limit) != 0) return false;
        // By default this signal ends the process; ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit one = m_limit;
        // Only the soft limit drops, so Empty can raise it again without privileges.
        one.rlim_cur = 1;
        m_full = ::setrlimit(RLIMIT_FSIZE, &one) == 0;
        return m_full;
    }
    const int fd = ::open(QFile::encodeName(m_dir.filePath(fillerName)).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Large pieces first, then single bytes into the last page.
    static const char block[65536] = {};
    for (std::size_t piece : {sizeof block, std::size_t(1)})
        for (;;) {
            const ssize_t n = ::write(fd, block, piece);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
        }
    // Read before close, which may change errno. Another write error does not count as full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    m_full = full;
    return full;
}

void SmallDisk::Empty()
{
    if (!m_full) return;
    m_full = false;
    if (!m_mounted) {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        return;
    }
    QFile::remove(m_dir.filePath(fillerName));
}
