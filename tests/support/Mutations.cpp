/*
 * Makes one randomly chosen kind of damage per call. Some cases work on the raw bytes and return
 * at once; the others change the list of lines, which is joined again at the end. The same
 * generator state gives the same copy, and now and then a copy equals the original, as when a line
 * is swapped with itself.
 */
#include "support/Mutations.h"

#include <QList>

namespace {

const QList<QByteArray>& oddValues()
{
    static const QList<QByteArray> values = {"0", "-1", "1", "2", "12", "13", "16", "52", "99", "32767", "-32768",
                                             "2147483647", "99999999999", "x", "", "1.5", "\"", "\"\"", "#", ",,"};
    return values;
}

}  // namespace

QByteArray MutateText(const QByteArray& good, QRandomGenerator& random)
{
    QByteArray bytes = good;
    if (bytes.isEmpty()) return bytes;
    QList<QByteArray> lines = bytes.split('\n');
    const int n = int(lines.size());
    auto anyLine = [&] { return int(random.bounded(n)); };
    switch (random.bounded(8)) {
    case 0:
        for (int i = 0, k = 1 + int(random.bounded(4)); i < k; ++i)
            bytes[random.bounded(bytes.size())] ^= char(1 << random.bounded(8));
        return bytes;
    case 1:
        // The new length runs from 0 to size - 1, so at least one byte goes.
        bytes.truncate(random.bounded(bytes.size()));
        return bytes;
    case 2:
        lines.swapItemsAt(anyLine(), anyLine());
        break;
    case 3:
        lines.insert(anyLine(), lines.at(anyLine()));
        break;
    case 4:
        lines.removeAt(anyLine());
        break;
    case 5: {
        QByteArray& line = lines[anyLine()];
        // A line with neither commas nor blanks is a single item and is replaced whole. A "\r"
        // belongs to the last item and goes with it.
        const char separator = line.contains(',') ? ',' : ' ';
        QList<QByteArray> items = line.split(separator);
        items[random.bounded(int(items.size()))] = oddValues().at(random.bounded(int(oddValues().size())));
        line = items.join(separator);
        break;
    }
    case 6: {
        QByteArray junk(1 + random.bounded(300), '\0');
        for (char& c : junk) c = char(random.bounded(256));
        bytes.insert(random.bounded(bytes.size()), junk);
        return bytes;
    }
    default:
        bytes.replace(random.bounded(2) ? "\r\n" : "\n", random.bounded(2) ? "\n" : "\r");
        return bytes;
    }
    return lines.join('\n');
}
