#include "settings/mReg.h"

namespace mReg {

// The desktop registration comes with the options.
QString AssociationOf(const QString&) { return QString(); }
void RegisterFileTypes() {}

}  // namespace mReg
