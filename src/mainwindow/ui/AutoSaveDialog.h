#pragma once
// The games saved automatically: incomplete and finished games on two tabs,
// to play again, delete one by one or empty by kind.
#include "library/AutoSaves.h"

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTreeWidget;

class AutoSaveDialog : public QDialog {
    Q_OBJECT
public:
    // 8565 x 5550 twips at 15 twips a pixel.
    static constexpr int kWidth = 571;
    static constexpr int kHeight = 370;

    explicit AutoSaveDialog(QWidget* owner);

    // Fills both lists, shows the tab last used and plays the sound.
    void Load();
    // Lists both kinds afresh; "Play" and "Delete" wait for a row again.
    void Fill();

    QTreeWidget* List(AutoSaves::Kind kind) const;
    QTabWidget* Tabs() const { return tabAuto; }

    // The buttons.
    void Play();
    void Delete();
    void Empty(AutoSaves::Kind kind);

    void done(int result) override;

private:
    AutoSaves::Kind currentKind() const;
    void rowClicked();
    void tabClicked();

    QTabWidget* tabAuto = nullptr;
    QTreeWidget* lvInc = nullptr;
    QTreeWidget* lvFin = nullptr;
    QPushButton* cmdEmpInc = nullptr;
    QPushButton* cmdEmpFin = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowAutoSaveDialog(QWidget* owner);
