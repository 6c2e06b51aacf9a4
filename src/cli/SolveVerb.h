#pragma once
// quorrel-cli solve NAME NUMBER [--limit SECONDS] [--save FILE]
// quorrel-cli solve NAME --sample COUNT [--from NUMBER] [--jobs N] [--limit SECONDS]
// Whether a deal can be won, with autoplay as the player has it set, within
// a limit of processor time per deal (1 s for one deal, 0.1 s for each deal
// of a sample, unless --limit says otherwise). One deal: prints "winnable in N moves", "not winnable" or "unknown" and exits
// 0, 1 or 3 (2 for bad arguments or an unknown game, 4 when the answer or
// the --save file could not be written); --save writes the winning line as
// a finished game file. A sample: solves COUNT deals from
// NUMBER (default 1) on N threads (default: every core), with progress on
// standard error, and prints the shares with their 95% intervals, the
// median and slowest time, the peak memory, and the time the sample took
// on the clock and in processor time.
#include <QStringList>

int RunSolveVerb(const QStringList& args);
