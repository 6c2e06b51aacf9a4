/*
 * Builds a free name and renames nothing; if "a.ini.broken" is taken, the next try is
 * "a.ini.broken-2".
 */
#include "platform/SetAsideName.h"

QString SetAsideName(const QString& path, const std::function<bool(const QString&)>& exists)
{
    const QString broken = path + QStringLiteral(".broken");
    QString target = broken;
    for (int n = 2; exists(target); ++n) target = broken + QLatin1Char('-') + QString::number(n);
    return target;
}
