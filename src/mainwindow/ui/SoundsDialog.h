#pragma once
// The sounds dialog: a tree of every sound event by group, the file of the
// chosen event, and buttons to browse for a wave file, hear it, apply it or
// remove the event's sound. Changes are stored on "Apply" and "Remove".
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class SoundsDialog : public QDialog {
    Q_OBJECT
public:
    // 5550 x 6225 twips.
    static constexpr int kWidth = 370;
    static constexpr int kHeight = 415;

    // Builds the dialog and runs its load: the tree filled, the root chosen,
    // the "Sounds" event raised.
    explicit SoundsDialog(QWidget* owner = nullptr);

    // The event key of a node; empty for the root and the groups.
    static QString EventKey(const QTreeWidgetItem* node);

private:
    void fillTree();
    void nodeChosen(QTreeWidgetItem* node);
    void showSoundPicture(QTreeWidgetItem* node);
    void browse();
    void apply();
    void play();
    void remove();
    QString selectedKey() const;

    QTreeWidget* tvSound = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Opens the sounds dialog modally, owned by the given window.
void ShowSoundsDialog(QWidget* owner);
