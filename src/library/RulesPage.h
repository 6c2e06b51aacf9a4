#pragma once
// The page of the rules window: short labelled lines composed from a game's
// definition, each at its height in twips. A line is a caption, a text, or a
// caption with a value following it on the same line.
#include "engine/GameDefinition.h"

#include <QColor>
#include <QList>
#include <QString>

struct RulesLine {
    enum Kind {
        Title,    // the game name, bold, larger type
        Heading,  // bold caption, alone or before a value
        Text,     // plain text
        Rule      // a horizontal line from x 225 to x 5040
    };
    enum ValueKind {
        NoValue,
        PileCount,   // dark red
        Definition   // red
    };
    int y = 0;  // twips from the top
    Kind kind = Text;
    QString caption;
    QString value;
    ValueKind valueKind = NoValue;
    // A text taken from the definition (no caption) shows in the value's colour.
    bool fromDefinition = false;
};

namespace RulesPage {

inline constexpr int Left = 225;       // twips
inline constexpr int RuleRight = 5040; // twips
inline const QColor PileCountColor{64, 0, 0};
inline const QColor DefinitionColor{192, 0, 0};

QList<RulesLine> Compose(const GameDefinition& def);

}  // namespace RulesPage
