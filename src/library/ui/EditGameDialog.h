#pragma once
// The edit dialog: creates a new game ("Create a New Game") or changes a
// created one ("Edit Game - <name>"), with the nine rule choices and a live
// preview.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class EditGameDialog : public QDialog {
    Q_OBJECT
public:
    // Edits the studio's edited game, or creates a new game when there is none.
    explicit EditGameDialog(QWidget* owner);

    bool IsEditing() const { return m_editing; }
    // The name the game was saved under; empty until it is.
    QString SavedName() const { return m_saved; }

private:
    void save();
    void redrawPreview();

    bool m_editing = false;
    QString m_saved;
    QLineEdit* m_txtName = nullptr;
    QLabel* m_pic1 = nullptr;
    QPushButton* m_cmdAdd = nullptr;
};

// Opens the dialog modally; the name the game was saved under, or empty
// when it was cancelled.
QString RunEditGameDialog(QWidget* owner);
