// The options dialog: every switch written the moment it changes, the range
// chooser, and the three "Clear Now" buttons.
#include "core/App.h"
#include "library/RecentSlots.h"
#include "settings/OptionSettings.h"
#include "library/RecentListClearing.h"
#include "settings/ui/OptionsDialog.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

// Works a real options dialog through its widgets, found by object name, and checks the outcome in
// the stored settings, the recent lists and the recorded prompts. The fixture gives each test a
// fresh session and is destroyed in cleanup. The dialogs are local to the tests, so they are gone
// before the fixture they run on.
class TestOptionsDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;

    // findChild returns null for an unknown name and the callers use the result directly, so the
    // object names in the dialog are part of what these tests rely on.
    QPushButton* button(OptionsDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }

private slots:
    void init() { fixture = TableFixture::FreshSession(); }
    void cleanup() { fixture.reset(); }

    void firstRunShowsEveryDefault()
    {
        OptionsDialog d;
        QCOMPARE(d.windowTitle(), QString("Options"));
        auto* tabs = d.findChild<QTabWidget*>("SSTab1");
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(3), QString("Recent List"));
        for (const char* name : {"chkTime", "chkScore", "chkMoves", "chkCardsLeft", "chkGameSave", "chkInc", "chkFin"})
            QVERIFY2(d.findChild<QCheckBox*>(name)->isChecked(), name);
        auto* range = d.findChild<QComboBox*>("imcRange");
        // The entries are upper limits made of nines, from a single nine up to fifteen of them.
        QCOMPARE(range->count(), 15);
        QCOMPARE(range->currentText(), QString("999,999"));
        QCOMPARE(range->itemText(0), QString("9"));
        QCOMPARE(range->itemText(14), QString("999,999,999,999,999"));
        // A fresh session has no recent entries, so there is nothing to clear and the buttons are
        // disabled.
        for (const char* name : {"cmdrSave", "cmdrOpen", "cmdrPlay"})
            QVERIFY2(!button(d, name)->isEnabled(), name);
    }

    // The notes are spelt right; the setting keys behind them stay.
    void theNotesReadRight()
    {
        OptionsDialog d;
        QString shown;
        // All label texts are joined, so the checks do not depend on which label carries a note.
        for (const QLabel* label : d.findChildren<QLabel*>()) shown += label->text() + '\n';
        QVERIFY(shown.contains("random generator will generate a game number"));
        QVERIFY(shown.contains("save all lost or unfinished games"));
        for (const char* misspelt : {"radom", "unfinised"}) QVERIFY2(!shown.contains(misspelt), misspelt);
    }

    void everyChangeIsWrittenAtOnce()
    {
        OptionsDialog d;
        // Pairs each check box with the setting it must write, so a box wired to the wrong setting
        // shows up.
        const struct {
            const char* box;
            const IntSetting* setting;
        } boxes[] = {{"chkTime", &OptionSettings::ShowTime},   {"chkScore", &OptionSettings::ShowScore},
                     {"chkMoves", &OptionSettings::ShowMoves}, {"chkCardsLeft", &OptionSettings::ShowCardsLeft},
                     {"chkGameSave", &OptionSettings::GameSave}, {"chkInc", &OptionSettings::EnableInc},
                     {"chkFin", &OptionSettings::EnableFin}};
        for (const auto& b : boxes) {
            auto* box = d.findChild<QCheckBox*>(b.box);
            // The boxes start checked, so the first click must store 0 and the second 1. Each
            // value is read straight after the click, with the dialog still open.
            box->click();
            QCOMPARE(b.setting->Get(), qint16(0));
            box->click();
            QCOMPARE(b.setting->Get(), qint16(1));
        }
        auto* range = d.findChild<QComboBox*>("imcRange");
        range->setCurrentIndex(2);
        // Changing the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the test emits it.
        emit range->activated(2);
        // The stored value counts from one: list index 2 is saved as 3.
        QCOMPARE(OptionSettings::RangeIndex.Get(), qint16(3));
        d.close();  // the close box keeps what was written
        QCOMPARE(OptionSettings::RangeIndex.Get(), qint16(3));
    }

    void clearingOneListLeavesTheOthers()
    {
        // The entries are saved before the dialog is built, so its buttons open in the matching
        // state. The list behind cmdrOpen is left empty on purpose.
        RecentSlots::SaveMRUSlot(RecentListClearing::kPlayed, 1, "Klondike - 1");
        RecentSlots::SaveMRUSlot(RecentListClearing::kPlayed, 2, "Lawn - 2");
        RecentSlots::SaveMRUSlot(RecentListClearing::kSaved, 1, "/g/a.qv0");
        OptionsDialog d;
        QVERIFY(button(d, "cmdrPlay")->isEnabled());
        QVERIFY(button(d, "cmdrSave")->isEnabled());
        QVERIFY(!button(d, "cmdrOpen")->isEnabled());

        fixture->prompts.answers.clear();
        // Answering No must leave both the entries and the button as they were.
        fixture->prompts.answers << MsgAnswer::No;
        button(d, "cmdrPlay")->click();
        QCOMPARE(RecentSlots::RecentCount(RecentListClearing::kPlayed), 2);
        QVERIFY(button(d, "cmdrPlay")->isEnabled());

        // Drops the question from the refused attempt, so the count below covers the second click
        // alone.
        fixture->prompts.messages.clear();
        fixture->prompts.answers.clear();
        fixture->prompts.answers << MsgAnswer::Yes;
        button(d, "cmdrPlay")->click();
        QCOMPARE(RecentSlots::RecentCount(RecentListClearing::kPlayed), 0);
        QCOMPARE(RecentSlots::RecentCount(RecentListClearing::kSaved), 1);
        // The open dialog updates its own button once the list is empty, while the button of the
        // saved list stays enabled.
        QVERIFY(!button(d, "cmdrPlay")->isEnabled());
        QVERIFY(button(d, "cmdrSave")->isEnabled());
        // The question comes first, then the confirmation; a refusal brings no list change to
        // confirm.
        QCOMPARE(fixture->prompts.messages.size(), 2);
        QCOMPARE(fixture->prompts.messages.at(0).text, QString("Are you sure you want to clear this recent list ?"));
        QCOMPARE(fixture->prompts.messages.at(0).buttons, MsgButtons::YesNo);
        QCOMPARE(fixture->prompts.messages.at(1).text, QString("Successfully Cleared"));
        QCOMPARE(fixture->prompts.messages.at(1).icon, MsgIcon::Information);
    }
};

QUORREL_GUI_TEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
