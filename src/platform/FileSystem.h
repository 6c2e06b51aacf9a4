#pragma once
// The real file-system service.
#include "platform/IFileSystem.h"
class cFileSystem : public IFileSystem {
};
