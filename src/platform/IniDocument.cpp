/*
 * Reads INI text into sections of lines, looks values up, changes them and writes the text back.
 * Each line keeps its raw text beside the parsed key and value, so comments, blanks and spacing of
 * untouched lines survive a round trip. Section 0 has no header and holds whatever precedes the
 * first one, so searches start at 1. Lookups use an index built on first need, and SetValue marks
 * it stale whenever it adds a line. The quoting helpers must stay in step with readQuoted and
 * readItem, which undo them.
 */
#include "platform/IniDocument.h"

#include <QStringDecoder>

namespace {

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// Half of a surrogate pair without its other half (a "\ud800" read from a
// quoted text): UTF-8 has no form for it, so it is written escaped.
bool loneSurrogateAt(const QString& s, qsizetype i)
{
    const QChar c = s.at(i);
    if (c.isHighSurrogate()) return i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !s.at(i - 1).isHighSurrogate();
    return false;
}

// Characters that only a quoted text can hold.
bool needsEscape(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (isControl(s.at(i)) || loneSurrogateAt(s, i))
            return true;
    return false;
}

bool blankAtEnds(const QString& s)
{
    // Plain text is trimmed when read, so outer blanks survive only inside quotes.
    return !s.isEmpty() && (s.front().isSpace() || s.back().isSpace());
}

QString quoted(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (isControl(c) || loneSurrogateAt(s, i))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Reads a quoted text starting at text[pos] == '"'; pos ends after the
// closing quote. False when it does not end or holds a broken escape.
bool readQuoted(const QString& text, qsizetype& pos, QString& out)
{
    out.clear();
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (++pos >= text.size())
            return false;
        switch (text.at(pos).unicode()) {
        case '\\': out += QLatin1Char('\\'); break;
        case '"': out += QLatin1Char('"'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'u': {
            bool ok = false;
            const ushort u = text.mid(pos + 1, 4).toUShort(&ok, 16);
            if (!ok || pos + 4 >= text.size())
                return false;
            out += QChar(u);
            // This stops on the last digit; the loop's own increment then moves past it.
            pos += 4;
            break;
        }
        default: return false;
        }
    }
    return false;
}

// A name or value as written: quoted, or plain with its blanks trimmed.
// The rest after a quoted text must be blank.
bool readItem(const QString& text, QString& out)
{
    const QString t = text.trimmed();
    // Quotes count only at the start: say "hi" is taken as it stands, while "a" b is refused for
    // the text after the closing quote.
    if (!t.startsWith(QLatin1Char('"'))) {
        out = t;
        return true;
    }
    qsizetype pos = 0;
    return readQuoted(t, pos, out) && t.mid(pos).trimmed().isEmpty();
}

// Splits "key = value" at the "=" after the key, which may be quoted.
bool readEntry(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    qsizetype equals = -1;
    // A quoted key is read first so that an "=" inside it does not split the line: "a=b" = 1 gives
    // the key a=b and the value 1.
    if (t.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        if (!readQuoted(t, pos, key))
            return false;
        while (pos < t.size() && t.at(pos).isSpace())
            ++pos;
        if (pos >= t.size() || t.at(pos) != QLatin1Char('='))
            return false;
        equals = pos;
    } else {
        // The first "=" splits, so a=b=c gives the key a and the value b=c.
        equals = t.indexOf(QLatin1Char('='));
        if (equals < 0)
            return false;
        key = t.left(equals).trimmed();
    }
    return readItem(t.mid(equals + 1), value);
}

bool sameName(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

}  // namespace

QString IniDocument::QuotedValue(const QString& value)
{
    // A value that starts with a quote must be quoted itself, or readItem would take that
    // character for an opening quote.
    const bool plain = !needsEscape(value) && !blankAtEnds(value) && !value.startsWith(QLatin1Char('"'));
    return plain ? value : quoted(value);
}

QString IniDocument::QuotedName(const QString& name)
{
    // A plain name must not look like something else to Parse: "=" would end it early, ";" or "#"
    // would start a comment, and "[x" with the value "v]" would read as a header.
    const bool plain = QuotedValue(name) == name && !name.contains(QLatin1Char('='))
        && !name.startsWith(QLatin1Char(';')) && !name.startsWith(QLatin1Char('#'))
        && !name.startsWith(QLatin1Char('['));
    return plain ? name : quoted(name);
}

QString IniDocument::QuotedSection(const QString& name)
{
    // "=", ";" and "#" need no quotes here, because the header line already starts with "[".
    const bool plain = QuotedValue(name) == name && !name.contains(QLatin1Char(']'));
    return plain ? name : quoted(name);
}

std::optional<IniDocument> IniDocument::Parse(const QByteArray& bytes, ParseError* error)
{
    auto fail = [error](int line) -> std::optional<IniDocument> {
        if (error)
            error->line = line;
        return std::nullopt;
    };
    if (bytes.contains('\0'))
        return fail(int(bytes.left(bytes.indexOf('\0')).count('\n')) + 1);
    // Stateless makes a sequence cut off at the end of the bytes an error instead of input
    // awaiting more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fail(1);
    // A byte-order mark left in place would stick to the first line, and a header there would no
    // longer start with "[".
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    IniDocument doc;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last line
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines.at(i);
        // The carriage return is dropped from raw too, so a file with CRLF endings is written back
        // with LF.
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString t = raw.trimmed();
        Line line;
        line.raw = raw;
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) {
            doc.m_sections.last().lines.append(line);
        } else if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            Section section;
            if (!readItem(t.mid(1, t.size() - 2), section.name))
                return fail(i + 1);
            section.header = raw;
            doc.m_sections.append(section);
        } else if (doc.m_sections.size() > 1 && readEntry(raw, line.key, line.value)) {
            line.entry = true;
            doc.m_sections.last().lines.append(line);
        } else {
            // An entry before the first header also ends here, since section 0 takes only blanks
            // and comments. One unreadable line rejects the whole document.
            return fail(i + 1);
        }
    }
    return doc;
}

void IniDocument::buildIndex() const
{
    m_index.clear();
    for (int s = 1; s < m_sections.size(); ++s) {
        const QString section = m_sections.at(s).name.toCaseFolded();
        const QList<Line>& lines = m_sections.at(s).lines;
        for (int l = 0; l < lines.size(); ++l) {
            if (!lines.at(l).entry)
                continue;
            const auto name = qMakePair(section, lines.at(l).key.toCaseFolded());
            // The first of several equal names wins, also across sections that share a name.
            // Places are stored as positions, which hold until a line is inserted.
            if (!m_index.contains(name))
                m_index.insert(name, Place(s, l));
        }
    }
    m_indexed = true;
}

const IniDocument::Line* IniDocument::findEntry(const QString& section, const QString& key) const
{
    // Even a const lookup may fill the index, so it can write to shared members.
    if (!m_indexed)
        buildIndex();
    const auto it = m_index.constFind(qMakePair(section.toCaseFolded(), key.toCaseFolded()));
    return it == m_index.constEnd() ? nullptr : &m_sections.at(it->first).lines.at(it->second);
}

IniDocument::Line* IniDocument::findEntry(const QString& section, const QString& key)
{
    return const_cast<Line*>(std::as_const(*this).findEntry(section, key));
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    const Line* line = findEntry(section, key);
    return line ? std::optional<QString>(line->value) : std::nullopt;
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (Line* line = findEntry(section, key)) {
        // An equal value leaves the raw line alone, spacing included. A changed one is rewritten
        // as key=value with the key's existing letter case; no line moves, so the index stays
        // valid.
        if (line->value != value) {
            line->value = value;
            line->raw = QuotedName(line->key) + QLatin1Char('=') + QuotedValue(value);
        }
        return;
    }
    Line added{QuotedName(key) + QLatin1Char('=') + QuotedValue(value), true, key, value};
    for (int s = 1; s < m_sections.size(); ++s) {
        if (!sameName(m_sections.at(s).name, section))
            continue;
        // After the section's last value, before the blanks and comments
        // that lead into the next section.
        QList<Line>& lines = m_sections[s].lines;
        // With the lines a=1, b=2, a blank and a comment, at drops from 4 to 2 and the new entry
        // follows b=2. In a section without entries it reaches 0, directly below the header.
        qsizetype at = lines.size();
        while (at > 0 && !lines.at(at - 1).entry)
            --at;
        lines.insert(at, added);
        m_indexed = false;
        return;
    }
    Section& last = m_sections.last();
    // A blank line sets the new section apart, unless the document is empty or already ends with
    // one.
    if (m_sections.size() > 1 || !last.lines.isEmpty()) {
        if (last.lines.isEmpty() || !last.lines.last().raw.trimmed().isEmpty())
            last.lines.append(Line{});
    }
    m_sections.append(Section{section, QLatin1Char('[') + QuotedSection(section) + QLatin1Char(']'), {added}});
    m_indexed = false;
}

QByteArray IniDocument::ToBytes() const
{
    QString out;
    for (const Section& section : m_sections) {
        // The unnamed first section has an empty header, so no line is written for it.
        if (!section.header.isEmpty())
            out += section.header + QLatin1Char('\n');
        // Each line gets a newline, so the output ends with one even if the parsed text did not.
        for (const Line& line : section.lines)
            out += line.raw + QLatin1Char('\n');
    }
    return out.toUtf8();
}
