#include "settings/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

static void initFileTypeResources() { Q_INIT_RESOURCE(filetypes); }

namespace FileTypes {

namespace {

// Packages larger than this hold the desktop's own long lists, never ours.
constexpr qint64 kMaxPackageSize = 1024 * 1024;

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QByteArray resource(const QString& name)
{
    initFileTypeResources();
    QFile file(QStringLiteral(":/filetypes/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Target below the data folder, and the resource it is made from.
struct Written {
    QString target;
    QString resource;
};

const QList<Written>& written()
{
    static const QList<Written> files = {
        {QStringLiteral("mime/packages/") + QLatin1String(PackageName), QLatin1String(PackageName)},
        {QStringLiteral("applications/") + QLatin1String(DesktopEntryName), QString()},
        {QStringLiteral("icons/hicolor/scalable/apps/quorrel.svg"), QStringLiteral("quorrel.svg")},
        {QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-quorrel-finished-game.svg"),
         QStringLiteral("application-x-quorrel-finished-game.svg")},
        {QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-quorrel-incomplete-game.svg"),
         QStringLiteral("application-x-quorrel-incomplete-game.svg")},
    };
    return files;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// The type a package file gives to "*<extension>"; empty when none.
QString typeInPackage(const QString& path, const QString& extension)
{
    QFile file(path);
    if (file.size() > kMaxPackageSize || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString wanted = QLatin1Char('*') + extension;
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob")
                 && xml.attributes().value(QLatin1String("pattern")).compare(wanted, Qt::CaseInsensitive) == 0)
            return type;
    }
    return QString();
}

void refresh(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}

}  // namespace

QString AssociationOf(const QString& extension)
{
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& root : roots) {
        const QDir packages(root + QStringLiteral("/mime/packages"));
        for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
            const QString type = typeInPackage(packages.filePath(name), extension);
            if (!type.isEmpty())
                return type;
        }
    }
    return QString();
}

QString ExecArgument(const QString& programPath)
{
    // Quoted when it holds anything but plain path characters; inside the
    // quotes ", `, $ and \ take a backslash, then the value's own escaping
    // doubles every backslash, and % is doubled for the field codes.
    static const QString plain = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,@");
    bool quote = programPath.isEmpty();
    for (QChar c : programPath)
        quote = quote || !plain.contains(c);
    QString arg;
    for (QChar c : programPath) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            arg += QLatin1Char('\\');
        arg += c;
    }
    if (quote)
        arg = QLatin1Char('"') + arg + QLatin1Char('"');
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return arg;
}

QString DesktopEntry(const QString& programPath)
{
    QString entry = QString::fromUtf8(resource(QLatin1String(DesktopEntryName)));
    entry.replace(QStringLiteral("\nExec=quorrel %f\n"),
                  QStringLiteral("\nExec=") + ExecArgument(programPath) + QStringLiteral(" %f\n"));
    return entry;
}

QStringList WrittenFiles()
{
    QStringList files;
    for (const Written& w : written())
        files.append(w.target);
    return files;
}

bool RegisterFileTypes()
{
    const QString home = dataHome();
    if (home.isEmpty())
        return false;
    bool ok = true;
    for (const Written& w : written()) {
        const QByteArray bytes = w.resource.isEmpty()
            ? DesktopEntry(QCoreApplication::applicationFilePath()).toUtf8()
            : resource(w.resource);
        // A failed write does not stop the writes after it.
        ok = writeFile(home + QLatin1Char('/') + w.target, bytes) && ok;
    }
    refresh("update-mime-database", home + QStringLiteral("/mime"));
    refresh("update-desktop-database", home + QStringLiteral("/applications"));
    return ok;
}

}  // namespace FileTypes
