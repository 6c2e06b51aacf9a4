/*
 * Checks names by two separate rules: one refuses nine fixed characters, the other refuses what
 * cannot stand as one file name, so "a:b" fails the first but passes the second unchanged.
 */
#include "text/Names.h"

bool IsValidName(const QString& name)
{
    for (const char* c = ForbiddenNameCharacters; *c; ++c)
        if (name.contains(QLatin1Char(*c))) return false;
    return true;
}

QString FileNameOf(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return QString();
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return QString();
    }
    return name;
}

bool IsPlainName(const QString& name) { return !FileNameOf(name).isEmpty(); }
