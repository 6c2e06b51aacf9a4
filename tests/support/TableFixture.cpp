/*
 * Runs the real table, game and journal on recording and in-memory services. The constructor
 * creates the long-lived objects and the destructor releases them; the catalogue must be filled
 * before a deal, as FreshSession does. A deal sets up definitions, layout and table in that order,
 * and arrange then rebuilds the position card by card through the table model. The text forms of
 * piles and cards are shared with the table printer, so a test can compare what it laid out with
 * what it reads back.
 */
#include "support/TableFixture.h"

#include "core/App.h"
#include "core/TableSetup.h"
#include "game/Game.h"
#include "engine/TablePrinter.h"
#include "core/Definitions.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "journal/Journal.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerSettings.h"
#include "support/ProgramFolders.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Holds the cards that arrange lifts off the parking pile to reach one below them.
constexpr short kSwapCell = area::Foundation;
constexpr short kSwapPile = 4;  // the spare foundation pile

short cellOf(const QString& name)
{
    if (name == QLatin1String("tableau")) return area::Tableau;
    if (name == QLatin1String("stock")) return area::Stock;
    if (name == QLatin1String("waste")) return area::Waste;
    if (name == QLatin1String("foundation")) return area::Foundation;
    return -1;
}

}  // namespace

TableFixture::TableFixture(IClock* clock)
{
    Services services;
    services.clock = clock;
    services.settings = &settings;
    services.prompts = &prompts;
    services.surface = &surface;
    services.sound = &sound;
    app::Create(services);
}

TableFixture::~TableFixture()
{
    app::Release();
}

std::unique_ptr<TableFixture> TableFixture::FreshSession(bool autoPlay, const QString& player, IClock* clock)
{
    // Emptied before the objects are created, so they start without files from an earlier test.
    WipeProgramFolders();
    auto fixture = std::make_unique<TableFixture>(clock);
    SetupCatalogue();
    if (!player.isEmpty()) PlayerSettings::CurPlayer.Save(player);
    OptionSettings::AutoPlay.Save(autoPlay ? 1 : 0);
    return fixture;
}

bool TableFixture::deal(const QString& game, const QVariant& number)
{
    // An unknown game stops here, before the layout and the table are touched.
    if (!app::definitions().Init(game)) return false;
    BuildTableLayout();
    return app::table().Init(number);
}

void TableFixture::startGame()
{
    app::game().SetGame_Running(true);
    app::game().SetGame_Status(1);
    app::journal().ClearTRANS();
}

bool TableFixture::dealInPlay(const QString& game, const QVariant& number, bool autoPlay)
{
    OptionSettings::AutoPlay.Save(autoPlay ? 1 : 0);
    if (!deal(game, number)) return false;
    startGame();
    return true;
}

void TableFixture::placeOnTop(short picID, short cell, short pile, short faceMode)
{
    TableModel& play = app::table();
    // The top is an index from 0: on a pile of three cards it is 2, and the new card goes to 3.
    play.PlaceCard(picID, cell, pile, play.GetTop(cell, pile) + 1, 0, faceMode, true);
}

void TableFixture::park(short picID)
{
    placeOnTop(picID, area::Tableau, m_parking, 0);
}

void TableFixture::arrange(const QStringList& lines)
{
    TableModel& play = app::table();
    // Piles count from 0, so the number of piles is also the index just past the last one: 7 in a
    // game with seven.
    m_parking = app::layout().Piles(area::Tableau);
    // Every card to the parking pile, always taking top cards.
    for (short cell = 0; cell < area::Count; ++cell) {
        // Goes up to the model's limit rather than the layout's, so spare piles are cleared too.
        for (short pile = 0; pile < TableModel::kMaxPiles; ++pile) {
            // Parking a card from the parking pile would put it back on the same pile, and the
            // loop below would never end.
            if (cell == area::Tableau && pile == m_parking) continue;
            while (play.GetTop(cell, pile) >= 0) park(play.GetTopPicID(cell, pile));
        }
    }
    // "tableau 2: #K3 Q1" yields "tableau", "2" and " #K3 Q1". A pile with no cards, such as
    // "waste 0:", matches as well.
    static const QRegularExpression form(QStringLiteral("^(\\w+) (\\d+):((?: #?[A2-9TJQK][0-3])*)$"));
    for (const QString& text : lines) {
        const QRegularExpressionMatch m = form.match(text);
        // A failed check returns from arrange only. The caller goes on with the lines before this
        // one laid out and the rest still parked.
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const short cell = cellOf(m.captured(1));
        const short pile = short(m.captured(2).toInt());
        for (const QString& code : m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool down = code.startsWith(QLatin1Char('#'));
            const short id = card(down ? code.mid(1) : code);
            // Lift the cards above it off the parking pile, place it, put them back.
            const short pos = play.Pos(id);
            // Every card was parked above, so one found elsewhere has already been placed by an
            // earlier code.
            QVERIFY2(play.Cell(id) == area::Tableau && play.Pile(id) == m_parking,
                     qPrintable(code + " named twice"));
            int lifted = 0;
            // With the wanted card at 49 and the top at 51, cards 51 and 50 are lifted. They come
            // back as 50, then 51, so the parking order is kept.
            while (play.GetTop(area::Tableau, m_parking) > pos) {
                placeOnTop(play.GetTopPicID(area::Tableau, m_parking), kSwapCell, kSwapPile, 0);
                ++lifted;
            }
            placeOnTop(id, cell, pile, down ? 0 : -1);
            for (; lifted > 0; --lifted) park(play.GetTopPicID(kSwapCell, kSwapPile));
        }
    }
}

short TableFixture::card(const QString& code) const
{
    const TableModel& play = app::table();
    // The place in this string is the rank counted from 0: "T0" asks for number 9 of suit 0. A
    // card not in the deck gives -1.
    const int num = QStringLiteral("A23456789TJQK").indexOf(code.at(0));
    const int suit = code.mid(1).toInt();
    for (short id = 0; id < play.TotalCards(); ++id)
        if (play.Num(id) == num && play.Suit(id) == suit) return id;
    return -1;
}

QStringList TableFixture::table() const
{
    return TableLines(app::table(), app::layout());
}

QString TableFixture::line(const QString& pile) const
{
    // The colon keeps "tableau 1" from matching the line of "tableau 10".
    for (const QString& l : table())
        if (l.startsWith(pile + QLatin1Char(':'))) return l;
    return {};
}

int TableFixture::recorded() const
{
    return app::journal().GetTransTop();
}
