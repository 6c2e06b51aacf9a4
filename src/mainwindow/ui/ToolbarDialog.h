#pragma once
// The toolbar customisation dialog: one checked row per customisable
// button. Every check, "Load Defaults" and "Select All" is written at once
// and applied to the toolbar; "Close" only closes.
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class ToolbarDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the list from the settings and raises the "Toolbar" sound.
    explicit ToolbarDialog(QWidget* owner = nullptr);

    QListWidget* List() const { return m_list; }

private:
    void fill();
    void recheck();
    void itemChanged(QListWidgetItem* item);

    QListWidget* m_list = nullptr;
    bool m_filling = false;
};

// Opens the dialog modally, owned by the given window.
void ShowToolbarDialog(QWidget* owner);
