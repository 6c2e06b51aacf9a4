#pragma once
// "Add to Favorites": the current deal is bookmarked under a name the player
// chooses, in the favourites folder or one of its subfolders.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class AddFavoriteDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddFavoriteDialog(QWidget* owner);

    // The folders, the menu rebuilt, the name "<game> - <number>", the sound.
    void Load();
    // Asks for a folder name and makes the folder.
    void NewFolder();
    // Writes the favourite when its name passes the checks; stays open otherwise.
    void Ok();

private:
    QLineEdit* txFav = nullptr;
    QTreeWidget* tvFav = nullptr;
    QPushButton* cmdNewFolder = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowAddToFavoritesDialog(QWidget* owner);
