#pragma once
// The number chooser: a game, a player and a game number, then that deal.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class NumberChooserDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberChooserDialog(QWidget* owner = nullptr);

    QComboBox* Games() const { return m_imcGames; }
    QComboBox* Players() const { return m_imcPlayer; }
    QLineEdit* Number() const { return m_text1; }
    QLabel* Range() const { return m_lblRange; }

    // "Select": a number in range deals the game for the chosen player and
    // closes the window; any other text is refused with a message.
    void Select();

private:
    QComboBox* m_imcGames = nullptr;
    QComboBox* m_imcPlayer = nullptr;
    QLabel* m_lblRange = nullptr;
    QLineEdit* m_text1 = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowNumberChooser(QWidget* owner);
inline void ShowChooseDialog(QWidget* owner) { ShowNumberChooser(owner); }
