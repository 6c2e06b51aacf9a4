// Thousands of damaged created-game files: reading them never crashes or
// hangs; a file that is taken holds rules the studio offers and deals 52
// distinct cards; a refused one leaves the current rules as they were.
#include "core/App.h"
#include "core/TableSetup.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "support/FileBytes.h"
#include "support/Mutations.h"
#include "support/TableFixture.h"
#include "support/TestMain.h"

#include <QSet>

// Damages one well-formed studio file again and again and loads each result by its game name.
// Every round starts from a known standard game, so a refusal can be checked against the rules
// held just before it. When a file is taken, the test goes on to build the layout and deal from
// it. The fixture gives a fresh session around the test.
class TestFuzzDefinitions : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> m_table;

private slots:
    void init() { m_table = TableFixture::FreshSession(); }
    void cleanup() { m_table.reset(); }

    void mutatedCreatedGamesAreTakenSoundOrRefused()
    {
        Definitions& custom = app::definitions();
        QVERIFY(custom.StandardGame(QStringLiteral("Lawn")));
        GameDefinition def = custom.Definition();
        def.GameName = QStringLiteral("Fuzzed");
        const QByteArray good = Definitions::StudioFileText(def);
        const QString path = Definitions::StudioFilePath(QStringLiteral("Fuzzed"));
        QVERIFY(WriteFileBytes(path, good));
        // The catalogue is refreshed once the file exists under its name. The rounds then rewrite
        // the same path with new contents.
        app::catalogue().Refresh_NewGames();
        // A fixed seed makes each run damage the file in the same ways, so a failing round can be
        // repeated.
        QRandomGenerator random(99);
        int taken = 0;
        for (int round = 0; round < 2000; ++round) {
            // Without this reset, the rules of a file taken in an earlier round would be the ones
            // compared after a refusal.
            QVERIFY(custom.StandardGame(QStringLiteral("Klondike")));
            const GameDefinition before = custom.Definition();
            QVERIFY(WriteFileBytes(path, MutateText(good, random)));
            if (!custom.Init(QStringLiteral("Fuzzed"))) {
                QCOMPARE(custom.Definition().HPiles, before.HPiles);
                QCOMPARE(custom.Definition().GOrder, before.GOrder);
                continue;
            }
            ++taken;
            QVERIFY(Definitions::IsOfferedByStudio(custom.Definition()));
            BuildTableLayout();
            // The round number serves as the game number, so the taken files are dealt in
            // different orders.
            QVERIFY(app::table().Init(round));
            QSet<short> cards;
            for (short cell = 0; cell < area::Count; ++cell)
                for (short pile = 0; pile < TableModel::kMaxPiles; ++pile)
                    for (short pos = 0; pos <= app::table().GetTop(cell, pile); ++pos)
                        cards << app::table().GetPicID(cell, pile, pos);
            // The set drops duplicates, so 52 means that many different ids. An id of -1 would
            // count as one of them, which is why the next check is needed.
            QCOMPARE(cards.size(), 52);
            QVERIFY(!cards.contains(-1));
        }
        // Guards against a loader that refuses everything, which would pass all the rounds without
        // one deal.
        QVERIFY(taken > 0);
    }
};

QUORREL_TEST_MAIN(TestFuzzDefinitions)
#include "tst_fuzzdefinitions.moc"
