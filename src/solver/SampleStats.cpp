/*
 * Turns a sample of solved deals into report lines: each verdict is counted, its count becomes a
 * share with an interval, and the timings and peak memory follow. SampleReport draws on the other
 * functions, which keep no state between calls. An empty sample gives zero shares and times.
 */
#include "solver/SampleStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace solver {

Share ShareOf(std::size_t hits, std::size_t total)
{
    // With no deals all three figures stay 0, and the divisions by n below are avoided.
    if (total == 0) return {};
    const double n = double(total);
    const double p = double(hits) / n;
    constexpr double z = 1.96;
    // The centre is pulled towards one half, so the interval keeps a width even at the ends: 0 of
    // 100 gives 0 to about 0.037, where p alone would show no spread.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double MedianSeconds(std::vector<SampleEntry> entries)
{
    if (entries.empty()) return 0;
    const auto mid = entries.begin() + long(entries.size() / 2);
    // Puts only the middle entry in its sorted place, reordering the function's own copy; of four
    // entries it is the third smallest, not a mean of two.
    std::nth_element(entries.begin(), mid, entries.end(),
                     [](const SampleEntry& a, const SampleEntry& b) { return a.seconds < b.seconds; });
    return mid->seconds;
}

double SlowestSeconds(const std::vector<SampleEntry>& entries)
{
    double slowest = 0;
    for (const SampleEntry& e : entries) slowest = std::max(slowest, e.seconds);
    return slowest;
}

std::size_t PeakMemoryBytes()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return std::size_t(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

QStringList SampleReport(const std::vector<SampleEntry>& entries, double limitSeconds)
{
    const auto count = [&](Verdict v) {
        return std::size_t(std::count_if(entries.begin(), entries.end(),
                                         [&](const SampleEntry& e) { return e.verdict == v; }));
    };
    const auto line = [&](const char* name, Verdict v) {
        const std::size_t hits = count(v);
        const Share s = ShareOf(hits, entries.size());
        return QStringLiteral("%1 %2 of %3: %4% (95%: %5-%6%)")
            .arg(QLatin1String(name)).arg(hits).arg(entries.size())
            .arg(s.value * 100, 0, 'f', 2).arg(s.low * 100, 0, 'f', 2).arg(s.high * 100, 0, 'f', 2);
    };
    return {line("winnable", Verdict::Winnable), line("not winnable", Verdict::NotWinnable),
            line("unknown", Verdict::Unknown),
            QStringLiteral("limit %1 s of processor time per deal").arg(limitSeconds),
            QStringLiteral("median %1 ms, slowest %2 ms")
                .arg(MedianSeconds(entries) * 1000, 0, 'f', 2)
                .arg(SlowestSeconds(entries) * 1000, 0, 'f', 1),
            QStringLiteral("peak memory %1 MB").arg(double(PeakMemoryBytes()) / (1 << 20), 0, 'f', 1)};
}

}  // namespace solver
