/*
 * Points the home and XDG variables of this process into a temporary folder and lays out empty
 * standard folders there. It has to be made before the application object, which picks its
 * platform from the environment.
 */
#include "support/TestHome.h"

#include <QDir>

TestHome::TestHome()
{
    const QString home = m_dir.path();
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home + "/.local/state").toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Wipe();
}

void TestHome::Wipe()
{
    QDir dir(m_dir.path());
    // Without the Hidden flag the dot folders, where settings and data lie, would survive.
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFileInfo info(dir.filePath(entry));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
    for (const char* sub : {".config", ".local/share", ".cache", "Documents"})
        dir.mkpath(sub);
}
