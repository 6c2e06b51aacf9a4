/*
 * Drives the card deck and animation dialogs through their widgets and checks what they store. The
 * deck tests deal a game onto a recording surface, pick a deck in the tree and compare the backs
 * on the table before and after the dialog is closed. The speed tests read the group box titles,
 * move sliders and look at the stored speeds. The settings and the surface both come from the
 * table fixture, which is rebuilt for every test.
 */
#include "appearance/AnimationSpeeds.h"
#include "appearance/ui/AnimationDialog.h"
#include "appearance/ui/CardDeckDialog.h"
#include "core/App.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "platform/Pictures.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include <memory>

namespace {

// Returns the first node in tree order that stands for the deck, or nullptr if there is none.
// Group nodes report deck 0, so callers ask for decks from 1 up.
QTreeWidgetItem* deckNode(QTreeWidget* tree, int deck)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if (CardDeckDialog::DeckOf(*it) == deck)
            return *it;
    return nullptr;
}

// Imitates a mouse click. setCurrentItem alone does not emit itemClicked, so the signal is sent by
// hand once the node is current.
void clickNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    tree->setCurrentItem(node);
    emit tree->itemClicked(node, 0);
}

// The back every face-down card shows, and the faces of the others.
struct Backs {
    // A set, so one element means that all face-down cards show the same back. A face-down card
    // showing anything but a back adds -1, which no expected set contains.
    QSet<int> downBacks;
    // Turns false as soon as one card that is not face-down shows something other than its own
    // face.
    bool facesKept = true;
};

// Compares the table model with what was drawn: the model says how each card lies, the surface
// which picture its sprite shows. The result is a snapshot, so it must be taken again after each
// change.
Backs backsOnTable(const RecordingSurface& surface)
{
    Backs b;
    TableModel& play = app::table();
    for (short id = 0; id < play.TotalCards(); ++id) {
        const PictureRef shown = surface.picture(TableController::CardSprite(id));
        // Face mode 0 is face-down; cards in other modes must show their face.
        if (play.FaceMode(id) == 0) {
            b.downBacks.insert(shown.kind == PictureKind::Back ? shown.id : -1);
        } else if (shown != PictureRef{PictureKind::Face, play.Face(id)}) {
            b.facesKept = false;
        }
    }
    return b;
}

// The titles come in a fixed order, card, undo, undoall, replay, and the tests pick them by
// position: at(2) is undoall.
QStringList frameTitles(AnimationDialog& d)
{
    QStringList titles;
    for (const char* name : {"fraCard", "fraUndo", "fraUndoall", "fraReplay"})
        titles << d.findChild<QGroupBox*>(name)->title();
    return titles;
}

QSlider* slider(AnimationDialog& d, const char* name) { return d.findChild<QSlider*>(name); }

}  // namespace

class TestDeckAndSpeeds : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> table;

private slots:
    // The "never stored" row and cancelStoresNothing need settings without a deck index from an
    // earlier test.
    void init() { table = std::make_unique<TableFixture>(); }
    void cleanup() { table.reset(); }

    void deckTreeFollowsTheGroups()
    {
        CardDeckDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Customize Card Deck"));
        auto* tree = d.findChild<QTreeWidget*>("tvDeck");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Card Decks"));
        QVERIFY(root->isExpanded());
        // The list begins with the number of groups as text and the names follow, so the name of
        // group g is at g + 1.
        const QStringList groups = app::pictures().DeckGroups();
        QCOMPARE(root->childCount(), groups.first().toInt());
        QList<int> decks;
        for (int g = 0; g < root->childCount(); ++g) {
            QTreeWidgetItem* group = root->child(g);
            QCOMPARE(group->text(0), groups.at(g + 1));
            QCOMPARE(CardDeckDialog::DeckOf(group), 0);
            int previous = 0;
            for (int i = 0; i < group->childCount(); ++i) {
                const int deck = CardDeckDialog::DeckOf(group->child(i));
                QCOMPARE(group->child(i)->text(0), groups.at(g + 1) + " " + QString::number(i + 1));
                QCOMPARE(app::pictures().DeckGroup(deck), g + 1);
                // Starting from 0, this also rules out deck 0 for a leaf.
                QVERIFY(deck > previous);  // in index order
                previous = deck;
                decks << deck;
            }
        }
        // Decks rise within a group and belong to that group alone, so none can appear twice. With
        // DeckCount() different numbers running from 1 to DeckCount(), the tree holds every deck
        // exactly once.
        std::sort(decks.begin(), decks.end());
        QCOMPARE(decks.size(), app::pictures().DeckCount());
        QCOMPARE(decks.first(), 1);
        QCOMPARE(decks.last(), app::pictures().DeckCount());
        QVERIFY(d.findChild<QPushButton*>("cmdOK")->isDefault());
    }

    void storedDeckIsChosenOnLoad_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        // -1 stands for no setting at all and is never written; 0 and 99 are written but name no
        // deck. All three fall back to deck 7.
        QTest::newRow("never stored") << -1 << 7;
        QTest::newRow("zero") << 0 << 7;
        QTest::newRow("beyond the decks") << 99 << 7;
        QTest::newRow("deck 3") << 3 << 3;
    }
    void storedDeckIsChosenOnLoad()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        if (stored >= 0)
            table->settings.Put("BackGround", "DeckIndex", SettingValue::Integer(stored));
        CardDeckDialog d;
        QCOMPARE(d.ChosenDeck(), chosen);
        auto* tree = d.findChild<QTreeWidget*>("tvDeck");
        QCOMPARE(CardDeckDialog::DeckOf(tree->currentItem()), chosen);
        QVERIFY(tree->currentItem()->parent()->isExpanded());
        const QImage shown = d.findChild<QLabel*>("PicDeck")->pixmap().toImage();
        // Both images are brought to one format first, because QImage also compares formats. The
        // expected back is drawn at the size of the label's picture, so only the drawing itself
        // can differ.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 app::pictures().DeckBack(chosen, shown.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void okTurnsEveryFaceDownCard()
    {
        QVERIFY(table->deal("Klondike", 4321));
        // Deck 7 is the default, as nothing has been stored yet.
        QCOMPARE(backsOnTable(table->surface).downBacks, QSet<int>{7});

        CardDeckDialog d;
        auto* tree = d.findChild<QTreeWidget*>("tvDeck");
        clickNode(tree, tree->topLevelItem(0)->child(0));  // a group chooses nothing
        QCOMPARE(d.ChosenDeck(), 7);
        clickNode(tree, deckNode(tree, 3));
        QCOMPARE(d.ChosenDeck(), 3);
        QCOMPARE(backsOnTable(table->surface).downBacks, QSet<int>{7});  // not before OK

        d.findChild<QPushButton*>("cmdOK")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(table->settings.Stored("BackGround", "DeckIndex"), SettingValue::Integer(3));
        // The cards already on the table are redrawn at once with the new back, while face-up
        // cards keep their faces.
        const Backs after = backsOnTable(table->surface);
        QCOMPARE(after.downBacks, QSet<int>{3});
        QVERIFY(after.facesKept);

        QVERIFY(table->deal("Klondike", 99));  // and the next deal
        QCOMPARE(backsOnTable(table->surface).downBacks, QSet<int>{3});
    }

    void cancelStoresNothing()
    {
        QVERIFY(table->deal("Klondike", 4321));
        CardDeckDialog d;
        auto* tree = d.findChild<QTreeWidget*>("tvDeck");
        clickNode(tree, deckNode(tree, 12));
        d.findChild<QPushButton*>("cmdCancel")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The setting must stay missing; storing the default 7 on Cancel would fail here.
        QVERIFY(table->settings.Stored("BackGround", "DeckIndex").IsMissing());
        QCOMPARE(backsOnTable(table->surface).downBacks, QSet<int>{7});
    }

    void defaultSpeedsShowTheirPositions()
    {
        AnimationDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Animation"));
        // A caption shows the slider position, which is 50 less the stored speed: the replay speed
        // of 7 appears as 43.
        QCOMPARE(frameTitles(d), (QStringList{"Card Moving Speed : 45", "Undo/Redo Speed : 45",
                                              "Undoall/Redoall Speed : 48", "Replay Speed : 43"}));
        for (QSlider* s : d.findChildren<QSlider*>()) {
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 50);
            QCOMPARE(s->pageStep(), 5);
            QCOMPARE(s->singleStep(), 1);
        }
        QVERIFY(d.findChild<QPushButton*>("cmdOK")->isDefault());
    }

    void movingASliderRewritesTheCaptions()
    {
        AnimationDialog d;
        // One page step down is 5, so the undoall slider goes from 48 to 43.
        slider(d, "sldUndoall")->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(frameTitles(d).at(2), QStringLiteral("Undoall/Redoall Speed : 43"));
        slider(d, "sldCard")->setValue(12);
        QCOMPARE(frameTitles(d).at(0), QStringLiteral("Card Moving Speed : 12"));
        // The replay caption was 43 before either slider moved and must not follow them.
        QCOMPARE(frameTitles(d).at(3), QStringLiteral("Replay Speed : 43"));
    }

    void okStoresFiftyLessThePosition()
    {
        AnimationDialog d;
        slider(d, "sldCard")->setValue(50);    // right end: fastest
        slider(d, "sldUndo")->setValue(0);     // left end: slowest
        slider(d, "sldUndoall")->setValue(30);
        d.findChild<QPushButton*>("cmdOK")->click();
        // Position 50 is stored as 0, 0 as 50 and 30 as 20. The untouched replay slider stands at
        // 43 and gives back 7.
        QCOMPARE(AnimationSpeeds::CardSpeed.Get(), qint16(0));
        QCOMPARE(AnimationSpeeds::UndoSpeed.Get(), qint16(50));
        QCOMPARE(AnimationSpeeds::UndoallSpeed.Get(), qint16(20));
        QCOMPARE(AnimationSpeeds::ReplaySpeed.Get(), qint16(7));  // untouched, stored as it was

        // A second dialog turns the stored speeds back into positions, so storing and loading must
        // be exact opposites.
        AnimationDialog again;
        QCOMPARE(frameTitles(again), (QStringList{"Card Moving Speed : 50", "Undo/Redo Speed : 0",
                                                  "Undoall/Redoall Speed : 30", "Replay Speed : 43"}));
        slider(again, "sldReplay")->setValue(1);
        again.findChild<QPushButton*>("cmdCancel")->click();
        QCOMPARE(AnimationSpeeds::ReplaySpeed.Get(), qint16(7));
    }
};

QUORREL_GUI_TEST_MAIN(TestDeckAndSpeeds)
#include "tst_deckandspeeds.moc"
