#pragma once
// Where a player's score file lies in this installation (ScoreFilePathIn
// with the application data folder).
#include "storage/ScoreFile.h"

#include <QString>

QString ScoreFilePath(const QString& player);
