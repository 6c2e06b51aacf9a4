#pragma once
// Test helpers around the program's data: empties the folders the program
// writes (settings file, application data, saved games) and fills the
// catalogue the way start-up does.
#include <QString>

// Removes the maker folders of the application data and the settings, and
// the "My Games" folder of the documents.
void WipeProgramFolders();

// GameCatalogue.InitCD for this product, the five standard games, then the created
// games of the games folder.
void SetupCatalogue();
