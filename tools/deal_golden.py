#!/usr/bin/env python3
"""Independent model of a numbered deal, used to write the expected tables
of the golden deal tests (tests/engine/tst_dealgolden.cpp).

It follows the classic 24-bit generator of the BASIC run times and the
shuffle of the game, then lays out the table of a seven-column game the way
the deal does, and prints it in the form of `quorrel-cli deal`.

    tools/deal_golden.py "Klondike" 1
    tools/deal_golden.py "Any name" 1 PILES INITIAL BASE   (a created game)
"""
import struct
import sys

RANKS = "A23456789TJQK"

# name: (tableau piles, initial foundation cards, foundation base rank)
GAMES = {
    "Klondike": (7, 0, 0),
    "Klondike Reversed": (7, 4, 12),
    "Lawn": (7, 0, 0),
    "Excel": (7, 0, 0),
    "Impact": (7, 0, 0),
}


class Generator:
    def __init__(self):
        self.state = 0x50000

    def draw(self):
        self.state = (self.state * 0x43FD43FD + 0xC39EC3) & 0xFFFFFF
        return self.state / 16777216.0  # exact: the state has 24 bits

    def reset(self, x):
        b = struct.unpack("<I", struct.pack("<f", x))[0]
        self.state = (b + (b >> 24)) & 0xFFFFFF
        self.draw()

    def reseed(self, n):
        h = struct.unpack("<Q", struct.pack("<d", float(n)))[0] >> 32
        self.state = (((h & 0xFFFF) << 8) ^ ((h >> 8) & 0xFFFF00)) | (self.state & 0xFF0000FF)


def shuffle(number, n=52, gen=None):
    gen = gen or Generator()
    a = list(range(n))
    gen.reset(-10.0)
    k = n
    out = []
    for _ in range(n):
        gen.reseed(number)
        r = gen.draw()
        k -= 1
        idx = round(r * k)  # Python rounds halves to even
        out.append(a[idx])
        a[idx] = a[k]
    return out


def deal(name, number, rules=None):
    piles, initial, base = rules or GAMES[name]
    values = shuffle(number)
    # card: [value, face_up]
    cards = [[v, False] for v in values]
    foundation = [[] for _ in range(4)]
    for pic, (v, _) in enumerate(cards):
        if v % 13 == base and v // 13 < initial:
            cards[pic][1] = True
            foundation[v // 13].append(pic)
    on_foundation = {p for pile in foundation for p in pile}
    stock = [pic for pic in range(52) if pic not in on_foundation]
    tableau = [[] for _ in range(piles)]
    for r in range(piles):
        for d in range(piles - r):
            if not stock:
                break
            pic = stock.pop()
            cards[pic][1] = d == 0
            tableau[r + d].append(pic)
    for pile in tableau:
        if pile:
            cards[pile[-1]][1] = True

    def code(pic):
        v, up = cards[pic]
        return ("" if up else "#") + RANKS[v % 13] + str((v % 52) // 13)

    lines = []
    for p, pile in enumerate(foundation):
        lines.append(("foundation %d:" % p) + "".join(" " + code(c) for c in pile))
    lines.append("stock 0:" + "".join(" " + code(c) for c in stock))
    lines.append("waste 0:")
    for p, pile in enumerate(tableau):
        lines.append(("tableau %d:" % p) + "".join(" " + code(c) for c in pile))
    return lines


if __name__ == "__main__":
    rules = tuple(int(a) for a in sys.argv[3:6]) if len(sys.argv) >= 6 else None
    print("\n".join(deal(sys.argv[1], float(sys.argv[2]), rules)))
