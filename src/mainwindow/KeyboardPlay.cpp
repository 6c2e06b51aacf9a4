/*
 * Plays the table from the keyboard: ActionFor maps a key to an action, and Act carries it out
 * with a focus and at most one held run of cards. Held cards stay where they are in the table
 * model; m_held, m_heldFrom and m_heldCarried only note them until drop moves them, and Act checks
 * that note before the action runs. An m_pos of -1 stands for the top card of the focused pile. An
 * action may leave a refusal or an announcement, which the next Act empties.
 */
#include "mainwindow/KeyboardPlay.h"

#include "core/App.h"
#include "game/Game.h"
#include "engine/TableLayout.h"
#include "engine/TableModel.h"
#include "mainwindow/TableController.h"
#include "appearance/SoundEvents.h"

#include <algorithm>
#include <cstdlib>

namespace {

TableModel& table() { return app::table(); }

constexpr short kPlayerSpeed = 1;  // animation steps of a player's move

short topOf(short cell, short pile) { return table().GetTop(cell, pile); }

// A key on the table counts as touching the game: a paused game resumes
// and the clock starts, as with a press on a card.
bool touchGame()
{
    Game& session = app::game();
    if (!session.Game_Running())
        return false;
    if (session.PauseStatus())
        session.PauseGame(false);
    if (!session.ClockRunning())
        session.StartClock();
    return true;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

std::optional<KeyboardPlay::Action> KeyboardPlay::ActionFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is let through, so Shift+F still sends a card home.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return Action::Left;
    case Qt::Key_Right: return Action::Right;
    case Qt::Key_Up: return Action::Up;
    case Qt::Key_Down: return Action::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return Action::PickUpOrDrop;
    case Qt::Key_F: return Action::SendHome;
    case Qt::Key_D: return Action::Deal;
    case Qt::Key_Escape: return Action::PutBack;
    default: return std::nullopt;
    }
}

// ---- Piles ------------------------------------------------------------------------

QList<KeyboardPlay::PileRef> KeyboardPlay::row(bool top)
{
    // The order built here is the one Left and Right step through, and piles(), PileNames and
    // FocusIndex rest on it too.
    QList<PileRef> piles;
    if (!app::IsCreated())
        return piles;
    const TableLayout& layout = app::layout();
    const auto add = [&](short cell) {
        for (short p = 0; p < layout.Piles(cell) && p < TableModel::kMaxPiles; ++p)
            piles.append({cell, p});
    };
    if (top) {
        for (short cell : {area::Stock, area::Waste, area::Foundation, area::Reserve})
            add(cell);
    } else {
        add(area::Tableau);
    }
    return piles;
}

QList<KeyboardPlay::PileRef> KeyboardPlay::piles()
{
    return row(true) + row(false);
}

// The focused pile, or the first tableau pile when the game has no such pile.
KeyboardPlay::PileRef KeyboardPlay::focusedPile() const
{
    const QList<PileRef> all = piles();
    // The remembered pile is left as it is: a fallback is worked out anew at each call, so the old
    // focus returns once its pile exists again. Without any piles, the remembered one is returned
    // unchecked.
    if (all.contains(m_pile) || all.isEmpty())
        return m_pile;
    const QList<PileRef> tableau = row(false);
    return tableau.isEmpty() ? all.first() : tableau.first();
}

// The lowest card of the pile that the focus may rest on: the first
// face-up card of a tableau pile, the top card elsewhere.
short KeyboardPlay::firstOpen(const PileRef& pile) const
{
    const short top = topOf(pile.cell, pile.pile);
    if (pile.cell != area::Tableau)
        return top;
    short pos = top;
    // Steps down while the card below is face up, which FaceMode tells by -1. With positions 4 to
    // 6 of 0 to 6 face up it ends at 4. An empty pile has top -1, skips the loop and gives -1.
    while (pos > 0 && table().FaceMode(table().GetPicID(pile.cell, pile.pile, pos - 1)) == -1)
        --pos;
    return pos;
}

TablePlace KeyboardPlay::Focus() const
{
    const PileRef pile = focusedPile();
    const short top = topOf(pile.cell, pile.pile);
    short pos = top;
    // The remembered position counts only on its own pile and is clamped because the pile may have
    // changed: 6 with a top of 4 becomes 4. Otherwise the focus is on the top card, or at -1 on an
    // empty pile.
    if (top >= 0 && m_pos >= 0 && pile == m_pile)
        pos = std::clamp(m_pos, firstOpen(pile), top);
    return {pile.cell, pile.pile, pos};
}

short KeyboardPlay::FocusedCard() const
{
    const TablePlace place = Focus();
    return place.Pos < 0 ? short(-1) : table().GetPicID(place.Cell, place.Pile, place.Pos);
}

SpriteId KeyboardPlay::FocusSprite() const
{
    const short card = FocusedCard();
    if (card >= 0)
        return TableController::CardSprite(card);
    const TablePlace place = Focus();
    return TableController::MarkerSprite(place.Cell, place.Pile);
}

short KeyboardPlay::Held() const { return m_held; }

QList<short> KeyboardPlay::HeldCards() const
{
    QList<short> cards;
    // The table may have changed since the last Act, so the card's place is compared again; a run
    // that has moved is reported as not held.
    if (m_held < 0 || table().CardPlace(m_held) != m_heldFrom)
        return cards;
    // m_heldCarried does not count the held card itself, so 2 carried gives three cards.
    for (short i = 0; i <= m_heldCarried; ++i)
        cards.append(table().GetPicID(m_heldFrom.Cell, m_heldFrom.Pile, m_heldFrom.Pos + i));
    return cards;
}

// ---- Moving the focus -------------------------------------------------------------

void KeyboardPlay::moveAcross(int step)
{
    const PileRef pile = focusedPile();
    const QList<PileRef> line = row(pile.cell != area::Tableau);
    if (line.isEmpty())
        return;
    const int at = std::max<int>(int(line.indexOf(pile)), 0);
    // Adding the size before the remainder lets the step wrap at both ends: among 7 piles, a step
    // left from 0 gives (0 - 1 + 7) % 7 = 6.
    m_pile = line.at((at + step + int(line.size())) % int(line.size()));
    m_pos = -1;
}

void KeyboardPlay::moveAlong(int step)
{
    const PileRef pile = focusedPile();
    const TablePlace place = Focus();
    // Only an occupied tableau pile has cards to step along. From an empty one Up leads to the top
    // row and Down does nothing; from the top row Down leads to the tableau and Up does nothing.
    if (pile.cell != area::Tableau || place.Pos < 0) {
        if (step < 0 && pile.cell == area::Tableau)
            moveToRow(true);
        else if (step > 0 && pile.cell != area::Tableau)
            moveToRow(false);
        return;
    }
    const short next = place.Pos + step;
    // The focus does not enter face-down cards: Up from the first open card leaves for the top
    // row.
    if (next < firstOpen(pile)) {
        moveToRow(true);
        return;
    }
    m_pile = pile;
    // Down on the top card stays there: with a top of 6, a next of 7 becomes 6.
    m_pos = std::min(next, topOf(pile.cell, pile.pile));
}

// To the pile of the other row that stands nearest across.
void KeyboardPlay::moveToRow(bool top)
{
    const QList<PileRef> line = row(top);
    if (line.isEmpty())
        return;
    const TableLayout& layout = app::layout();
    const PileRef from = focusedPile();
    const int x = layout.GetCordX(from.cell, from.pile, 0);
    const auto distance = [&](const PileRef& p) { return std::abs(layout.GetCordX(p.cell, p.pile, 0) - x); };
    // With two piles equally near, the earlier one in the row wins, since min_element returns the
    // first smallest.
    m_pile = *std::min_element(line.cbegin(), line.cend(),
                               [&](const PileRef& a, const PileRef& b) { return distance(a) < distance(b); });
    m_pos = -1;
}

// ---- Actions -------------------------------------------------------------------------

bool KeyboardPlay::Act(Action action)
{
    m_refusal.clear();
    m_announcement.clear();
    if (!app::IsCreated() || app::game().Game_Status() == 0)
        return false;
    m_shown = true;
    // Must run before the action, since drop relies on the noted place and count.
    holdStillValid();
    switch (action) {
    case Action::Left: moveAcross(-1); return true;
    case Action::Right: moveAcross(1); return true;
    case Action::Up: moveAlong(-1); return true;
    case Action::Down: moveAlong(1); return true;
    case Action::PickUpOrDrop: return pickUpOrDrop();
    case Action::SendHome: return sendHome();
    case Action::Deal: return deal();
    case Action::PutBack:
        // With nothing held, false tells the caller that the key did nothing.
        if (m_held < 0)
            return false;
        putBack();
        return true;
    }
    return false;
}

// Drops the hold without an announcement but keeps the focused pile, so the next Act goes on from
// there.
void KeyboardPlay::Hide()
{
    m_shown = false;
    m_held = -1;
}

// Something else (an undo, autoplay, the pointer) may have moved the
// picked-up cards meanwhile: then nothing is held any more.
bool KeyboardPlay::holdStillValid()
{
    if (m_held < 0)
        return false;
    // The count is compared as well as the place: a card added to or taken from the run would
    // change what drop moves.
    if (!app::game().Game_Running() || table().CardPlace(m_held) != m_heldFrom
        || table().PickUpCarried(m_held) != m_heldCarried) {
        m_held = -1;
        return false;
    }
    return true;
}

bool KeyboardPlay::pickUpOrDrop()
{
    if (!touchGame())
        return false;
    // A hold takes precedence, so with cards in hand the key on the stock tries to drop them there
    // and does not deal.
    if (m_held >= 0)
        return drop(focusedPile());
    const PileRef pile = focusedPile();
    if (pile.cell == area::Stock)
        return deal();
    const short card = FocusedCard();
    if (card < 0) {
        refuse(QObject::tr("There is no card here to pick up."));
        return false;
    }
    return pickUp(card);
}

bool KeyboardPlay::pickUp(short card)
{
    const short carried = table().PickUpCarried(card);
    // A negative count means the card cannot be lifted; 0 means it comes alone.
    if (carried < 0) {
        refuse(QObject::tr("The %1 cannot be picked up.").arg(CardName(card)));
        return false;
    }
    m_held = card;
    m_heldFrom = table().CardPlace(card);
    m_heldCarried = carried;
    m_announcement = carried == 0 ? QObject::tr("Picked up the %1.").arg(CardName(card))
                                  : QObject::tr("Picked up the %1 and %n card(s) on it.", nullptr, carried)
                                        .arg(CardName(card));
    return true;
}

bool KeyboardPlay::drop(const PileRef& pile)
{
    const short card = m_held;
    const short carried = m_heldCarried;
    // The pile the cards came from would not accept them as a move, so this case is taken first
    // and counts as a success.
    if (pile.cell == m_heldFrom.Cell && pile.pile == m_heldFrom.Pile) {
        putBack();
        return true;
    }
    TableModel& model = table();
    const short top = topOf(pile.cell, pile.pile);
    // A foundation takes a single card, so a run is refused there; stock, waste and reserve take
    // no dropped cards at all.
    const bool accepted = pile.cell == area::Tableau      ? model.TableauAccepts(card, pile.pile)
                          : pile.cell == area::Foundation ? carried == 0 && model.FoundationAccepts(card, pile.pile)
                                                          : false;
    // The hold ends before the move is tried, so after a refused drop the cards have to be picked
    // up again. The copies in card and carried serve the rest of the method.
    m_held = -1;
    // top + 1 is the first free position: 0 on an empty pile, whose top is -1.
    if (!accepted || !model.MoveCard(card, pile.cell, pile.pile, top + 1, TableModel::PlainMove,
                                     kPlayerSpeed, carried, -1)) {
        refuse(QObject::tr("The %1 cannot go on %2.").arg(CardName(card), PileName(pile.cell, pile.pile)));
        return false;
    }
    app::sounds().MoveCard();
    // The focus follows the cards and rests on the new top card.
    m_pile = pile;
    m_pos = -1;
    return true;
}

void KeyboardPlay::putBack()
{
    m_announcement = QObject::tr("The %1 is put back.").arg(CardName(m_held));
    m_held = -1;
}

bool KeyboardPlay::sendHome()
{
    if (!touchGame())
        return false;
    // A held card goes before the one in focus, and the hold ends whether or not the card gets
    // home.
    const short card = m_held >= 0 ? m_held : FocusedCard();
    if (card < 0) {
        refuse(QObject::tr("There is no card here to send home."));
        return false;
    }
    m_held = -1;
    app::tableController().DoubleClick(card);
    // Success is read from where the card lies afterwards.
    if (table().Cell(card) != area::Foundation) {
        refuse(QObject::tr("The %1 cannot go to a foundation now.").arg(CardName(card)));
        return false;
    }
    return true;
}

// As a click on the stock: its top card turns onto the waste, or the empty
// stock's place turns the waste over.
bool KeyboardPlay::deal()
{
    if (!touchGame())
        return false;
    // Dealing lets go of any held cards without announcing it.
    m_held = -1;
    TableController& controller = app::tableController();
    if (topOf(area::Stock, 0) >= 0)
        controller.PressCard(table().GetTopPicID(area::Stock, 0), 0, 0);
    else
        controller.PressStockPlace();
    return true;
}

void KeyboardPlay::refuse(const QString& text)
{
    // A refusal is also the announcement, so a caller that reads only announcements still gets it.
    m_refusal = text;
    m_announcement = text;
}

// ---- Names -----------------------------------------------------------------------------

QString KeyboardPlay::CardName(short picID)
{
    static const char* const ranks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                        "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static const char* const suits[] = {"Spades", "Hearts", "Clubs", "Diamonds"};
    const TableModel& model = table();
    const short rank = model.Num(picID);
    const short suit = model.Suit(picID);
    // Comes before rank and suit are put into words, so the text does not give away a card the
    // player cannot see.
    if (model.FaceMode(picID) != -1)
        return QObject::tr("face-down card");
    // Keeps both array lookups in range: 13 ranks and 4 suits, counted from 0.
    if (rank < 0 || rank > 12 || suit < 0 || suit > 3)
        return QObject::tr("card");
    return QObject::tr("%1 of %2").arg(QObject::tr(ranks[rank]), QObject::tr(suits[suit]));
}

QString KeyboardPlay::PileName(short cell, short pile)
{
    switch (cell) {
    // Piles count from 0 in the code and from 1 in the text, so pile 0 reads "tableau pile 1".
    // Stock and waste carry no number.
    case area::Tableau: return QObject::tr("tableau pile %1").arg(pile + 1);
    case area::Stock: return QObject::tr("stock");
    case area::Waste: return QObject::tr("waste");
    case area::Foundation: return QObject::tr("foundation %1").arg(pile + 1);
    case area::Reserve: return QObject::tr("reserve %1").arg(pile + 1);
    default: return {};
    }
}

QString KeyboardPlay::FocusName() const
{
    if (!app::IsCreated())
        return {};
    const TablePlace place = Focus();
    const QString pile = PileName(place.Cell, place.Pile);
    if (place.Pos < 0)
        return capitalised(QObject::tr("empty %1").arg(pile));
    return capitalised(QObject::tr("%1, %2").arg(CardName(FocusedCard()), pile));
}

QStringList KeyboardPlay::PileNames() const
{
    QStringList names;
    // Follows the order of piles(), so FocusIndex points at the matching entry.
    for (const PileRef& pile : piles()) {
        const short top = topOf(pile.cell, pile.pile);
        const QString what = top < 0 ? QObject::tr("empty")
                                     : CardName(table().GetPicID(pile.cell, pile.pile, top));
        names.append(capitalised(QObject::tr("%1: %2").arg(PileName(pile.cell, pile.pile), what)));
    }
    return names;
}

int KeyboardPlay::FocusIndex() const
{
    // Gives -1 when there are no piles.
    return int(piles().indexOf(focusedPile()));
}
