#pragma once
// The players: add, rename, delete and choose the current player.
#include <QDialog>

class QListWidget;
class QPushButton;

class PlayersDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlayersDialog(QWidget* owner);

    // Fills the list and plays the players sound.
    void Load();
    // Lists the players; the current player's item is selected.
    void Fill();
    QListWidget* List() const { return lvPlayer; }

    // The buttons.
    void Add();
    void Edit();
    void Delete();
    void Select();

private:
    QString selectedName() const;
    void followSelection();

    QListWidget* lvPlayer = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowPlayersDialog(QWidget* owner);
