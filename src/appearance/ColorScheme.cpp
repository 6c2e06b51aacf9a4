/*
 * Turns a scheme file into six checked colour parts and back. Read takes a file whole or not at
 * all, so a caller does not get a half-filled scheme, and Write prints the six numbers in the
 * order Read expects. Names and PathOf share the scheme folder, so a listed name can be turned
 * into a path.
 */
#include "appearance/ColorScheme.h"

#include "core/App.h"
#include "text/Names.h"
#include "core/GameCatalogue.h"
#include "text/TextForms.h"
#include "platform/IFileSystem.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QRegularExpression>

namespace colorschemes {

std::optional<ColorScheme> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return std::nullopt;
    const QString text = DecodeFileText(file.read(kMaxFileSize));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // Blanks at the start or the line end would leave empty pieces; they are dropped so that "0,
    // 128, 0, 128, 0, 0" with a line break still counts as six.
    const QStringList items = text.split(separators, Qt::SkipEmptyParts);
    if (items.size() != 6)
        return std::nullopt;
    ColorScheme scheme;
    for (int i = 0; i < 6; ++i) {
        qint32 v = 0;
        if (!ParseInt32(items.at(i), v) || v < 0 || v > 255)
            return std::nullopt;
        scheme.values[std::size_t(i)] = v;
    }
    return scheme;
}

bool Write(const QString& path, const ColorScheme& scheme)
{
    const QList<qint64> numbers(scheme.values.begin(), scheme.values.end());
    return WriteWholeFile(path, PrintZoneLine(numbers).toLatin1());
}

QStringList Names() { return app::fileSystem().ListFiles(app::catalogue().SchemeFolder()); }

QString PathOf(const QString& name)
{
    const QString fileName = FileNameOf(name);
    // When no file name can be formed the path is empty, so the folder is not passed off as a
    // scheme file.
    return fileName.isEmpty() ? QString() : JoinPath(app::catalogue().SchemeFolder(), fileName);
}

}  // namespace colorschemes
