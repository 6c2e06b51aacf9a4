/*
 * Turns the fields of a score record into the texts of a statistics row.
 */
#include "stats/RecordCells.h"

#include "text/DateText.h"
#include "storage/ScoreFile.h"

namespace RecordCells {

// Any value of Won other than 1 reads as lost.
QString Status(const ScoreRecord& r) { return r.Won == 1 ? QStringLiteral("Won") : QStringLiteral("Lost"); }

QString GameNo(const ScoreRecord& r) { return GameNoText(r.GameNo); }

QString GameNoText(const QVariant& gameNo)
{
    // Numbers take the same digits as in the score file; text is shown unchanged.
    return IsNumberGameNo(gameNo) ? GameNoDigits(gameNo) : gameNo.toString();
}

QString ShortDate(const ScoreRecord& r, const DateTextWriter& dates)
{
    return r.Recorded.isValid() ? dates.Short(r.Recorded.date()) : r.DateText;
}

}  // namespace RecordCells
