#pragma once
// The score store: per-player score files, rankings, totals and the report.
class cScore {
public:
    cScore() = default;
};
