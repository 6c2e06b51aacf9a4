#pragma once
// The small dialog that asks for a player's name, to add or to rename one.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class NameInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit NameInputDialog(QWidget* owner);

    // Sets the prompt and the name (shown fully selected); the name held
    // now is the old name: empty to add a player, else the one renamed.
    void Prepare(const QString& prompt, const QString& name);
    QLineEdit* NameBox() const { return Text1; }
    // "OK": stores the name and closes, or tells why not and stays open.
    void Confirm();

private:
    QString m_oldName;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Shows the dialog modally; true when a name was stored.
bool ShowNameInput(QWidget* owner, const QString& prompt, const QString& name);
