#include "text/Names.h"

bool IsValidName(const QString& name)
{
    for (const char* c = ForbiddenNameCharacters; *c; ++c)
        if (name.contains(QLatin1Char(*c))) return false;
    return true;
}
