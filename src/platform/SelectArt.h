#pragma once
// The drawn backgrounds of the game-select window and the pictures that
// fill its empty places. The window works in pixels; the rectangles below
// say where the backgrounds put their frames and button plates, so the
// window can lay its controls over them.
#include <QImage>
#include <QRect>
#include <QSize>

namespace selectart {

constexpr QSize kWindowSize(680, 460);
// The column of categories, the tree of entries and the panel of the
// chosen game.
constexpr QRect kCategories(8, 40, 120, 372);
constexpr QRect kTree(136, 40, 196, 372);
constexpr QRect kPanel(340, 40, 332, 372);
// The lower part of the tree area, filled while no game is chosen.
constexpr QRect kTreeLower(136, 272, 196, 140);
// Button plates; the labels "Play", "Rules" and "Cancel" lie over them.
constexpr QRect kPlayButton(408, 422, 60, 28);
constexpr QRect kRulesButton(472, 422, 60, 28);
constexpr QRect kCancelWithGame(536, 422, 60, 28);
constexpr QRect kCancelWithoutGame(600, 422, 60, 28);

// Whole-window backgrounds: with the panel and the Play and Rules plates,
// and without them.
QImage Full();
QImage Empty();
// The fillers of the panel and of the tree's lower part (sizes of kPanel
// and kTreeLower).
QImage Blank();
QImage BlankSub();

}  // namespace selectart
