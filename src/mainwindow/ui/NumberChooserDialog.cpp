/*
 * Offers a game, a player and a game number, and hands the choice to NumberChooser, which supplies
 * the lists, the range text and the verdict on the number. The constructor fills the controls
 * once, with the text field already selected for typing. Select first asks whether the number is
 * accepted, hides the window if so, and then has NumberChooser act on it. A true answer ends the
 * dialog with accept(); a refused number leaves it open for another try.
 */
#include "mainwindow/ui/NumberChooserDialog.h"

#include "mainwindow/NumberChooser.h"
#include "platform/qt/DialogFlags.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A twip is 1/1440 inch, so at 96 pixels an inch one pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;
}

NumberChooserDialog::NumberChooserDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("NumberChooserDialog"));
    setWindowTitle(QStringLiteral("Select a Game Number"));
    SetFixedDialogFlags(this);
    // 3630 / 15 + 30 gives 272 pixels across, and 3420 / 15 gives 228 down.
    setFixedSize(3630 / kTwipsPerPixel + 30, 3420 / kTwipsPerPixel);

    auto* frame = new QGroupBox(this);
    m_imcGames = new QComboBox(frame);
    m_imcGames->setObjectName(QStringLiteral("imcGames"));
    m_imcPlayer = new QComboBox(frame);
    m_imcPlayer->setObjectName(QStringLiteral("imcPlayer"));
    auto* lblName = new QLabel(QStringLiteral("Enter a Game Number between"), frame);
    lblName->setObjectName(QStringLiteral("lblName"));
    m_lblRange = new QLabel(frame);
    m_lblRange->setObjectName(QStringLiteral("lblRange"));
    m_text1 = new QLineEdit(frame);
    m_text1->setObjectName(QStringLiteral("Text1"));
    QFont bold = m_text1->font();
    bold.setBold(true);
    m_text1->setFont(bold);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // cancel instead of select.
    cmdCancel->setAutoDefault(false);
    auto* cmdSelect = new QPushButton(QStringLiteral("Select"), frame);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);

    const QIcon gameIcon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (const QString& name : NumberChooser::GameNames()) m_imcGames->addItem(gameIcon, name);
    // The index is set after the items are added, since an empty combo box has no row to choose.
    m_imcGames->setCurrentIndex(NumberChooser::InitialGameIndex());
    const QIcon playerIcon = style()->standardIcon(QStyle::SP_DirHomeIcon);
    for (const QString& name : NumberChooser::PlayerNames()) m_imcPlayer->addItem(playerIcon, name);
    m_imcPlayer->setCurrentIndex(NumberChooser::CurrentPlayerIndex());
    m_lblRange->setText(NumberChooser::RangeText());
    m_text1->setText(NumberChooser::NewNumberText());
    m_text1->selectAll();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSelect);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(m_imcGames);
    inner->addWidget(m_imcPlayer);
    inner->addWidget(lblName);
    inner->addWidget(m_lblRange);
    inner->addWidget(m_text1);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSelect, &QPushButton::clicked, this, &NumberChooserDialog::Select);

    // The owner's screen is preferred, and with no screen at all the window stays where Qt puts
    // it. On a free area of 1920 x 1040 at the origin, the centres (959, 519) and (135, 113) give
    // a top left corner of (824, 406).
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_text1->setFocus();
}

void NumberChooserDialog::Select()
{
    const QString text = m_text1->text();
    // The window is out of the way before the deal is laid out.
    if (NumberChooser::AcceptedNumber(text)) hide();
    // The same text goes to both calls, so the check and the deal judge the same number even
    // though the window may be hidden in between.
    if (NumberChooser::Select(m_imcGames->currentText(), m_imcPlayer->currentText(), text)) {
        accept();
        return;
    }
    m_text1->setText(QStringLiteral("0"));
    m_text1->setFocus();
}

void ShowNumberChooser(QWidget* owner)
{
    NumberChooserDialog dialog(owner);
    dialog.exec();
}
