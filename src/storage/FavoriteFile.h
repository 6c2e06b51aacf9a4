#pragma once
// A favourites file: one line in the write form with the game name, the
// game number (a number plain, a text in double quotes), the player who
// added it and the date added, e.g.
//   "Klondike",12345,"Player1",#2024-05-01 10:30:00#
#include <QString>
#include <QVariant>

struct FavoriteRecord {
    QString gameName;
    QString gameNo;           // as written, without quotes
    bool gameNoQuoted = false;
    QString player;
    QString added;  // as written between the number signs

    // The game number with its kind: a text when quoted, else a number.
    QVariant GameNumber() const;
};

// False when the file cannot be read or its line lacks a name and number.
bool ReadFavoriteFile(const QString& path, FavoriteRecord& record);
