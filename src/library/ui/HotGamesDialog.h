#pragma once
// The hot games window ("Hot Games"): the catalogue's games split into the
// ones not marked and the marked ones; every change is written at once.
#include <QDialog>

class QListWidget;
class QPushButton;

class HotGamesDialog : public QDialog {
    Q_OBJECT
public:
    explicit HotGamesDialog(QWidget* owner);

    // Fills both lists in catalogue order and plays the window's sound.
    void Load();
    // ">>": the chosen game of the left list becomes hot.
    void Add();
    // "<<": the chosen game of the right list is hot no more.
    void Remove();

private:
    void moveGame(QListWidget* from, QListWidget* to, qint16 flag);
    void updateButtons();

    QListWidget* lvLeft = nullptr;
    QListWidget* lvRight = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowHotGamesDialog(QWidget* owner);
