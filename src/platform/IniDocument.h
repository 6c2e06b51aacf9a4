#pragma once
// A settings file in the plain INI form people read and edit by hand:
//
//   ; a comment
//   [Players]
//   CurPlayer=Player1
//   1 = Player1
//
// Section and key names are looked up without regard to letter case; the
// first spelling met in the file is the one kept. Blanks around names, "="
// and values are ignored, lines starting with ";" or "#" are comments, and
// every line the program does not change (comments, blank lines, unknown
// keys) is written back as it was. A name or value that would not survive
// the plain form (blanks at either end, line breaks or other control
// characters, half a surrogate pair, a leading double quote, and for names
// also "=" or a leading ";", "#" or "[") is written between double quotes
// with backslash escapes.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class IniDocument {
public:
    // Nothing but a line number (from 1) when the text is not such a file:
    // a NUL byte or bad UTF-8, a line that is neither blank, a comment, a
    // section header nor a key=value line, a value before the first header,
    // or a quoted name or value that does not end.
    struct ParseError {
        int line = 0;
    };
    static std::optional<IniDocument> Parse(const QByteArray& bytes, ParseError* error = nullptr);

    // The value of the first matching key of the first matching section.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Replaces the value in place, or adds the key at the end of its
    // section, or adds the section at the end of the file.
    void SetValue(const QString& section, const QString& key, const QString& value);

    // The whole file, UTF-8, lines ended by LF.
    QByteArray ToBytes() const;

    // The plain or quoted form of a name or value, and back.
    static QString QuotedName(const QString& name);
    static QString QuotedValue(const QString& value);
    static QString QuotedSection(const QString& name);

private:
    struct Line {
        QString raw;         // as read, or as last written
        bool entry = false;  // a key=value line
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QString header;  // the header line as read ("" for the lines before any)
        QList<Line> lines;
    };

    Line* findEntry(const QString& section, const QString& key);
    const Line* findEntry(const QString& section, const QString& key) const;
    void buildIndex() const;

    // m_sections[0] holds the comments and blanks before the first header.
    QList<Section> m_sections{Section{}};

    // Where each entry is, by its section's and key's case-folded names:
    // the first one in the file. Made at the first lookup, and again after
    // a line is added (which moves the lines after it).
    using Place = QPair<int, int>;  // section, line
    mutable QHash<QPair<QString, QString>, Place> m_index;
    mutable bool m_indexed = false;
};
