#pragma once
// The figures of a sample of solved deals: the share of each answer with its
// 95% interval, the median and slowest time, and the process's peak memory.
#include "solver/Solver.h"

#include <QStringList>
#include <vector>

namespace solver {

struct SampleEntry {
    Verdict verdict = Verdict::Unknown;
    double seconds = 0;
};

struct Share {
    double value = 0;  // 0..1
    double low = 0;    // 95% interval (Wilson)
    double high = 0;
};

Share ShareOf(std::size_t hits, std::size_t total);
double MedianSeconds(std::vector<SampleEntry> entries);
double SlowestSeconds(const std::vector<SampleEntry>& entries);
// The largest resident memory of this process so far, in bytes.
std::size_t PeakMemoryBytes();

// "winnable 91.23% (90.6-91.8%)", ... one line per figure.
QStringList SampleReport(const std::vector<SampleEntry>& entries, double limitSeconds);

}  // namespace solver
