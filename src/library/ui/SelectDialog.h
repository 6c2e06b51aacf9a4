#pragma once
// The select dialog ("Select a Game"), from which every game the program
// knows is found and started: twelve categories on the left, the chosen
// category's tree in the middle, and for a chosen game its name, preview,
// particulars and rules summary. The window is drawn over the backgrounds
// of the picture component and works in pixels.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class SelectDialog : public QDialog {
    Q_OBJECT
public:
    explicit SelectDialog(QWidget* owner);

    // Backgrounds, players, categories (the one used last is clicked), the
    // sound, the panel.
    void Load();
    // As if the category of that key were clicked.
    void ClickCategory(const QString& key);
    // As if the node were clicked.
    void ClickNode(QTreeWidgetItem* node);
    void Play();
    void ShowRules();
    void Cancel();

    // The dialog's state, kept while the program runs.
    static QString SelCategory();
    static QString SelGameName();
    static QString SelEntry();

private:
    void fillPlayers();
    void fillCategories();
    void layoutPanel();
    void showDetails(const QString& entryKey);

    QLabel* imgMax = nullptr;
    QLabel* imgMin = nullptr;
    QLabel* PicBlank = nullptr;
    QLabel* PicBlankSub = nullptr;
    QLabel* PicPreview = nullptr;
    QLabel* lbGame = nullptr;
    QListWidget* lvMain = nullptr;
    QTreeWidget* tvRight = nullptr;
    QListWidget* lvDet = nullptr;
    QListWidget* lvSub = nullptr;
    QComboBox* imcPlayer = nullptr;
    QPushButton* lbPlay = nullptr;
    QPushButton* lbRules = nullptr;
    QPushButton* lbCancel = nullptr;
};

// Opens the dialog modally, owned by the given window.
void ShowSelectDialog(QWidget* owner);
