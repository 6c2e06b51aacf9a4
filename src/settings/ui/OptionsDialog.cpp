/*
 * Builds the options dialog in code, tab by tab, and ties each control straight to its stored
 * setting. The constructor makes the four tabs first, since recentTab fills in the button pointers
 * that enableClearButtons then uses. Each control is loaded from its setting before its signal is
 * connected, so opening the dialog writes nothing; later changes by the player are saved at once.
 * Clearing a recent list goes through RecentListClearing, after which the buttons are enabled or
 * disabled afresh.
 */
#include "settings/ui/OptionsDialog.h"

#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"
#include "settings/OptionSettings.h"
#include "library/RecentListClearing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTextWidth = 360;

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The fixed width gives the wrapped text a definite height, which the dialog needs to work out its
// own size. The left margin sets the note in below its heading or check box.
QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    label->setContentsMargins(20, 0, 0, 0);
    return label;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "OptionsDialog", QStringLiteral("Options"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(generalTab(), QStringLiteral("General"));
    SSTab1->addTab(randomTab(), QStringLiteral("Random"));
    SSTab1->addTab(autoSaveTab(), QStringLiteral("AutoSave"));
    SSTab1->addTab(recentTab(), QStringLiteral("Recent List"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter presses Close unless another button takes over as default; clearButton keeps its
    // buttons from doing so.
    cmdClose->setDefault(true);
    // Reject serves as a plain close: ShowOptionsDialog ignores the result, and the settings are
    // already written by then.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(row);
    // Holds the dialog at the size its contents ask for, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Needs the three buttons made by recentTab, so it must stay after the tabs are added.
    enableClearButtons();
    app::sounds().Options();
}

// The box keeps a reference to the setting, not a copy, so the setting must outlive the dialog; a
// temporary must not be passed.
QCheckBox* OptionsDialog::check(QWidget* tab, const char* name, const QString& caption, const IntSetting& setting)
{
    auto* box = new QCheckBox(caption, tab);
    box->setObjectName(QString::fromLatin1(name));
    // Only 1 counts as on: a stored 0, 2 or -1 shows an empty box, and the stored value stays as
    // it is until the player toggles it.
    box->setChecked(setting.Get() == 1);
    connect(box, &QCheckBox::toggled, this, [&setting](bool on) { setting.Save(on ? 1 : 0); });
    return box;
}

// The page is made without a parent; addTab in the constructor hands it to the tab widget, which
// then deletes it. The same goes for the other three pages.
QWidget* OptionsDialog::generalTab()
{
    auto* tab = new QWidget;
    auto* v = new QVBoxLayout(tab);
    v->addWidget(heading(tab, QStringLiteral("Display Options")));
    v->addWidget(check(tab, "chkTime", QStringLiteral("Show Game Time "), OptionSettings::ShowTime));
    v->addWidget(check(tab, "chkScore", QStringLiteral("Show Game Score"), OptionSettings::ShowScore));
    v->addWidget(check(tab, "chkMoves", QStringLiteral("Show Game Moves"), OptionSettings::ShowMoves));
    v->addWidget(check(tab, "chkCardsLeft", QStringLiteral("Show Cards Left"), OptionSettings::ShowCardsLeft));
    v->addSpacing(8);
    v->addWidget(heading(tab, QStringLiteral("While exiting the Game")));
    v->addWidget(check(tab, "chkGameSave", QStringLiteral("Save unfinished game and restart it in next session"),
                       OptionSettings::GameSave));
    v->addStretch();
    return tab;
}

QWidget* OptionsDialog::randomTab()
{
    auto* tab = new QWidget;
    auto* v = new QVBoxLayout(tab);
    v->addWidget(heading(tab, QStringLiteral("Random Range Selection")));
    imcRange = new QComboBox(tab);
    imcRange->setObjectName(QStringLiteral("imcRange"));
    // Choices are numbered from 1 and list entries from 0, so choice i lies at index i - 1.
    for (int i = 1; i <= RangeChoices::kCount; ++i)
        imcRange->addItem(RangeChoices::Text(i));
    const int stored = OptionSettings::RangeIndex.Get();
    // A stored 3 selects index 2. A number outside 1 to kCount selects nothing and is not
    // overwritten until the player picks an entry.
    if (stored >= 1 && stored <= RangeChoices::kCount)
        imcRange->setCurrentIndex(stored - 1);
    else
        imcRange->setCurrentIndex(-1);
    // activated comes only from the player's choice, not from setCurrentIndex. Picking the third
    // entry gives index 2 and saves 3.
    connect(imcRange, &QComboBox::activated, this,
            [](int index) { OptionSettings::RangeIndex.Save(qint16(index + 1)); });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Select Random Range "), tab));
    row->addWidget(imcRange, 1);
    v->addLayout(row);
    v->addWidget(note(tab, QStringLiteral("When you select a game with random game number, random generator will "
                                          "generate a game number between 0 and this number.")));
    v->addSpacing(8);
    v->addWidget(heading(tab, QStringLiteral("Winnable Deals")));
    v->addWidget(check(tab, "chkWinnable", QStringLiteral("Deal only winnable games"), OptionSettings::WinnableOnly));
    v->addWidget(note(tab, QStringLiteral("A new random game gets a number whose deal the solver can win; a number "
                                          "it cannot win is drawn again, a few times at most. The number stays "
                                          "an ordinary game number, to share and replay.")));
    v->addStretch();
    return tab;
}

QWidget* OptionsDialog::autoSaveTab()
{
    auto* tab = new QWidget;
    auto* v = new QVBoxLayout(tab);
    v->addWidget(heading(tab, QStringLiteral("AutoSave Options")));
    v->addWidget(check(tab, "chkInc", QStringLiteral("Enable Incomplete AutoSave"), OptionSettings::EnableInc));
    v->addWidget(note(tab, QStringLiteral("If this option is enabled then it will save all lost or unfinished games "
                                          "to Incomplete AutoSave folder. ")));
    v->addSpacing(8);
    v->addWidget(check(tab, "chkFin", QStringLiteral("Enable Finished AutoSave"), OptionSettings::EnableFin));
    v->addWidget(note(tab, QStringLiteral("If this option is enabled then it will save all Won games to Finished "
                                          "AutoSave folder. ")));
    v->addStretch();
    return tab;
}

// type is one of the RecentListClearing list numbers and is copied into the handler, so each
// button clears its own list.
QPushButton* OptionsDialog::clearButton(QWidget* tab, const char* name, int type)
{
    auto* button = new QPushButton(QStringLiteral("Clear Now"), tab);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons become the default when focused; turned off here so that Enter
    // does not clear a list by accident.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, type] {
        RecentListClearing::ClearRecentList(type);
        // Asks about all three lists again, so a button goes grey once its list can no longer be
        // cleared.
        enableClearButtons();
    });
    return button;
}

QWidget* OptionsDialog::recentTab()
{
    auto* tab = new QWidget;
    auto* v = new QVBoxLayout(tab);
    // member is the address of the dialog's own button pointer, through which the loop below
    // stores the button it makes.
    struct Row {
        const char* title;
        const char* text;
        const char* button;
        int type;
        QPushButton** member;
    };
    const Row rows[] = {
        {"Clear Recently Saved List", "Clear Recent List containing info of all recently saved games.", "cmdrSave",
         RecentListClearing::kSaved, &cmdrSave},
        {"Clear Recently Opened List", "Clear Recent List containing info of all recently opened games.", "cmdrOpen",
         RecentListClearing::kOpened, &cmdrOpen},
        {"Clear Recently Played List", "Clear Recent List containing info of all recently played games.", "cmdrPlay",
         RecentListClearing::kPlayed, &cmdrPlay},
    };
    // Each row must set its member: enableClearButtons uses all three pointers without checking
    // for null.
    for (const Row& r : rows) {
        v->addWidget(heading(tab, QString::fromLatin1(r.title)));
        auto* line = new QHBoxLayout;
        auto* text = new QLabel(QString::fromLatin1(r.text), tab);
        text->setWordWrap(true);
        text->setContentsMargins(20, 0, 0, 0);
        // The stretch gives the text all the spare width and pushes the button to the right edge.
        line->addWidget(text, 1);
        *r.member = clearButton(tab, r.button, r.type);
        line->addWidget(*r.member);
        v->addLayout(line);
        v->addSpacing(4);
    }
    v->addStretch();
    return tab;
}

// Call only after recentTab has run; before that the three pointers are still null.
void OptionsDialog::enableClearButtons()
{
    cmdrSave->setEnabled(RecentListClearing::CanClear(RecentListClearing::kSaved));
    cmdrOpen->setEnabled(RecentListClearing::CanClear(RecentListClearing::kOpened));
    cmdrPlay->setEnabled(RecentListClearing::CanClear(RecentListClearing::kPlayed));
}

void ShowOptionsDialog(QWidget* owner)
{
    // The dialog lives on the stack: exec returns once it is closed, and its controls are then
    // destroyed with it. Each opening therefore loads the settings anew.
    OptionsDialog dialog(owner);
    dialog.exec();
}
