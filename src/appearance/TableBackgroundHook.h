#pragma once
// The table's background as the appearance code hands it over: the main
// window installs the handler that shows it; the last background handed
// over is kept for whoever asks (tests, the screenshots).
#include "platform/TableBackground.h"

#include <functional>

void ShowTableBackground(const TableBackground& background);
void SetTableBackgroundHandler(std::function<void(const TableBackground&)> handler);
// The background last handed over; Cleared before the first.
const TableBackground& ShownTableBackground();
