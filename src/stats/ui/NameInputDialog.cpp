/*
 * Asks for one player name and closes with OK only once NameInput::Confirm has taken it.
 */
#include "stats/ui/NameInputDialog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/qt/DialogParts.h"
#include "stats/NameInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NameInputDialog::NameInputDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "NameInputDialog", app::catalogue().ProdName());
    setModal(true);
    setFixedSize(320, 118);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Margins are 12 pixels: 12 + 296 + 12 = 320, the dialog's width. Cancel ends at 228 + 80 =
    // 308, in line with the box above.
    Label1->setGeometry(12, 12, 296, 20);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(NameInput::MaxLength);
    Text1->setGeometry(12, 36, 296, 26);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(142, 78, 80, 28);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(228, 78, 80, 28);
    connect(OKButton, &QPushButton::clicked, this, &NameInputDialog::Confirm);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NameInputDialog::Prepare(const QString& prompt, const QString& name)
{
    Label1->setText(prompt);
    Text1->setText(name);
    Text1->selectAll();
    Text1->setFocus();
    // Read back from the box, not taken from the argument: the box cuts text at MaxLength, so an
    // unedited name equals the old one exactly.
    m_oldName = Text1->text();
}

// Passes the old and the new name on together. On refusal the dialog stays open with the text
// selected, so that typing replaces it.
void NameInputDialog::Confirm()
{
    if (NameInput::Confirm(m_oldName, Text1->text())) {
        accept();
        return;
    }
    Text1->setFocus();
    Text1->selectAll();
}

// Prepare must come before exec, as it sets the old name that Confirm passes on. Cancel gives
// false.
bool ShowNameInput(QWidget* owner, const QString& prompt, const QString& name)
{
    NameInputDialog dialog(owner);
    dialog.Prepare(prompt, name);
    return dialog.exec() == QDialog::Accepted;
}
