/*
 * Ends the process with SIGKILL at a chosen step, so no destructors or exit handlers run.
 */
#include "platform/StepKill.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <unistd.h>

void StepKill(const char* step)
{
    // Read once, at the first call; later changes to the variable have no effect.
    static const QByteArray wanted = qgetenv("QUORREL_KILL_AT");
    if (wanted.isEmpty() || wanted != step) return;
    ::kill(::getpid(), SIGKILL);
    ::_exit(137);
}
