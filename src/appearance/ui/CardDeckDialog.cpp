/*
 * Lets the player pick a deck from a tree and see its back before anything is stored. The
 * constructor reads the stored index into m_deck first, because fillTree() uses it to select the
 * matching node and showBack() draws it. Mouse clicks and keyboard moves both end in
 * nodeClicked(), which changes m_deck and redraws. Only ok() writes the choice to the settings;
 * ok() and reject() both release the pictures' appearance data.
 */
#include "appearance/ui/CardDeckDialog.h"

#include "appearance/BackgroundSettings.h"
#include "core/App.h"
#include "mainwindow/TableController.h"
#include "engine/TableModel.h"
#include "appearance/SoundEvents.h"
#include "platform/Pictures.h"
#include "platform/qt/DialogParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds the deck index on the deck nodes. The root and the groups leave it unset, which DeckOf()
// reads back as 0, so deck indexes must start at 1.
constexpr int kDeckRole = Qt::UserRole;
const QColor kNavy(0, 0, 128);

}  // namespace

CardDeckDialog::CardDeckDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "CardDeckDialog", QStringLiteral("Customize Card Deck"));

    tvDeck = new QTreeWidget(this);
    tvDeck->setObjectName(QStringLiteral("tvDeck"));
    tvDeck->setHeaderHidden(true);
    tvDeck->setFixedSize(220, 240);

    // The preview card lies on a navy blue panel.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraDeck"));
    panel->setFixedSize(150, 240);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette navy = panel->palette();
    navy.setColor(QPalette::Window, kNavy);
    panel->setPalette(navy);
    PicDeck = new QLabel(panel);
    PicDeck->setObjectName(QStringLiteral("PicDeck"));
    PicDeck->setAlignment(Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(PicDeck);

    auto* top = new QHBoxLayout;
    top->addWidget(tvDeck);
    top->addWidget(panel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(dialogparts::OkCancelRow(*this, cmdOK, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tvDeck, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    // Arrow keys change the current node without a click, so this signal is needed as well. A
    // click on a new node raises both, which only draws the same back twice.
    connect(tvDeck, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    connect(cmdOK, &QPushButton::clicked, this, &CardDeckDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &CardDeckDialog::reject);

    // Load.
    m_deck = BackgroundSettings::GetDeckIndex();
    fillTree();
    showBack();
    app::sounds().Deck();
}

int CardDeckDialog::DeckOf(const QTreeWidgetItem* node) { return node ? node->data(0, kDeckRole).toInt() : 0; }

void CardDeckDialog::fillTree()
{
    Pictures& pictures = app::pictures();
    const QStringList groups = pictures.DeckGroups();
    const int groupCount = groups.value(0).toInt();
    auto* root = new QTreeWidgetItem(tvDeck, QStringList{QStringLiteral("Card Decks")});
    QTreeWidgetItem* stored = nullptr;
    // Entry 0 of the list is the number of groups and the names start at entry 1. The second test
    // stops at the end of a list shorter than its count; an empty list gives a count of 0 and
    // leaves just the root.
    for (int g = 1; g <= groupCount && g < groups.size(); ++g) {
        auto* group = new QTreeWidgetItem(root, QStringList{groups.at(g)});
        int running = 0;
        for (int deck = 1; deck <= pictures.DeckCount(); ++deck) {
            if (pictures.DeckGroup(deck) != g)
                continue;
            // The label counts within the group, not over all decks: if a group holds decks 4 and
            // 7, they read as its name with 1 and 2, while the nodes keep 4 and 7.
            auto* node = new QTreeWidgetItem(group, QStringList{groups.at(g) + QLatin1Char(' ') + QString::number(++running)});
            node->setData(0, kDeckRole, deck);
            if (deck == m_deck)
                stored = node;
        }
    }
    root->setExpanded(true);
    if (stored) {
        stored->parent()->setExpanded(true);
        // Without the blocker, selecting the stored node would run nodeClicked() and draw the back
        // here, before the constructor does so itself.
        const QSignalBlocker quiet(tvDeck);
        tvDeck->setCurrentItem(stored);
    }
}

void CardDeckDialog::nodeClicked(QTreeWidgetItem* node)
{
    const int deck = DeckOf(node);
    if (deck < 1)
        return;  // the root and the groups choose nothing
    m_deck = deck;
    showBack();
}

void CardDeckDialog::showBack()
{
    // Drawn at the screen's own resolution so the preview stays sharp.
    const qreal ratio = devicePixelRatioF();
    QImage back = app::pictures().DeckBack(m_deck, (QSizeF(Pictures::kCardSize) * ratio).toSize());
    // The image has more pixels than the card's logical size: at a ratio of 1.5 it was asked for
    // 1.5 times as wide and high. Telling it the ratio makes the label show it at the logical size
    // again.
    back.setDevicePixelRatio(ratio);
    PicDeck->setPixmap(QPixmap::fromImage(back));
}

void CardDeckDialog::ok()
{
    // Takes the dialog off the screen before the table changes. accept() must still follow, since
    // it sets the dialog's result.
    hide();
    BackgroundSettings::SaveDeckIndex(qint16(m_deck));
    app::tableController().ChangeDecks();
    app::pictures().ReleaseAppearance();
    accept();
}

void CardDeckDialog::reject()
{
    app::pictures().ReleaseAppearance();
    QDialog::reject();
}

void ShowCardDeckDialog(QWidget* owner)
{
    CardDeckDialog dialog(owner);
    dialog.exec();
}
