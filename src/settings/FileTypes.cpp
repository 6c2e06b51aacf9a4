/*
 * Installs the program's MIME package, desktop entry and icons from built-in resources into the
 * user's data folder, and reads installed packages back to tell which type an extension has.
 * RegisterFileTypes drives the writing: it walks the table of targets, starts the database tools,
 * then has MakeDefaultApplication edit the user's default applications. The edit itself is a pure
 * text step in WithDefaultApplications, which takes the old content and returns the new, with file
 * reading and writing kept around it. Failed writes come back as false, and one failed file does
 * not hold up the others.
 */
#include "settings/FileTypes.h"

#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

// Stands outside the namespace because Q_INIT_RESOURCE must not be used inside one.
static void initFileTypeResources() { Q_INIT_RESOURCE(filetypes); }

namespace FileTypes {

namespace {

// Packages larger than this hold the desktop's own long lists, never ours.
constexpr qint64 kMaxPackageSize = 1024 * 1024;

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// Empty when the resource cannot be opened; writeFile refuses empty bytes, so such a failure does
// not replace an installed file with an empty one.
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
    // An empty resource name marks the desktop entry, whose text depends on where the program lies
    // and is built at registration.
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
    return !bytes.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) && WriteWholeFile(path, bytes);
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
        // A glob stands inside its mime-type element, so the type read last is the one the glob
        // belongs to. Broken XML ends the loop just as the end of the file does.
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob")
                 && xml.attributes().value(QLatin1String("pattern")).compare(wanted, Qt::CaseInsensitive) == 0)
            return type;
    }
    return QString();
}

// Starts the tool and does not wait for it; a missing tool or a failed start is not reported.
void refresh(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}

// "mimeapps.list" is a few lines; a larger file is not one we should edit.
constexpr qint64 kMaxMimeAppsSize = 1024 * 1024;
const QByteArray kDefaultsSection = "[Default Applications]";

bool isSectionLine(const QByteArray& line) { return line.trimmed().startsWith('['); }

// The type a line of a defaults section names, and whether it gives it an
// application; an empty type for a line that is no entry.
QByteArray entryType(const QByteArray& line, bool& hasApplication)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.trimmed().startsWith('#'))
        return QByteArray();
    // Semicolons only separate applications, so "a/b=;" counts as an entry without one, while
    // "a/b=x.desktop;" has one.
    QByteArray value = line.mid(eq + 1);
    value.replace(';', "");
    hasApplication = !value.trimmed().isEmpty();
    return line.left(eq).trimmed();
}

}  // namespace

QString AssociationOf(const QString& extension)
{
    // The user's own data folder comes first in this list, so its packages win over the system's;
    // within a folder the first match by file name wins.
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
    // This must follow the quoting step, so that the backslashes added there are doubled too: the
    // path /opt/a$b first becomes "/opt/a\$b" and then "/opt/a\\$b", quotes included.
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return arg;
}

QString DesktopEntry(const QString& programPath)
{
    QString entry = QString::fromUtf8(resource(QLatin1String(DesktopEntryName)));
    // The template's line must read exactly like this, line breaks included; otherwise nothing is
    // replaced and its own Exec line stays.
    entry.replace(QStringLiteral("\nExec=quorrel %f\n"),
                  QStringLiteral("\nExec=") + ExecArgument(programPath) + QStringLiteral(" %f\n"));
    return entry;
}

QByteArray WithDefaultApplications(const QByteArray& mimeApps, const QStringList& types,
                                   const QString& desktopEntry)
{
    const QByteArray newline = mimeApps.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    // Splitting a text that ends in a line break leaves an empty last piece; dropping it means
    // that an empty text has no lines at all.
    QList<QByteArray> lines = mimeApps.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last line
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    // The types with an application, the lines of those without one, and
    // where the first defaults section's last line lies (-1: no section).
    QSet<QByteArray> typesWithDefault;
    QHash<QByteArray, qsizetype> emptyEntries;
    qsizetype lastOfSection = -1;
    bool inDefaults = false;
    bool inFirstDefaults = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (isSectionLine(line)) {
            inDefaults = line.trimmed() == kDefaultsSection;
            // Later sections of the same name still count for finding defaults, but new entries go
            // into the first one only.
            inFirstDefaults = inDefaults && lastOfSection < 0;
            if (inFirstDefaults)
                lastOfSection = i;
            continue;
        }
        if (!inDefaults)
            continue;
        bool hasApplication = false;
        const QByteArray type = entryType(line, hasApplication);
        if (hasApplication)
            typesWithDefault.insert(type);
        else if (!type.isEmpty() && !emptyEntries.contains(type))
            emptyEntries.insert(type, i);
        // Blank lines do not move the mark, so new entries land before the gap that separates the
        // next section. With the header at 0, an entry at 1 and a blank at 2, the mark is 1 and
        // the first addition goes in at 2.
        if (inFirstDefaults && !line.trimmed().isEmpty())
            lastOfSection = i;
    }

    QList<QByteArray> added;
    bool changed = false;
    for (const QString& type : types) {
        const QByteArray key = type.toUtf8();
        if (typesWithDefault.contains(key))
            continue;
        const QByteArray entry = key + '=' + desktopEntry.toUtf8();
        changed = true;
        // Replacing in place happens before any insertion, while the recorded line positions still
        // hold.
        if (emptyEntries.contains(key))
            lines[emptyEntries.value(key)] = entry;  // an entry that names no application
        else
            added.append(entry);
    }
    // Returning the input itself keeps its bytes exact, which MakeDefaultApplication relies on to
    // skip the write.
    if (!changed)
        return mimeApps;

    if (!added.isEmpty() && lastOfSection >= 0) {
        for (qsizetype k = 0; k < added.size(); ++k)
            lines.insert(lastOfSection + 1 + k, added.at(k));
    } else if (!added.isEmpty()) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(kDefaultsSection);
        lines.append(added);
    }
    QByteArray text;
    // Each line gets an ending, including a last line that came without one.
    for (const QByteArray& line : lines)
        text += line + newline;
    return text;
}

bool MakeDefaultApplication()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return false;
    const QString path = folder + QLatin1Char('/') + QLatin1String(MimeAppsName);
    QByteArray old;
    const ReadProblem problem = ReadWholeFile(path, kMaxMimeAppsSize, old);
    // A missing file counts as empty text, so it is created with just the new section.
    if (problem != ReadProblem::None && problem != ReadProblem::Missing)
        return false;  // never replace what could not be read whole
    const QByteArray text = WithDefaultApplications(
        old, {QLatin1String(IncompleteType), QLatin1String(FinishedType)}, QLatin1String(DesktopEntryName));
    if (problem == ReadProblem::None && text == old)
        return true;
    return writeFile(path, text);
}

QStringList WrittenFiles()
{
    QStringList files;
    for (const Written& w : written())
        files.append(w.target);
    return files;
}

// Needs a QCoreApplication to exist, since the desktop entry takes the program's path from it.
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
    // The tools scan these folders, so they are started after the files are written.
    refresh("update-mime-database", home + QStringLiteral("/mime"));
    refresh("update-desktop-database", home + QStringLiteral("/applications"));
    // The call stands before ok, so the defaults are set even when a file above could not be
    // written.
    return MakeDefaultApplication() && ok;
}

}  // namespace FileTypes
