#include "mainwindow/mAutoSave.h"

namespace mAutoSave {

// The writer comes with the automatic-save folder and its manager.
void SaveIncomplete() {}

}  // namespace mAutoSave
