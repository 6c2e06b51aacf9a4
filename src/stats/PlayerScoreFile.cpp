/*
 * Finds a player's score file by passing the catalogue's application folder to ScoreFilePathIn.
 */
#include "stats/PlayerScoreFile.h"

#include "core/App.h"
#include "core/GameCatalogue.h"

QString ScoreFilePath(const QString& player)
{
    return ScoreFilePathIn(app::catalogue().AppDir(), player);
}
