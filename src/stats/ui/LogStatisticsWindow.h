#pragma once
// The log of every recorded game, filtered by player, by game and by a
// recent date range.
#include "stats/LogFilter.h"

#include <QDialog>

class LogTableModel;
class QComboBox;
class QLabel;
class QTreeView;

class LogStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogStatisticsWindow(QWidget* owner);
    ~LogStatisticsWindow() override;

    // Loads every player's score file, fills the choosers and the list,
    // plays the sound.
    void Load();
    // Lists the records that pass the three choosers.
    void Fill();

    QComboBox* PlayerChooser() const { return imcPlayer; }
    QComboBox* GameChooser() const { return imcGames; }
    QComboBox* DateChooser() const { return imcDate; }
    QTreeView* List() const { return lvLog; }
    // The text of a cell of the list.
    QString Cell(int row, int column) const;
    int RowCount() const;

    void done(int result) override;

private:
    LogFilter::Choice choice() const;

    QComboBox* imcPlayer = nullptr;
    QComboBox* imcGames = nullptr;
    QComboBox* imcDate = nullptr;
    QTreeView* lvLog = nullptr;
    LogTableModel* m_model = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_skipped = nullptr;
    bool m_loaded = false;
};

// Opens the window modally, owned by the given window.
void ShowLogStatDialog(QWidget* owner);
