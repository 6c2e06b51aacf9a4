#pragma once
// Sets up the table of the next deal.
#include <QString>
#include <QVariant>

// Builds the layout from the current game definition, centred on the screen.
void BuildTableLayout();

// Loads the named game, builds its layout and deals the number with the
// program's own deal (the long-lived objects must exist). False, with a
// message in `error`, for an unknown game or a bad number.
bool DealByName(const QString& name, const QVariant& number, QString& error);
