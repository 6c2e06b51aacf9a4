#pragma once
// The new-game wizard: a name, the foundations, the tableau and a last look
// at the whole table, page by page with "<< Back" and "Next >>", saved by
// "Finish".
#include "library/StudioWizardSteps.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class WizardLabel;

class NewGameWizard : public QDialog {
    Q_OBJECT
public:
    explicit NewGameWizard(QWidget* owner);

    int Page() const { return m_steps.page; }
    // The four labels along the bottom; each does nothing while disabled.
    void Next();
    void Back();
    void Finish();

    // The name the game was saved under (empty until it is), and whether
    // the player asked to play it at once.
    QString SavedName() const { return m_saved; }
    bool PlayWhenDone() const;

private:
    QWidget* welcomePage();
    QWidget* foundationPage();
    QWidget* tableauPage();
    QWidget* previewPage();
    void showStep();
    void drawPreviews();

    StudioWizardSteps m_steps;
    QString m_saved;
    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLabel* m_picFound = nullptr;
    QLabel* m_picTab = nullptr;
    QLabel* m_picPreview = nullptr;
    QLabel* m_summary = nullptr;
    QCheckBox* m_chkPlay = nullptr;
    WizardLabel* m_lbBack = nullptr;
    WizardLabel* m_lbNext = nullptr;
    WizardLabel* m_lbFinish = nullptr;
};

// Opens the wizard modally, owned by the given window; a game saved with
// "Play it now" checked is started when the wizard has closed.
void ShowNewGameWizard(QWidget* owner);
