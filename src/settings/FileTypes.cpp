#include "settings/FileTypes.h"

namespace FileTypes {

// The desktop registration comes with the options.
QString AssociationOf(const QString&) { return QString(); }
void RegisterFileTypes() {}

}  // namespace FileTypes
