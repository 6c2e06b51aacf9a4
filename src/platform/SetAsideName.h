#pragma once
// Where a damaged file is set aside, beside itself, so that it is neither
// read again at every start nor lost: its own name with ".broken", then
// "-2", "-3" and so on after that while `exists` says the name is taken.
#include <QString>

#include <functional>

QString SetAsideName(const QString& path, const std::function<bool(const QString&)>& exists);
