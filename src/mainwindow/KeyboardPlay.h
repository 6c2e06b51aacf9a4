#pragma once
// Playing the table from the keyboard, as in other desktop card games:
// a focus moves between the piles (Left, Right; Up and Down between the
// top row and the tableau and along a tableau pile's face-up cards); one
// key picks up the focused card with the cards lying on it and, pressed
// again, lays them on the focused pile when the rules let it; a refused
// drop puts them back and says why. Other keys send the focused card to a
// foundation, deal from the stock, and put a picked-up card back.
//
// Moves go through the same rules and the same recorded move as the
// pointer's. Nothing here draws: the view asks where the focus and the
// picked-up cards are, and what to tell the player.
#include "engine/TableAddress.h"
#include "platform/ITableSurface.h"

#include <QList>
#include <qnamespace.h>
#include <QString>
#include <QStringList>

#include <optional>

class KeyboardPlay {
public:
    enum class Action { Left, Right, Up, Down, PickUpOrDrop, SendHome, Deal, PutBack };

    // The action of a key: arrows; Space or Return; F (to a foundation:
    // H is the menus' Hint); D; Escape. Keys with Ctrl, Alt or Meta are
    // the menus'.
    static std::optional<Action> ActionFor(int key, Qt::KeyboardModifiers modifiers);

    // Carries out an action; false when it did nothing the player asked
    // for (no game, Escape with nothing picked up). Any action shows the focus.
    bool Act(Action action);

    // The focus shows once the keyboard is used; the pointer hides it
    // again and puts back what the keyboard picked up.
    bool Shown() const { return m_shown; }
    void Hide();

    // The focused place; Pos -1 on an empty pile.
    TablePlace Focus() const;
    short FocusedCard() const;  // -1 on an empty pile
    // The focused card's sprite, or the marker of the empty place.
    SpriteId FocusSprite() const;
    // The picked-up card (-1 for none) and the cards lying on it.
    short Held() const;
    QList<short> HeldCards() const;

    // What the last action has to tell the player: a refusal (shown on
    // the table) or, for screen readers only, what was picked up.
    QString Refusal() const { return m_refusal; }
    QString Announcement() const { return m_announcement; }

    // "Queen of Hearts, tableau pile 3"; "Empty foundation 2".
    QString FocusName() const;
    // Every pile, top row then tableau: "Tableau pile 3: Queen of Hearts".
    QStringList PileNames() const;
    int FocusIndex() const;

    static QString CardName(short picID);         // "Queen of Hearts"
    static QString PileName(short cell, short pile);  // "tableau pile 3"

private:
    struct PileRef {
        short cell = area::Tableau;
        short pile = 0;
        friend bool operator==(const PileRef&, const PileRef&) = default;
    };
    static QList<PileRef> piles();
    static QList<PileRef> row(bool top);
    PileRef focusedPile() const;
    short firstOpen(const PileRef& pile) const;
    void moveAcross(int step);
    void moveAlong(int step);
    void moveToRow(bool top);
    bool pickUpOrDrop();
    bool pickUp(short card);
    bool drop(const PileRef& pile);
    bool sendHome();
    bool deal();
    void putBack();
    bool holdStillValid();
    void refuse(const QString& text);

    PileRef m_pile;
    short m_pos = -1;  // -1: the top card
    short m_held = -1;
    TablePlace m_heldFrom;
    short m_heldCarried = 0;
    bool m_shown = false;
    QString m_refusal;
    QString m_announcement;
};
