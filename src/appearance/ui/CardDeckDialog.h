#pragma once
// The card deck dialog: a tree of the decks by group and a preview of the
// chosen deck's back. "OK" stores the choice and turns every face-down card
// on the table to the new back at once.
#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CardDeckDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load: the stored deck chosen and shown,
    // the "Deck" event raised.
    explicit CardDeckDialog(QWidget* owner = nullptr);

    // The deck now chosen (not yet stored).
    int ChosenDeck() const { return m_deck; }
    // The deck index of a node; 0 for the root and the groups.
    static int DeckOf(const QTreeWidgetItem* node);

    void reject() override;  // "Cancel", the close box and Escape

private:
    void fillTree();
    void nodeClicked(QTreeWidgetItem* node);
    void showBack();
    void ok();

    int m_deck = 0;
    QTreeWidget* tvDeck = nullptr;
    QLabel* PicDeck = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Opens the card deck dialog modally, owned by the given window.
void ShowCardDeckDialog(QWidget* owner);
