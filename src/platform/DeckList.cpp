/*
 * Keeps a fixed table of card decks and answers questions about them by an index that starts at 1.
 * File turns an entry into a path through SvgDeck::Locate, while the other functions work from the
 * tables alone.
 */
#include "platform/DeckList.h"

#include "platform/SvgDeck.h"

#include <iterator>

namespace decklist {

namespace {

struct Entry {
    const char* folder;
    const char* file;
    int group;  // 1 Classic, 2 Modern, 3 Pictures
};

// The position is the deck's public index, so reordering or inserting entries renumbers the decks
// and moves kDefaultDeck, 7, off svg-nicu-white.
const Entry kDecks[] = {
    {"svg-standard", "standard.svgz", 1},
    {"svg-gm-paris", "paris.svgz", 1},
    {"svg-xskat-french", "french.svgz", 1},
    {"svg-dondorf", "dondorf.svgz", 1},
    {"svg-jolly-royal", "jolly-royal.svgz", 1},
    {"svg-nicu-ornamental", "ornamental.svgz", 1},
    {"svg-nicu-white", "white.svgz", 1},
    {"svg-oxygen", "oxygen.svgz", 2},
    {"svg-oxygen-air", "oxygen-air.svgz", 2},
    {"svg-oxygen-white", "oxygen-white.svgz", 2},
    {"svg-future", "future.svgz", 2},
    {"svg-tigullio-international", "tigullio-international.svgz", 2},
    {"svg-xskat-german", "german.svgz", 2},
    {"svg-ancient-egyptians", "Ancient_Egyptians.svgz", 3},
    {"svg-konqi-modern", "konqi.svgz", 3},
    {"svg-penguins", "penguins.svgz", 3},
};
const int kCount = int(std::size(kDecks));
// The group numbers in kDecks count from 1 in this order, so group 3 is the entry at position 2.
const char* const kGroups[] = {"Classic", "Modern", "Pictures"};

// Guards the index - 1 lookups: 0 and 17 are refused with the 16 decks listed.
bool inRange(int index) { return index >= 1 && index <= kCount; }

}  // namespace

int Count() { return kCount; }

QString File(int index)
{
    if (!inRange(index))
        return {};
    const Entry& e = kDecks[index - 1];
    return SvgDeck::Locate(QString::fromLatin1(e.folder), QString::fromLatin1(e.file));
}

int Group(int index) { return inRange(index) ? kDecks[index - 1].group : 1; }

QStringList GroupNames()
{
    QStringList names;
    for (const char* name : kGroups)
        names << QString::fromLatin1(name);
    return names;
}

}  // namespace decklist
