#pragma once
// The two line forms of the program's text files.
//
// Write form (game definitions, scores, favourites): items separated by
// single commas, texts in double quotes, numbers in plain decimal, dates
// between number signs, lines ended by CR LF.
//
// Print form (game files, colour schemes, reports): a number is written as a
// blank or minus sign, its digits and one blank; items start at print zones
// 14 characters wide (columns 1, 15, 29, ...).
//
// Readers of both forms take items separated by commas or runs of blanks;
// a double-quoted text is one item (commas and blanks inside it included).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

inline constexpr const char* CrLf = "\r\n";
inline constexpr int PrintZoneWidth = 14;

// ---- Write form ----
QString WriteText(const QString& text);  // "text"
QString WriteNumber(qint64 n);           // 12, -12
QString WriteLine(const QStringList& items);  // items joined by commas, CR LF

// ---- Print form ----
QString PrintNumber(qint64 n);  // " 12 ", "-12 "
// The numbers each starting at the next print zone, ended by CR LF.
QString PrintZoneLine(const QList<qint64>& numbers);

// One line of the print form, built item by item: Zone() stands for a comma
// between two items (the next item starts at the next print zone, even when
// the line ends exactly on a zone boundary), and items added one after the
// other follow directly, as after a semicolon.
class PrintLine {
public:
    PrintLine() { m_text.reserve(128); }
    PrintLine& Add(const QString& text);  // a text item, as it is
    PrintLine& AddNumber(qint64 n);       // a number item, " 12 " or "-12 "
    PrintLine& Zone();
    // The line ended by CR LF.
    QString Finished() const { return m_text + QLatin1String(CrLf); }
    // Appends the line, ended by CR LF, to out.
    void AppendTo(QString& out) const
    {
        out += m_text;
        out += QLatin1String(CrLf);
    }
private:
    QString m_text;
};

// ---- Reading ----
// Splits one line into its items. Quotes around a text are removed.
QStringList SplitItems(const QString& line);
// The same, telling which items stood in double quotes.
struct LineItem {
    QString text;
    bool quoted = false;
};
QList<LineItem> SplitLineItems(const QString& line);
// The first text item of a line: a quoted text without its quotes, or,
// unquoted, everything up to the first comma with the blanks around it
// removed (blanks inside a text do not separate items).
QString FirstTextItem(const QString& line);
// Splits a file's text into lines (CR LF, LF or CR), without the line ends.
// A last line without a line end counts; an empty tail does not.
QStringList SplitLines(const QString& text);
// Whole-number items; false for anything else (a fraction, a text, a value
// out of range). Blanks around the digits are ignored.
bool ParseInt16(const QString& item, qint16& value);
bool ParseInt32(const QString& item, qint32& value);

// File text: UTF-8 when the bytes are valid UTF-8, else the single-byte
// Latin-1 code page, so that files from older single-byte writers still read.
QString DecodeFileText(const QByteArray& bytes);
