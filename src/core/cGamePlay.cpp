#include "core/cGamePlay.h"

// Games are opened and ended by the session, which comes with the playable
// table.
void cGamePlay::PlayFile(const QString&, bool) {}
void cGamePlay::Unload() {}
