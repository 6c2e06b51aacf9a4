#pragma once
// The high scores: the best games overall, of one game, of one player, and
// the best won games by score, moves or time.
#include <QDialog>

class QComboBox;
class QLabel;
class QTabWidget;
class QTreeWidget;

class HighScoresWindow : public QDialog {
    Q_OBJECT
public:
    explicit HighScoresWindow(QWidget* owner);
    ~HighScoresWindow() override;

    // Loads every player's score file, fills the four tabs, plays the sound.
    void Load();

    QTabWidget* Tabs() const { return SSTab1; }
    QTreeWidget* TopList() const { return lvTop; }
    QTreeWidget* GameList() const { return lvGames; }
    QTreeWidget* PlayerList() const { return lvPlayer; }
    QTreeWidget* FinishedList() const { return lvFin; }
    QComboBox* GameChooser() const { return imcGames; }
    QComboBox* PlayerChooser() const { return imcPlayer; }
    QComboBox* FinishedChooser() const { return imcFin; }

    void done(int result) override;

private:
    void fillTop();
    void fillGame();
    void fillPlayer();
    void fillFinished();

    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* lvTop = nullptr;
    QTreeWidget* lvGames = nullptr;
    QTreeWidget* lvPlayer = nullptr;
    QTreeWidget* lvFin = nullptr;
    QComboBox* imcGames = nullptr;
    QComboBox* imcPlayer = nullptr;
    QComboBox* imcFin = nullptr;
    QLabel* m_skipped = nullptr;
    bool m_loaded = false;
};

// Opens the window modally, owned by the given window.
void ShowHighScoreDialog(QWidget* owner);
