// The rules window's page, composed from a game's definition.
#include "engine/GameDefinition.h"
#include "library/RulesPage.h"
#include "support/KlondikeDefinition.h"
#include "support/TestMain.h"

namespace {

// "caption|value" per line, the rule as "---".
QStringList texts(const QList<RulesLine>& page)
{
    // A rule line is recognised by its kind, whatever its texts hold. The bar is written only when
    // there is a value, so "Object : " stands alone while the stock line becomes "Stock|(1 Pile)".
    QStringList out;
    for (const RulesLine& l : page)
        out << (l.kind == RulesLine::Rule ? QStringLiteral("---")
                                          : l.value.isEmpty() ? l.caption : l.caption + QLatin1Char('|') + l.value);
    return out;
}

// Finds a line by its height on the page, which the tests use as its address: 2115 is the
// foundation line, for example, and 4170 the tableau line. The pointer leads into the page passed
// in and is good only as long as that list lives and is unchanged.
const RulesLine* lineAt(const QList<RulesLine>& page, int y)
{
    for (const RulesLine& l : page)
        if (l.y == y) return &l;
    return nullptr;
}

}  // namespace

// No fixture is needed: Compose builds the page from the definition it is given, and the tests
// read the returned lines.
class TestRulesPage : public QObject {
    Q_OBJECT

private slots:
    void klondikeReadsLineByLine()
    {
        const QList<RulesLine> page = RulesPage::Compose(KlondikeDefinition());
        QCOMPARE(texts(page), (QStringList{
            "Klondike",
            "1 Deck (52 cards)",
            "---",
            "Object : ",
            "To move all the cards to the foundation. ",
            "Layout : ",
            "Foundation|(4 Piles, 0 Cards, Ace Base)",
            "Build Foundation |Up Same Suit",
            "Stock|(1 Pile)",
            "Click on the stock to deal a card to the waste. Unlimited Redeals are allowed. ",
            "Waste|(1 Pile)",
            "Top card is available for play to the tableau or to the foundations. ",
            "Tableau|(7 Piles)",
            "Build Tableau|Down Alternate Color",
            "Top card of each column is available for play to the foundations or to the tableau or to the free cells.",
            "Spaces in tableau may be filled with |King",
            "Ranking of cards (Ace-King Wrapping) is|Not Continuous",
            "A packed sequence of cards can be moved to another tableau column.",
        }));
        // One height for each of the 18 lines above, in the same order. The gaps differ, so a line
        // added or moved on the page shifts the heights that lineAt relies on in both tests.
        QList<int> heights;
        for (const RulesLine& l : page) heights << l.y;
        QCOMPARE(heights, (QList<int>{120, 540, 855, 1065, 1305, 1695, 2115, 2370, 2775, 3000, 3555, 3795, 4170,
                                      4485, 4755, 5250, 5565, 5880}));
        QCOMPARE(page[0].kind, RulesLine::Title);
        // Pile counts and rule texts are different kinds of value, though both stand in the value
        // field.
        QCOMPARE(lineAt(page, 2115)->valueKind, RulesLine::PileCount);
        QCOMPARE(lineAt(page, 4170)->valueKind, RulesLine::PileCount);
        QCOMPARE(lineAt(page, 2370)->valueKind, RulesLine::Definition);
        QCOMPARE(lineAt(page, 5565)->valueKind, RulesLine::Definition);
        // The moving sentence depends on the game's HMulti, as the next test shows, and so is
        // marked as coming from the definition; the line at 4755 is not.
        QVERIFY(lineAt(page, 5880)->fromDefinition);
        QVERIFY(!lineAt(page, 4755)->fromDefinition);
    }

    // The two rows switch HAK and HMulti together and expect the ranking text and the moving
    // sentence to follow.
    void aCreatedGameShowsItsOwnRules_data()
    {
        QTest::addColumn<int>("hak");
        QTest::addColumn<int>("hmulti");
        QTest::addColumn<QString>("ranking");
        QTest::addColumn<QString>("moving");
        QTest::newRow("wrapping, packed moves") << 1 << 1 << "Continuous"
                                                << "A packed sequence of cards can be moved to another tableau column.";
        QTest::newRow("neither") << 0 << 0 << "Not Continuous" << "Only one card can be moved at a time.";
    }
    void aCreatedGameShowsItsOwnRules()
    {
        QFETCH(int, hak);
        QFETCH(int, hmulti);
        QFETCH(QString, ranking);
        QFETCH(QString, moving);
        // Starts from a default definition and sets only the fields whose texts are checked below.
        GameDefinition d;
        d.GameName = QStringLiteral("My Own");
        d.HPiles = 9;
        // The codes turn into the texts expected below: order 15 is "Up/Down Any Suit", space 13
        // "Any Card", foundation order 5 "Down Same Suit" and base 12 "King", with Ace as 0.
        d.HOrder = 15;
        d.HSpace = 13;
        d.HAK = qint16(hak);
        d.HMulti = qint16(hmulti);
        d.GOrder = 5;
        d.GBase = 12;
        d.GCards = 4;
        const QList<RulesLine> page = RulesPage::Compose(d);
        QCOMPARE(lineAt(page, 120)->caption, QStringLiteral("My Own"));
        QCOMPARE(lineAt(page, 2115)->value, QStringLiteral("(4 Piles, 4 Cards, King Base)"));
        QCOMPARE(lineAt(page, 2370)->value, QStringLiteral("Down Same Suit"));
        QCOMPARE(lineAt(page, 4170)->value, QStringLiteral("(9 Piles)"));
        QCOMPARE(lineAt(page, 4485)->value, QStringLiteral("Up/Down Any Suit"));
        QCOMPARE(lineAt(page, 5250)->value, QStringLiteral("Any Card"));
        QCOMPARE(lineAt(page, 5565)->value, ranking);
        // This sentence is the line's caption and not its value, unlike the ranking text just
        // above.
        QCOMPARE(lineAt(page, 5880)->caption, moving);
    }
};

QUORREL_TEST_MAIN(TestRulesPage)
#include "tst_rulespage.moc"
