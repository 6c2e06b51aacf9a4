/*
 * Keeps the textures in one table that pairs a group number with a drawing function, and answers
 * all questions from it. Draw runs the entry's function at kTileSize on every call and stores
 * nothing. Indexes from outside count from 1, while the table counts from 0.
 */
#include "platform/TextureArt.h"

#include "platform/TextureDrawings.h"

#include <functional>
#include <iterator>

namespace textureart {

namespace {

struct Entry {
    int group;  // 1 Cloth, 2 Wood, 3 Stone, 4 Patterns
    std::function<QImage(QSize)> draw;
};

// The order must follow the group numbers in the table: group 1 is the first name here.
const char* const kGroups[] = {"Cloth", "Wood", "Stone", "Patterns"};

// Texture 1, the green felt, is the table's default.
const Entry kTextures[] = {
    {1, [](QSize s) { return Felt(s, QColor(18, 110, 52), 1); }},
    {1, [](QSize s) { return Felt(s, QColor(24, 62, 128), 2); }},
    {1, [](QSize s) { return Felt(s, QColor(128, 24, 34), 3); }},
    {1, [](QSize s) { return Linen(s); }},
    {1, [](QSize s) { return Denim(s); }},
    {2, [](QSize s) { return Wood(s, QColor(214, 170, 110), QColor(150, 100, 52), 6, 11); }},
    {2, [](QSize s) { return Wood(s, QColor(120, 78, 48), QColor(62, 36, 22), 9, 12); }},
    {2, [](QSize s) { return Wood(s, QColor(178, 88, 52), QColor(110, 44, 26), 7, 13); }},
    {2, [](QSize s) { return Parquet(s); }},
    {3, [](QSize s) { return Marble(s, QColor(236, 234, 228), QColor(120, 120, 130), 21); }},
    {3, [](QSize s) { return Marble(s, QColor(30, 92, 70), QColor(200, 230, 210), 22); }},
    {3, [](QSize s) { return Granite(s); }},
    {3, [](QSize s) { return Slate(s); }},
    {4, [](QSize s) { return Checks(s, QColor(190, 30, 40)); }},
    {4, [](QSize s) { return Argyle(s); }},
    {4, [](QSize s) { return BasketWeave(s); }},
};

// Taken from the table, so an added entry is counted by itself. An entry put in the middle shifts
// the index of all those after it.
const int kCount = int(std::size(kTextures));

}  // namespace

int Count() { return kCount; }

// Index 10 reads entry 9, the first marble, and gives 3. The answer 1 for a bad index agrees with
// Draw, which falls back to texture 1, a cloth.
int Group(int index) { return index >= 1 && index <= kCount ? kTextures[index - 1].group : 1; }

QStringList GroupNames()
{
    QStringList names;
    for (const char* name : kGroups)
        names << QString::fromLatin1(name);
    return names;
}

QImage Draw(int index)
{
    if (index < 1 || index > kCount)
        index = 1;
    return kTextures[index - 1].draw(kTileSize);
}

}  // namespace textureart
