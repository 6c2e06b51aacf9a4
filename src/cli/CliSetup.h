#pragma once
// The product profile and the game catalogue as the command-line tool needs
// them: "Quorrel" 6.0, the five standard games, then the games created in
// the studio. The long-lived objects must exist (app::Create).
void SetUpCatalogue();
