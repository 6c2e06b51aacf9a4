// The game studio without its windows: the nine rule choices, the details
// of a created game, and creating, editing, deleting and playing created
// games with their questions and refusals.
#include "core/App.h"
#include "game/Game.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "library/SelectCatalog.h"
#include "library/Studio.h"
#include "library/StudioChoices.h"
#include "library/StudioWizardSteps.h"
#include "support/FileBytes.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

using StudioChoices::Flag;
using StudioChoices::List;

// Lets the enum travel through QTest::addColumn and QFETCH, which store values by their Qt meta
// type. It must stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(StudioChoices::List)

namespace {

// The games the select dialog lists under "Created Games".
QStringList selectableCreatedGames()
{
    QStringList names;
    // The category's heading node has an empty tag and is skipped, which leaves only the games.
    for (const SelectCatalog::Node& node : SelectCatalog::Entries("Org"))
        if (!node.tag.isEmpty()) names << node.tag;
    return names;
}

// The rule lines of a game file without its name. The first begins with piles 7, order 6 (Down
// Alternate Color), space 12 (King), wrapping 0, multi move 1 and suits 2 (Four); the second holds
// foundation order 0, base 0 (Ace) and initial cards 0.
const QByteArray kKlondikeLines = "7,6,12,0,1,2,0\r\n0,0,0\r\n";

QString gam(const QString& file) { return app::catalogue().GamesFolder() + "/" + file; }

// A created game on disk and in the catalogue.
void createGame(const QString& name, const QByteArray& numbers = "9,15,13,1,0,1,0\r\n3,4,2\r\n")
{
    // The default numbers differ from Klondike in each choice the studio offers. They begin with 9
    // piles, order 15, space 13, wrapping on, multi move off and suits 1 (Two), then give
    // foundation order 3, base 4 (Five) and 2 initial cards.
    QVERIFY(WriteFileBytes(gam(name + ".gam"), "\"" + name.toUtf8() + "\"\r\n" + numbers));
    // Needed after each write, because the catalogue lists a new file only when it is refreshed.
    app::catalogue().Refresh_NewGames();
}

}  // namespace

// Studio works on the app-wide definition, reached here through custom(), so the order of calls
// matters: something must load a definition before choices are read, stored or saved. Questions
// and messages go to the fixture's fake prompts, where a test queues its answers beforehand and
// reads the messages afterwards.
class TestStudio : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_fixture;

    FakePrompts& prompts() { return m_fixture->prompts; }
    Definitions& custom() { return app::definitions(); }

private slots:
    void init()
    {
        m_fixture = TableFixture::FreshSession();
        // The name of the game being edited is set apart from the fixture, so one left by an
        // earlier test is cleared here.
        Studio::SetEditGameName(QString());
    }
    void cleanup() { m_fixture.reset(); }

    // ---- The choices ----

    void choiceLists_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("firstCode");
        QTest::addColumn<int>("lastCode");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<bool>("icons");
        QTest::newRow("base") << List::GBase << "imcGBase" << 0 << 12 << "Ace" << "King" << true;
        QTest::newRow("foundation order") << List::GOrder << "imcGorder" << 0 << 8 << "Up Same Suit"
                                          << "Down Other Suits" << true;
        QTest::newRow("initial cards") << List::GCards << "imcGCards" << 0 << 4 << "0" << "4" << false;
        // Codes need not start at 0: piles run from 4 to 9, which gives six items.
        QTest::newRow("piles") << List::HPiles << "imcHPiles" << 4 << 9 << "4" << "9" << false;
        QTest::newRow("space") << List::HSpace << "imcHSpace" << 0 << 13 << "Ace" << "Any Card" << true;
        QTest::newRow("tableau order") << List::HOrder << "imcHorder" << 0 << 15 << "Up Same Suit"
                                       << "Up/Down Any Suit" << true;
        // The suits codes are 1 and 2 for "Two" and "Four", so the code is not the number of
        // suits.
        QTest::newRow("suits") << List::Suits << "imcSuits" << 1 << 2 << "Two" << "Four" << false;
    }
    void choiceLists()
    {
        QFETCH(List, list);
        QFETCH(QString, control);
        QFETCH(int, firstCode);
        QFETCH(int, lastCode);
        QFETCH(QString, firstText);
        QFETCH(QString, lastText);
        QFETCH(bool, icons);
        QCOMPARE(StudioChoices::ControlName(list), control);
        QCOMPARE(StudioChoices::HasIcons(list), icons);
        const QList<StudioChoices::Item> items = StudioChoices::Items(list);
        // The codes run without a gap, so the first and last give the length: for piles 9 - 4 + 1
        // = 6.
        QCOMPARE(items.size(), lastCode - firstCode + 1);
        for (int row = 0; row < items.size(); ++row) {
            QCOMPARE(items[row].code, qint16(firstCode + row));  // codes in list order, none left out
            QVERIFY(!items[row].text.isEmpty());
        }
        QCOMPARE(items.first().text, firstText);
        QCOMPARE(items.last().text, lastText);
    }

    // Both order lists share codes 0 to 8 and their texts. The tableau goes on with seven more, 9
    // to 15, so a code means the same in either list.
    void tableauOrderTextsAfterTheFoundationOnes()
    {
        const QList<StudioChoices::Item> tableau = StudioChoices::Items(List::HOrder);
        const QList<StudioChoices::Item> foundation = StudioChoices::Items(List::GOrder);
        for (int row = 0; row < foundation.size(); ++row) QCOMPARE(tableau[row].text, foundation[row].text);
        const QStringList rest = {"Down Any Suit", "Any Card", "Up/Down Same Suit", "Up/Down Alternate Color",
                                  "Up/Down Same Color", "Up/Down Other Suits", "Up/Down Any Suit"};
        // Row 9 + i is also the code, since the tableau list starts at 0: "Up/Down Any Suit" is i
        // = 6, code 15.
        for (int i = 0; i < rest.size(); ++i) QCOMPARE(tableau[9 + i].text, rest[i]);
    }

    void preselectionFollowsTheCurrentDefinition_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("shown");  // GBase GOrder GCards HPiles HSpace HOrder Suits
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("aceKing");
        QTest::newRow("Klondike") << "Klondike"
                                  << QStringList{"Ace", "Up Same Suit", "0", "7", "King", "Down Alternate Color", "Four"}
                                  << true << false;
        QTest::newRow("Klondike Reversed")
            << "Klondike Reversed"
            << QStringList{"King", "Down Same Suit", "4", "7", "Ace", "Up Alternate Color", "Four"} << true << false;
        QTest::newRow("created") << "Mine"
                                 << QStringList{"Five", "Up Other Suits", "2", "9", "Any Card", "Up/Down Any Suit", "Two"}
                                 << false << true;
    }
    void preselectionFollowsTheCurrentDefinition()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, shown);
        QFETCH(bool, multi);
        QFETCH(bool, aceKing);
        // Created for each row, though only the last one uses it.
        createGame("Mine");  // 9 piles, Up/Down Any Suit, any card, wrapping, no multi; Up Other Suits from Five
        QVERIFY(custom().Init(game));
        QStringList selected;
        for (const List list : StudioChoices::AllLists) {
            // The result is a row in the list, not a code. Klondike's 7 piles are row 3, because
            // the list starts at 4; the item at that row must lead back to the stored value.
            const int row = StudioChoices::CurrentRow(custom(), list);
            QVERIFY(row >= 0);
            const StudioChoices::Item item = StudioChoices::Items(list).at(row);
            QCOMPARE(item.code, StudioChoices::Value(custom(), list));
            selected << item.text;
        }
        // AllLists gives the order of the texts, so the rows above must name them in the same
        // sequence.
        QCOMPARE(selected, shown);
        QCOMPARE(StudioChoices::IsOn(custom(), Flag::Multi), multi);
        QCOMPARE(StudioChoices::IsOn(custom(), Flag::AceKing), aceKing);
    }

    // A definition may hold a value that its list does not offer. CurrentRow then answers -1
    // instead of picking the nearest item, so callers must expect no selection.
    void valueNotOfferedSelectsNothing()
    {
        QVERIFY(custom().Init("Klondike"));
        custom().SetGBase(13);    // a random base is never offered
        custom().SetGOrder(9);    // foundations do not build "Down Any Suit"
        // One below the smallest choice, 4; the two values before it lie one above the largest, 12
        // and 8.
        custom().SetHPiles(3);
        QCOMPARE(StudioChoices::CurrentRow(custom(), List::GBase), -1);
        QCOMPARE(StudioChoices::CurrentRow(custom(), List::GOrder), -1);
        QCOMPARE(StudioChoices::CurrentRow(custom(), List::HPiles), -1);
    }

    void choicesStoreTheirCodes()
    {
        QVERIFY(custom().Init("Klondike"));
        const GameDefinition before = custom().Definition();
        // Stores the last item of each list, which differs from Klondike's value everywhere except
        // for suits, where Klondike already has 2.
        for (const List list : StudioChoices::AllLists) {
            const StudioChoices::Item last = StudioChoices::Items(list).last();
            StudioChoices::Store(custom(), list, last.code);
            QCOMPARE(StudioChoices::Value(custom(), list), last.code);
        }
        // Klondike has multi move on and wrapping off, so both switches really change.
        StudioChoices::Store(custom(), Flag::Multi, false);
        StudioChoices::Store(custom(), Flag::AceKing, true);
        // Only the nine fields the studio offers are altered in the copy. Comparing whole
        // definitions shows that Store touches nothing else.
        GameDefinition expected = before;
        expected.GBase = 12;
        expected.GOrder = 8;
        expected.GCards = 4;
        expected.HPiles = 9;
        expected.HSpace = 13;
        expected.HOrder = 15;
        expected.Suits = 2;
        expected.HMulti = 0;
        expected.HAK = 1;
        QCOMPARE(custom().Definition(), expected);
    }

    // The preview changes with the base card, the initial cards, the piles and the suits. The two
    // orders and the space rule leave it as it is, so changing them need not redraw it.
    void onlyTheDrawnParametersRedrawThePreview()
    {
        QStringList redrawing;
        for (const List list : StudioChoices::AllLists)
            if (StudioChoices::ChangesPreview(list)) redrawing << StudioChoices::ControlName(list);
        QCOMPARE(redrawing, (QStringList{"imcGBase", "imcGCards", "imcHPiles", "imcSuits"}));
    }

    // ---- Details ----

    void detailsOfAGame()
    {
        createGame("Mine");
        QVERIFY(custom().Init("Mine"));
        // Eight rows for nine choices: the suits setting has none. Codes appear as their list
        // texts and the two switches as True or False.
        QCOMPARE(Studio::DetailRows(custom().Definition()),
                 (QStringList{"Tableau Card Arranging Order : Up/Down Any Suit", "Number of Tableau Piles : 9",
                              "Tableau Space Filling Card : Any Card", "Ace-King Wrapping in Tableau : True",
                              "Multi Move in Tableau : False", "Foundation Card Arranging Order : Up Other Suits",
                              "Foundation Base Card : Five", "Initial Cards in Foundation : 2"}));
    }

    // ---- Create and edit ----

    void newDesignUnchangedIsKlondikeAsNewGame01()
    {
        // Loads another game first, so that finding Klondike afterwards proves StartNewDesign
        // loaded it.
        custom().Init("Excel");
        Studio::StartNewDesign();
        QCOMPARE(custom().GameName(), QString("Klondike"));
        // The second argument tells a new design (false) from an edit (true); it decides whether
        // an existing name is asked about.
        QVERIFY(Studio::SaveDesign(Studio::NewGameName(), false));
        // The file is the quoted name on its own line, then the rule lines, compared byte for byte
        // with their CRLF line ends.
        QCOMPARE(ReadFileBytes(gam("New Game 01.gam")), "\"New Game 01\"\r\n" + kKlondikeLines);
        QCOMPARE(prompts().lastMessage(), QString("Successfully Saved Game : New Game 01"));
        // At once in the catalogue every list reads.
        QCOMPARE(app::catalogue().GetGName(6), QString("New Game 01"));
        QVERIFY(app::catalogue().IsOriginal("New Game 01"));
        QCOMPARE(Studio::CreatedGames(), QStringList{"New Game 01"});
        QCOMPARE(selectableCreatedGames(), QStringList{"New Game 01"});
    }

    void creatingUnderAnExistingNameAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("No keeps the old file") << int(MsgAnswer::No) << false;
        QTest::newRow("Yes replaces it") << int(MsgAnswer::Yes) << true;
    }
    void creatingUnderAnExistingNameAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        createGame("Mine");
        const QByteArray before = ReadFileBytes(gam("Mine.gam"));
        Studio::StartNewDesign();
        // Queued before SaveDesign, which asks its question while it runs.
        prompts().answers.enqueue(MsgAnswer(answer));
        QCOMPARE(Studio::SaveDesign("Mine", false), saved);
        QCOMPARE(prompts().messages.first().text,
                 QString("Another Game exists with the same name. Do you want to overwrite ?"));
        // After "No" the bytes must be the old ones. After "Yes" the new design, still Klondike's
        // rules, stands under the old name.
        QCOMPARE(ReadFileBytes(gam("Mine.gam")), saved ? "\"Mine\"\r\n" + kKlondikeLines : before);
        QCOMPARE(QDir(app::catalogue().GamesFolder()).entryList(QDir::Files), QStringList{"Mine.gam"});
    }

    void editingRewritesTheGameWithoutAsking()
    {
        createGame("Mine");
        // BeginEdit does two things: it remembers the name and loads that game's rules into the
        // shared definition, as the next two checks show.
        QVERIFY(Studio::BeginEdit("Mine"));
        QCOMPARE(Studio::EditGameName(), QString("Mine"));
        QCOMPARE(custom().HPiles(), qint16(9));
        StudioChoices::Store(custom(), List::HPiles, 5);
        // With true, the existing file is expected to be the game's own, so no overwrite question
        // comes.
        QVERIFY(Studio::SaveDesign("Mine", true));
        QCOMPARE(prompts().messages.size(), 1);  // only the confirmation
        // Only the first number has changed, from 9 piles to 5; the rest is written back as it was
        // read.
        QCOMPARE(ReadFileBytes(gam("Mine.gam")), QByteArray("\"Mine\"\r\n5,15,13,1,0,1,0\r\n3,4,2\r\n"));
    }

    // ---- The game in play ----

    void theGameInPlayCanBeNeitherEditedNorDeleted()
    {
        createGame("Mine");
        QVERIFY(app::game().PlayNumber("Mine", 5));
        QVERIFY(Studio::IsInPlay("Mine"));
        QVERIFY(!Studio::BeginEdit("Mine"));
        QCOMPARE(prompts().lastMessage(),
                 QString("You cannot edit the current playing game. To edit this game please close this game."));
        QCOMPARE(prompts().messages.last().icon, MsgIcon::Information);
        QVERIFY(!Studio::DeleteGame("Mine"));
        QCOMPARE(prompts().lastMessage(),
                 QString("You cannot delete the current playing game. To delete this game please close this game."));
        QVERIFY(QFile::exists(gam("Mine.gam")));
        // Another created game, and the same game once it no longer runs, may.
        createGame("Other");
        QVERIFY(Studio::BeginEdit("Other"));
        // The session still holds Mine as its last game; ending the run is enough to free it for
        // editing and deleting.
        app::game().SetGame_Running(false);
        QVERIFY(Studio::BeginEdit("Mine"));
        prompts().answers.enqueue(MsgAnswer::Yes);
        QVERIFY(Studio::DeleteGame("Mine"));
    }

    // ---- Delete ----

    void deleteAsksAndRemovesEveryFileOfTheGame()
    {
        createGame("Zeta");
        // On a case-sensitive file system this is a second file for the same game, differing only
        // in its ending. Deleting must remove both, or the game would come back at the next
        // refresh.
        QVERIFY(WriteFileBytes(gam("Zeta.GAM"), "\"Zeta\"\r\n" + kKlondikeLines));
        createGame("Keep");
        // "No" first, to show that nothing is touched before the question is answered.
        prompts().answers.enqueue(MsgAnswer::No);
        QVERIFY(!Studio::DeleteGame("Zeta"));
        QCOMPARE(prompts().messages.last().text, QString("Are you sure you want to delete game : Zeta ?"));
        QCOMPARE(prompts().messages.last().icon, MsgIcon::Error);
        QCOMPARE(prompts().messages.last().buttons, MsgButtons::YesNo);
        QVERIFY(QFile::exists(gam("Zeta.gam")) && QFile::exists(gam("Zeta.GAM")));

        prompts().answers.enqueue(MsgAnswer::Yes);
        QVERIFY(Studio::DeleteGame("Zeta"));
        QCOMPARE(QDir(app::catalogue().GamesFolder()).entryList(QDir::Files), QStringList{"Keep.gam"});
        // The five standard games and Keep. Ids start at 1, so 0 stands for a game that is not
        // listed.
        QCOMPARE(app::catalogue().TotalGames(), qint16(6));
        QCOMPARE(app::catalogue().GetGameID("Zeta"), qint16(0));
        QCOMPARE(selectableCreatedGames(), QStringList{"Keep"});
    }

    void deletingAGameWhoseFileHasGoneStillRefreshes()
    {
        createGame("Ghost");
        // The file goes behind the catalogue's back, so the game is still listed although nothing
        // is left to delete.
        QFile::remove(gam("Ghost.gam"));
        QVERIFY(app::catalogue().GameExists("Ghost"));  // listed until the next refresh
        // Success here means that the game is gone from the list; a missing file is not a failure.
        QVERIFY(Studio::DeleteGame("Ghost"));
        QVERIFY(!app::catalogue().GameExists("Ghost"));
    }

    // ---- Unreadable files ----

    void aFileThatDoesNotReadIsRefusedWithItsName()
    {
        // The name line can be read, but the rules begin with a word where a number is needed.
        // That is enough to list the game but not to load it.
        QVERIFY(WriteFileBytes(gam("Bad.gam"), "\"Bad\"\r\nseven,6\r\n"));
        app::catalogue().Refresh_NewGames();
        QCOMPARE(Studio::CreatedGames(), QStringList{"Bad"});  // listed, with a note
        const QString note = Studio::FileProblem("Bad");
        QVERIFY2(note.contains(QDir::toNativeSeparators(gam("Bad.gam"))), qPrintable(note));
        // Taken before the refused calls, to show that none of them leaves a half-read definition
        // behind.
        const GameDefinition before = custom().Definition();
        QVERIFY(!Studio::PlayGame("Bad"));
        // The message is the same text FileProblem gives, so the list's note and the refusal
        // cannot differ.
        QCOMPARE(prompts().lastMessage(), note);
        QVERIFY(!Studio::BeginEdit("Bad"));
        QVERIFY(!Studio::ShowRules("Bad"));
        QCOMPARE(custom().Definition(), before);
        QVERIFY(!app::game().Game_Running());
        // Every other way of starting it names the file too.
        prompts().messages.clear();
        QVERIFY(!app::game().PlayNumber("Bad", 3));
        QCOMPARE(prompts().lastMessage(), note);
    }

    void playStartsANewRandomDealOfTheGame()
    {
        createGame("Mine");
        QVERIFY(Studio::PlayGame("Mine"));
        QCOMPARE(app::game().GameName(), QString("Mine"));
        QVERIFY(app::game().Game_Running());
        // Klondike has 7 piles, so 9 shows that the created game's own rules were loaded for the
        // deal.
        QCOMPARE(custom().HPiles(), qint16(9));
    }

    // ---- Wizard pages ----

    void wizardLabelsAnswerOnlyWhereTheyMay()
    {
        // The steps object keeps only the page and which labels answer, so it can be walked
        // through without a window. Pages run from 0 to 3.
        StudioWizardSteps steps;
        struct Step { char action; int page; bool back, next, finish; };
        // b: Back, n: Next; the state after each.
        const Step walk[] = {
            {'b', 0, false, true, false}, {'n', 1, true, true, false}, {'n', 2, true, true, false},
            {'n', 3, true, false, true},  {'n', 3, true, false, true}, {'b', 2, true, true, false},
            {'b', 1, true, true, false},  {'b', 0, false, true, false}, {'b', 0, false, true, false},
        };
        QCOMPARE(steps.page, 0);
        // The state before any action must already be that of page 0, since the walk checks only
        // what follows a step.
        QVERIFY(!steps.backEnabled && steps.nextEnabled && !steps.finishEnabled);
        for (const Step& s : walk) {
            if (s.action == 'n') steps.Next();
            else steps.Back();
            QCOMPARE(steps.page, s.page);
            QCOMPARE(steps.backEnabled, s.back);
            QCOMPARE(steps.nextEnabled, s.next);
            QCOMPARE(steps.finishEnabled, s.finish);
        }
    }
};

QUORREL_TEST_MAIN(TestStudio)
#include "tst_studio.moc"
