/*
 * Hands the folder over first and switches afterwards, because a thread whose file-system user is
 * no longer root may not change owners.
 */
#include "support/OrdinaryUser.h"

#include <QDirIterator>
#include <QFile>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

void handOver(const QString& path)
{
    // lchown changes a link itself, so files outside the folder that a link points to keep their
    // owner.
    if (::lchown(QFile::encodeName(path).constData(), kNobody, kNoGroup) != 0)
        qWarning("%s could not be handed to nobody", qPrintable(path));
}

}  // namespace

OrdinaryUser::OrdinaryUser(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    handOver(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        handOver(it.next());
    ::setfsgid(kNoGroup);
    ::setfsuid(kNobody);
    // Tells the destructor to switch back to root.
    m_switched = true;
}

OrdinaryUser::~OrdinaryUser()
{
    if (!m_switched)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}
