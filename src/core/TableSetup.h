#pragma once
// Sets up the table of the next deal.

// Builds the layout from the current game definition, centred on the screen.
void BuildTableLayout();
