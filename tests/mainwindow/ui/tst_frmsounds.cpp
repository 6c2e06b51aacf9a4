/*
 * Drives the sounds dialog through its widgets and checks the outcome in three places: what the
 * dialog shows, what is stored under "Sounds", and which files the recording player was given. A
 * ListeningApp, rebuilt for every test, supplies the player, the settings and the scripted file
 * picker, and has to exist before a dialog is constructed. Tests choose a tree node by its event
 * key, then read the path field and a four-letter summary of the buttons. The played list keeps
 * growing, so tests clear it just before the sound they want to check.
 */
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "appearance/SoundEvents.h"
#include "mainwindow/ui/SoundsDialog.h"
#include "support/GuiTestMain.h"
#include "support/ListeningApp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <QTreeWidget>

namespace {

// The file holds only the four bytes RIFF and no sound. That is enough here, because the tests
// need a path that exists and the player only notes what it is asked to play.
QString writeWave(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("RIFF");
    return path;
}

}  // namespace

class TestFrmSounds : public QObject {
    Q_OBJECT
    std::unique_ptr<ListeningApp> listening;
    // Qt Test runs all test functions on one object, so this folder and its files last for the
    // whole run, unlike listening. The name gone.wav must therefore never be written by any test.
    QTemporaryDir dir;

    QTreeWidget* tree(SoundsDialog& d) { return d.findChild<QTreeWidget*>("tvSound"); }
    QPushButton* button(SoundsDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }
    QString text(SoundsDialog& d) { return d.findChild<QLineEdit*>("Text1")->text(); }

    // Searches the whole tree for the event with this key and returns null if there is none.
    // Callers use the result unchecked, so the key must be a real event key; root and groups
    // cannot be found this way.
    QTreeWidgetItem* node(SoundsDialog& d, const QString& key)
    {
        QTreeWidgetItemIterator it(tree(d));
        for (; *it; ++it)
            if (SoundsDialog::EventKey(*it) == key)
                return *it;
        return nullptr;
    }

    // Enabled state of Browse, Play, Remove and Apply, as "BPRA" with "-"
    // for each disabled one.
    QString buttons(SoundsDialog& d)
    {
        QString s;
        s += button(d, "cmdBrowse")->isEnabled() ? 'B' : '-';
        s += button(d, "cmdPlay")->isEnabled() ? 'P' : '-';
        s += button(d, "cmdRemove")->isEnabled() ? 'R' : '-';
        s += button(d, "cmdApply")->isEnabled() ? 'A' : '-';
        return s;
    }

private slots:
    // Must precede any SoundsDialog, whose constructor already plays the sound of its own event.
    void init() { listening = std::make_unique<ListeningApp>(); }
    void cleanup() { listening.reset(); }

    void treeHoldsEveryEventByGroup()
    {
        SoundsDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Sounds"));
        QCOMPARE(d.size(), QSize(370, 415));
        QTreeWidget* tv = tree(d);
        QCOMPARE(tv->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tv->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Sound Schemes"));

        const QStringList groups{"Game", "Favorites", "Pending List", "Statistics", "Customize", "Tools", "Help"};
        const QStringList captions{
            "Select Dialog", "Start", "Move Card", "Undo", "Redo", "AutoPlay", "Pause Game", "Close Game", "Win",
            "Add to Favorites", "Organize Favorites", "Move to Pending List", "Organize Pending List",
            "Game Statistics", "Session Statistics", "High Score", "Log Statistics",
            "Toolbar", "Sounds", "Animation", "Background", "Deck",
            "Players", "AutoSave", "Hot Games", "Game History", "Options",
            "Rules", "Contents", "About"};
        // Children of each group, in the order of groups. They add up to 30, the number of
        // captions: the first 9 belong to Game, the next 2 to Favorites, and so on. A new event
        // needs its caption at the right place and its group's count raised.
        const QList<int> perGroup{9, 2, 2, 4, 5, 5, 3};
        QStringList seenGroups, seenCaptions, seenKeys;
        QCOMPARE(root->childCount(), groups.size());
        for (int g = 0; g < root->childCount(); ++g) {
            QTreeWidgetItem* group = root->child(g);
            seenGroups << group->text(0);
            // An empty key is what marks a node as a group and not an event.
            QVERIFY(SoundsDialog::EventKey(group).isEmpty());
            QCOMPARE(group->childCount(), perGroup.at(g));
            for (int e = 0; e < group->childCount(); ++e) {
                seenCaptions << group->child(e)->text(0);
                seenKeys << SoundsDialog::EventKey(group->child(e));
            }
        }
        QCOMPARE(seenGroups, groups);
        QCOMPARE(seenCaptions, captions);
        // The keys are collected in tree order, so the tree has to follow the order of EventKeys()
        // and not merely hold the same set.
        QCOMPARE(seenKeys, SoundEvents::EventKeys());
    }

    void loadChoosesTheRootAndRaisesItsEvent()
    {
        const QString chime = writeWave(dir, "chime.wav");
        // Set before the dialog is built, because opening it raises the "Sounds" event. The played
        // list then holds this one file and nothing else.
        app::sounds().SetSound("Sounds", chime);
        SoundsDialog d;
        QCOMPARE(listening->player.played, QStringList{chime});
        QTreeWidget* tv = tree(d);
        QCOMPARE(tv->currentItem(), tv->topLevelItem(0));
        QVERIFY(tv->topLevelItem(0)->isExpanded());
        QCOMPARE(text(d), QString());
        QCOMPARE(buttons(d), QStringLiteral("----"));
        QVERIFY(d.findChild<QLineEdit*>("Text1")->isReadOnly());
        QVERIFY(button(d, "cmdClose")->isDefault());
    }

    void choosingNodesShowsTheirFiles()
    {
        SoundsDialog d;
        QTreeWidget* tv = tree(d);
        tv->setCurrentItem(node(d, "Move"));
        // Nothing is stored for Move, so its default file in the program folder is shown. It can
        // be played and removed, but with no change pending Apply stays off.
        QCOMPARE(text(d), QDir(app::catalogue().ProgramFolder()).filePath("Sel.wav"));
        QCOMPARE(buttons(d), QStringLiteral("BPR-"));

        // HighScore has no default file, which leaves Browse as the only useful button.
        tv->setCurrentItem(node(d, "HighScore"));
        QCOMPARE(text(d), QString());
        QCOMPARE(buttons(d), QStringLiteral("B---"));

        tv->setCurrentItem(tv->topLevelItem(0)->child(3));  // a group
        QCOMPARE(text(d), QString());
        QCOMPARE(buttons(d), QStringLiteral("----"));

        // Set and unset events carry different pictures.
        QCOMPARE(node(d, "Move")->icon(0).cacheKey(), node(d, "Win")->icon(0).cacheKey());
        QCOMPARE(node(d, "HighScore")->icon(0).cacheKey(), node(d, "About")->icon(0).cacheKey());
        QVERIFY(node(d, "Move")->icon(0).cacheKey() != node(d, "About")->icon(0).cacheKey());
    }

    void removedMoveSoundStaysSilent()
    {
        const QString own = writeWave(dir, "move.wav");
        app::sounds().SetSound("Move", own);
        {
            SoundsDialog d;
            tree(d)->setCurrentItem(node(d, "Move"));
            QCOMPARE(text(d), own);
            button(d, "cmdRemove")->click();
            QCOMPARE(text(d), QString());
            // Apply stays disabled because a removal does not wait for it: the checks after this
            // block find it stored although Apply was never pressed.
            QCOMPARE(buttons(d), QStringLiteral("B---"));
            QCOMPARE(node(d, "Move")->icon(0).cacheKey(), node(d, "About")->icon(0).cacheKey());
        }
        // An empty value, not an absent one: the default file no longer applies.
        QCOMPARE(listening->settings.Stored("Sounds", "Move"), SettingValue::Text(QString()));
        // Clears what opening the dialog may have played. If the default file still applied,
        // MoveCard() would now put it in the list.
        listening->player.played.clear();
        app::sounds().MoveCard();
        QVERIFY(listening->player.played.isEmpty());

        SoundsDialog again;
        tree(again)->setCurrentItem(node(again, "Move"));
        QCOMPARE(text(again), QString());
    }

    void browseThenApplyStoresTheFile()
    {
        const QString fanfare = writeWave(dir, "fanfare.wav");
        SoundsDialog d;
        tree(d)->setCurrentItem(node(d, "HighScore"));

        // No file is queued, so the picker returns as if cancelled.
        button(d, "cmdBrowse")->click();  // cancelled
        QCOMPARE(text(d), QString());
        QCOMPARE(listening->prompts.openRequests.last().filter, QStringLiteral("Sound Files (*.wav)|*.wav"));
        QCOMPARE(listening->prompts.openRequests.last().fileName, QString());

        // This path is inside the folder but no file was written there. The dialog refuses it and
        // leaves both field and buttons as they were.
        listening->prompts.openFiles.enqueue(dir.filePath("gone.wav"));  // vanished meanwhile
        button(d, "cmdBrowse")->click();
        QCOMPARE(text(d), QString());
        QCOMPARE(buttons(d), QStringLiteral("B---"));

        listening->prompts.openFiles.enqueue(fanfare);
        button(d, "cmdBrowse")->click();
        QCOMPARE(text(d), fanfare);
        // The chosen file can be played and applied, but not removed, since nothing is stored for
        // the event yet.
        QCOMPARE(buttons(d), QStringLiteral("BP-A"));
        QVERIFY(listening->settings.Stored("Sounds", "HighScore").IsMissing());  // nothing stored before Apply

        listening->player.played.clear();
        // Play uses the file in the field, even before it is applied.
        button(d, "cmdPlay")->click();
        QCOMPARE(listening->player.played, QStringList{fanfare});

        button(d, "cmdApply")->click();
        QCOMPARE(listening->settings.Stored("Sounds", "HighScore"), SettingValue::Text(fanfare));
        QVERIFY(!button(d, "cmdApply")->isEnabled());
        // Move has its default file, so sharing its icon shows that HighScore now counts as set.
        QCOMPARE(node(d, "HighScore")->icon(0).cacheKey(), node(d, "Move")->icon(0).cacheKey());

        listening->player.played.clear();
        app::sounds().HighScore();
        QCOMPARE(listening->player.played, QStringList{fanfare});
    }

    void applyOnTheRootStoresNothing()
    {
        const QString fanfare = writeWave(dir, "fanfare.wav");
        SoundsDialog d;
        tree(d)->setCurrentItem(node(d, "Win"));
        listening->prompts.openFiles.enqueue(fanfare);
        button(d, "cmdBrowse")->click();
        // Leaving the event drops the file that was chosen but not applied.
        tree(d)->setCurrentItem(tree(d)->topLevelItem(0));
        // click() does nothing on a disabled button, so the test holds both when moving to the
        // root has already turned Apply off and when Apply itself ignores the root.
        button(d, "cmdApply")->click();
        QVERIFY(listening->settings.Stored("Sounds", "Win").IsMissing());
        QVERIFY(!button(d, "cmdApply")->isEnabled());
    }
};

QUORREL_GUI_TEST_MAIN(TestFrmSounds)
#include "tst_frmsounds.moc"
