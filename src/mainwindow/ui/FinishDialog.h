#pragma once
// The finish dialog: it opens the moment the last card goes home, shows the
// won game (a bar chart of score, moves and time, and a summary), records
// the win, keeps the automatic copy, offers to save the game and to add it
// to the favourites, and starts the next game from its own toolbar. However
// it closes, the chosen save and favourite are written and the table is
// cleared.
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;
class QChartView;
class QBarSet;

class FinishDialog : public QDialog {
    Q_OBJECT
public:
    // 7440 x 4200 twips at 15 twips a pixel.
    static constexpr int kWidth = 496;
    static constexpr int kHeight = 280;

    explicit FinishDialog(QWidget* owner);
    ~FinishDialog() override;

    // Fills the dialog from the won game and runs the opening steps (the
    // clock stops, the "Win" sound, the automatic copy, the win recorded).
    void Load();

    // The toolbar key that closed the dialog ("New", "Select", "Restart"),
    // empty when it closed otherwise.
    QString AfterClose() const { return m_afterClose; }

    // Toolbar buttons by key: "New", "Select", "Restart", "GameStat",
    // "HighScore", "Close".
    void ToolbarClick(const QString& key);
    // "Browse": the folder picker; a chosen folder that exists gets the path.
    void Browse();

    QString SavePath() const;
    QBarSet* ChartValues() const { return m_values; }

    void done(int result) override;

private:
    void buildToolbar();
    void chkFavClicked(bool checked);
    void chkSaveClicked(bool checked);
    void enableSavePath(bool enable);
    void unload();

    QGroupBox* m_frame = nullptr;
    QChartView* chFin = nullptr;
    QBarSet* m_values = nullptr;
    QListWidget* ListView1 = nullptr;
    QCheckBox* chkFav = nullptr;
    QCheckBox* chkSave = nullptr;
    QLineEdit* txtSave = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QString m_afterClose;
    bool m_loaded = false;
    bool m_unloaded = false;
};

// Opens the dialog modally, owned by the given window, and once it has
// closed starts what its toolbar asked for.
void ShowFinishDialog(QWidget* owner);
// Makes the win open the dialog, owned by the given window, as soon as the
// winning move has returned.
void InstallFinishDialog(QWidget* owner);
