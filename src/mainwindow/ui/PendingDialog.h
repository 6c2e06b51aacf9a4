#pragma once
// The pending list manager ("Pending List Manager"): the games put aside,
// with their time, moves and score; a game is played on or deleted here.
#include <QDialog>

class QPushButton;
class QTreeWidget;

class PendingDialog : public QDialog {
    Q_OBJECT
public:
    explicit PendingDialog(QWidget* owner);

    // Fills the list and plays the sound of the window.
    void Load();
    // Deletes the chosen game's file (no question asked).
    void Delete();
    // Plays the chosen game on as a pending game.
    void PlayNow();

private:
    void fill();

    QTreeWidget* lvPend = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowPendingDialog(QWidget* owner);
