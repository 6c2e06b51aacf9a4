/*
 * Supplies three table settings as constants, whatever was called before.
 */
#include "engine/PlaySettings.h"

namespace PlaySettings {

int AutoPlay() { return 1; }
int RangeIndex() { return 6; }
int DeckIndex() { return 7; }

}  // namespace PlaySettings
