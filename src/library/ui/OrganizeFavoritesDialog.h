#pragma once
// "Organize Favorites": the favourites tree, the details of the chosen
// favourite or folder, and the ways to rearrange them: move a favourite to
// another folder, create, rename and delete, or play a favourite now.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class OrganizeFavoritesDialog : public QDialog {
    Q_OBJECT
public:
    explicit OrganizeFavoritesDialog(QWidget* owner);

    void Load();
    // As if the node were clicked: its details are shown.
    void ClickNode(QTreeWidgetItem* node);
    void MoveToFolder();
    void CreateFolder();
    void RenameItem();
    void DeleteItem();
    void PlayNow();
    // Enables the buttons for the node chosen (every 250 ms).
    void UpdateButtons();

    void done(int result) override;

private:
    void fill();
    void showGame(const QString& path);
    void showFolder(const QString& path, const QString& name);

    QTreeWidget* tvFav = nullptr;
    QGroupBox* fraGame = nullptr;
    QGroupBox* fraFolder = nullptr;
    QLabel* lbGame[4] = {};
    QLabel* lbFolder[4] = {};
    QComboBox* icFav = nullptr;
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrEnable = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowOrganizeFavoritesDialog(QWidget* owner);
