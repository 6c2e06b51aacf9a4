#pragma once
// The options dialog: four tabs of switches that are written the moment
// they change, and the "Clear Now" buttons of the three recent lists.
// There is nothing to apply; "Close" only closes.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
struct IntSetting;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load: every control set from its
    // setting, the "Clear Now" buttons enabled for lists with entries, the
    // "Options" event raised.
    explicit OptionsDialog(QWidget* owner = nullptr);

private:
    QWidget* generalTab();
    QWidget* randomTab();
    QWidget* autoSaveTab();
    QWidget* recentTab();
    QCheckBox* check(QWidget* tab, const char* name, const QString& caption, const IntSetting& setting);
    QPushButton* clearButton(QWidget* tab, const char* name, int type);
    void enableClearButtons();

    QTabWidget* SSTab1 = nullptr;
    QComboBox* imcRange = nullptr;
    QPushButton* cmdrSave = nullptr;
    QPushButton* cmdrOpen = nullptr;
    QPushButton* cmdrPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Opens the options dialog modally, owned by the given window.
void ShowOptionsDialog(QWidget* owner);
