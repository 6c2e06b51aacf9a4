#pragma once
// The history of the current game, move by move: the last applied move
// bold in dark red, undone moves in olive; "Export" writes it as text.
#include <QDialog>

class QLayout;
class QTreeWidget;
class QWidget;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Fills the list from the journal and raises the "History" sound.
    explicit HistoryWindow(QWidget* owner = nullptr);

    QTreeWidget* List() const { return m_list; }

private:
    void fill();
    void fitColumns(const QLayout& layout);

    QTreeWidget* m_list = nullptr;
};

// Opens the window modally, owned by the given window.
void ShowHistoryDialog(QWidget* owner);
