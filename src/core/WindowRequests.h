#pragma once
// What the game asks of its windows, announced as signals: the table's
// background, the background-change timer, the rules window, the replay
// timers and the toolbar's buttons. The main window (and the rules window)
// connect; with no window connected a request simply goes unanswered.
#include "platform/TableBackground.h"

#include <QHash>
#include <QObject>
#include <QString>

// Which replay timer runs.
enum class ReplayDirection { None, Forward, Back };

class WindowRequests : public QObject {
    Q_OBJECT
public:
    // Shows a background on the table; it is kept for whoever asks later.
    void ShowBackground(const TableBackground& background);
    // The background last shown; Cleared before the first.
    const TableBackground& ShownBackground() const { return m_background; }

signals:
    void BackgroundShown(const TableBackground& background);
    // Runs the background-change timer at the interval, or stops it for 0.
    void WallPaperTimerWanted(int intervalMs);
    // Opens the rules window of the current definition, titled for gName;
    // closes it when it is open.
    void RulesWanted(const QString& gName, bool modal);
    void RulesClosing();
    // The replay timers follow the running direction (None: both off).
    void ReplayTimersWanted(ReplayDirection running);
    // Which toolbar buttons and separators are shown.
    void ToolbarVisibilityWanted(const QHash<QString, bool>& visible);

private:
    TableBackground m_background = TableBackground::Cleared();
};
