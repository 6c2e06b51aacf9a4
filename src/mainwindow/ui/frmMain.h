#pragma once
// The program's main window. Its load runs the rest of the start-up and
// chooses the first game; closing it, whatever closes it, runs the
// shut-down.
#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The table's colour behind everything drawn on it.
    static constexpr QColor kTableColor = QColor(0, 64, 0);
    // The size when not maximised: 11835 x 6855 twips.
    static constexpr int kRestoredWidth = 789;
    static constexpr int kRestoredHeight = 457;

    explicit frmMain(QWidget* parent = nullptr);

    // Sets the caption, shows the window maximised, runs the load step and
    // then the start-game step with the given command line.
    void Load(const QString& commandLine);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void closeOtherWindows();

    bool m_shutDown = false;
};
