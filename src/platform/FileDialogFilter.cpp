/*
 * Turns bar-separated filter text into Qt name filters and completes chosen paths. QtNameFilters
 * takes the text two parts at a time, with qtPatterns and withoutTrailingPatternList cleaning the
 * halves. QtSelectedFilter then picks from a finished list, while WithDefaultExtension works on
 * its own.
 */
#include "platform/FileDialogFilter.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString qtPatterns(const QString& classicPatterns)
{
    QStringList patterns;
    // "*.qv0; *.*;*.qv0" gives "*.qv0 *": blanks are trimmed, empty parts skipped and exact
    // repeats dropped.
    for (QString pattern : classicPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty())
            continue;
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return patterns.join(QLatin1Char(' '));
}

QString withoutTrailingPatternList(const QString& text)
{
    // Only the last bracketed group goes: "Games (old) (*.gam)" becomes "Games (old)".
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString shown = text;
    shown.remove(trailing);
    return shown.trimmed();
}

}  // namespace

QStringList QtNameFilters(const QString& classicFilter)
{
    QStringList filters;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        QString text = withoutTrailingPatternList(parts.at(i));
        if (text.isEmpty())
            text = patterns;
        filters.append(text + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

QString QtSelectedFilter(const QStringList& nameFilters, int filterIndex)
{
    if (nameFilters.isEmpty())
        return {};
    if (filterIndex < 1 || filterIndex > nameFilters.size())
        return nameFilters.first();
    return nameFilters.at(filterIndex - 1);
}

QString WithDefaultExtension(const QString& path, const QString& defaultExt)
{
    QString ext = defaultExt.trimmed();
    // Leading dots are stripped, so ".gam" does not lead to "name..gam".
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (path.isEmpty() || ext.isEmpty())
        return path;
    // Only the file name is searched for a dot: "/a.b/game" with "qv0" becomes "/a.b/game.qv0".
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + ext;
}
