/*
 * Runs one dialog in two modes, creating a game or changing a created one, and hands the result to
 * Studio::SaveDesign. The mode is read once, in the constructor, from Studio::EditGameName(), so a
 * caller sets or clears that name before building the dialog. Only the name and the mode are
 * passed on when saving; the rules themselves live in the shared definition of app::definitions(),
 * which the preview also shows. RunEditGameDialog wraps the whole run and returns the saved name.
 */
#include "library/ui/EditGameDialog.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "library/Studio.h"
#include "library/ui/StudioChoiceControls.h"
#include "library/ui/StudioPreview.h"
#include "platform/qt/DialogFlags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using StudioChoices::Flag;
using StudioChoices::List;

EditGameDialog::EditGameDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("EditGameDialog"));
    SetFixedDialogFlags(this);

    const QString edited = Studio::EditGameName();
    // An empty edited name means create mode. The flag also goes to SaveDesign later, so it must
    // not change while the dialog is open.
    m_editing = !edited.isEmpty();

    auto* general = new QGroupBox(QStringLiteral("General"), this);
    general->setObjectName(QStringLiteral("fraGeneral"));
    auto* lblName = new QLabel(QStringLiteral("Enter a Name for this New Game"), general);
    m_txtName = new QLineEdit(Studio::NewGameName(), general);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(m_txtName);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(lblName);
    generalLayout->addWidget(m_txtName);

    auto* foundation = new QGroupBox(QStringLiteral("Foundation"), this);
    foundation->setObjectName(QStringLiteral("fraFoundation"));
    auto* foundationLayout = new QFormLayout(foundation);
    foundationLayout->addRow(QStringLiteral("Card Arranging Order"), NewStudioChoiceList(foundation, List::GOrder));
    foundationLayout->addRow(QStringLiteral("Base Card"), NewStudioChoiceList(foundation, List::GBase));
    foundationLayout->addRow(QStringLiteral("Initial Cards "), NewStudioChoiceList(foundation, List::GCards));

    auto* tableau = new QGroupBox(QStringLiteral("Tableau"), this);
    tableau->setObjectName(QStringLiteral("fraTableau"));
    auto* tableauLayout = new QFormLayout(tableau);
    tableauLayout->addRow(QStringLiteral("Card Arranging Order"), NewStudioChoiceList(tableau, List::HOrder));
    tableauLayout->addRow(QStringLiteral("Piles"), NewStudioChoiceList(tableau, List::HPiles));
    tableauLayout->addRow(QStringLiteral("Space filling card"), NewStudioChoiceList(tableau, List::HSpace));
    auto* checks = new QHBoxLayout;
    checks->addWidget(NewStudioChoiceCheck(tableau, Flag::AceKing));
    checks->addWidget(NewStudioChoiceCheck(tableau, Flag::Multi));
    checks->addStretch();
    tableauLayout->addRow(checks);
    tableauLayout->addRow(QStringLiteral("Suits"), NewStudioChoiceList(tableau, List::Suits));

    m_pic1 = NewPreviewPicture(this, QStringLiteral("Pic1"));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without auto-default, Cancel does not take over the Enter key when it has the focus; the add
    // button stays the default.
    cmdCancel->setAutoDefault(false);
    m_cmdAdd = new QPushButton(this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(general);
    left->addWidget(foundation);
    left->addWidget(tableau);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(m_cmdAdd);
    auto* right = new QVBoxLayout;
    right->addSpacing(8);
    right->addWidget(m_pic1);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // The shared definition has to be set up in either branch before the choices are filled and
    // the preview is drawn below.
    Definitions& def = app::definitions();
    if (m_editing) {
        m_cmdAdd->setText(QStringLiteral("Save"));
        m_txtName->setText(edited);
        // The name is locked while editing, so save() hands back the same name the dialog was
        // opened with.
        m_txtName->setEnabled(false);
        setWindowTitle(QStringLiteral("Edit Game - ") + edited);
        def.Init(edited);
    } else {
        m_cmdAdd->setText(QStringLiteral("Create"));
        setWindowTitle(QStringLiteral("Create a New Game"));
        Studio::StartNewDesign();
        m_txtName->selectAll();
    }
    FillStudioChoices(this);
    redrawPreview();
    // Connected after the first fill, so filling the lists does not run this callback. The
    // argument is empty when no list is named, and then nothing is redrawn.
    ConnectStudioChoices(this, [this](std::optional<List> list) {
        if (list && StudioChoices::ChangesPreview(*list)) redrawPreview();
    });

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdAdd, &QPushButton::clicked, this, &EditGameDialog::save);
    // Measured last, when the captions of the chosen mode are in place.
    setFixedSize(sizeHint());
}

void EditGameDialog::redrawPreview()
{
    m_pic1->setPixmap(DefinitionPreview());
}

void EditGameDialog::save()
{
    const QString name = m_txtName->text();
    // A refused save leaves the dialog open with the cursor in the name box, and m_saved stays
    // empty.
    if (!Studio::SaveDesign(name, m_editing)) {
        m_txtName->setFocus();
        return;
    }
    m_saved = name;
    accept();
}

QString RunEditGameDialog(QWidget* owner)
{
    EditGameDialog dialog(owner);
    dialog.exec();
    // The dialog object outlives exec(), so its name can still be read here; after a cancel it is
    // empty.
    return dialog.SavedName();
}
