// Automatic moves to the foundations.
#include "engine/cPlay.h"

#include "core/App.h"
#include "core/cGamePlay.h"
#include "settings/mOptions.h"
#include "engine/cGames.h"
#include "mainwindow/cSound.h"

void cPlay::AutoMoveCheck()
{
    if (app::GamePlay().Game_Status() != 1) return;
    const cGames& games = app::Games();
    if (games.DisAutoPlay() == -1 || mOptions::AutoPlay.Get() == 0) return;
    // One move is enough: its own MoveCard runs the next scan.
    for (short p = 0; p < games.Piles(area::Tableau); ++p)
        if (GetTop(area::Tableau, p) >= 0 && TryFoundation(GetTopPicID(area::Tableau, p))) return;
    if (GetTop(area::Waste, 0) >= 0) TryFoundation(GetTopPicID(area::Waste, 0));
}

bool cPlay::TryFoundation(short picID)
{
    // A full pile is passed over: it takes no 14th card, so it must not stop
    // the search for another pile.
    for (short p = 0; p < app::Games().Piles(area::Foundation); ++p) {
        if (!FoundationAccepts(picID, p)) continue;
        if (!MoveCard(picID, area::Foundation, p, GetTop(area::Foundation, p) + 1, PlainMove, 1,
                      0, -1))
            return false;
        app::Sound().AutoPlay();
        return true;
    }
    return false;
}
