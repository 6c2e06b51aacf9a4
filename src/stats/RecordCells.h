#pragma once
// The texts a statistics list shows for one recorded game.
#include "storage/ScoreRecord.h"

#include <QString>
#include <QVariant>

class DateTextWriter;

namespace RecordCells {

// "Won" or "Lost".
QString Status(const ScoreRecord& r);
// The game number as the session held it, number or text.
QString GameNo(const ScoreRecord& r);
QString GameNoText(const QVariant& gameNo);
// The recorded date as the locale's short date; the stored text when it
// does not read as a date.
QString ShortDate(const ScoreRecord& r, const DateTextWriter& dates);

}  // namespace RecordCells
