#pragma once
// The statistics of every recorded game: a general summary with derived
// rates, figures per game, per day, month or year, and per player, each
// with charts; and the buttons that clear and export the statistics.
#include <QDialog>

class FigureBarsChart;
class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class TableChart;
class WonLostChart;

class GameStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit GameStatisticsWindow(QWidget* owner);
    ~GameStatisticsWindow() override;

    // Loads every player's score file, fills the four tabs, plays the sound.
    void Load();

    QTabWidget* Tabs() const { return SSTab1; }
    QListWidget* GeneralList() const { return lvGeneral; }
    QTreeWidget* GameList() const { return lvGames; }
    QTreeWidget* DateList() const { return lvDate; }
    QTreeWidget* PlayerList() const { return lvPlayer; }
    QComboBox* GameChooser() const { return imcGames; }
    QComboBox* DateChooser() const { return imcDate; }
    QComboBox* PlayerChooser() const { return imcPlayer; }

    // The buttons.
    void ClearStatistics();
    void ExportStatistics();

    void done(int result) override;

private:
    QWidget* generalTab();
    QWidget* gameTab();
    QWidget* dateTab();
    QWidget* playerTab();
    void fillGeneral();
    void fillGames();
    void showGame();
    void showRange();
    void fillPlayers();
    void showPlayer();

    QTabWidget* SSTab1 = nullptr;
    QListWidget* lvGeneral = nullptr;
    WonLostChart* chGen = nullptr;
    FigureBarsChart* chGen1 = nullptr;
    QTreeWidget* lvGames = nullptr;
    QComboBox* imcGames = nullptr;
    WonLostChart* chGames = nullptr;
    TableChart* chGames1 = nullptr;
    QComboBox* imcDate = nullptr;
    QTreeWidget* lvDate = nullptr;
    TableChart* chDate = nullptr;
    TableChart* chDate1 = nullptr;
    QComboBox* imcPlayer = nullptr;
    QTreeWidget* lvPlayer = nullptr;
    WonLostChart* chPlayer = nullptr;
    FigureBarsChart* chPlayer1 = nullptr;
    QLabel* m_skipped = nullptr;
    bool m_loaded = false;
};

// Opens the window modally, owned by the given window.
void ShowGameStatDialog(QWidget* owner);
