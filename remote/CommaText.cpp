/*
 * Encodes a list of lines into one comma-separated string and parses it back. A line is quoted
 * only when it holds a character at or below space, a quote or a comma.
 */
#include "CommaText.h"

namespace remote {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Comma = u',';

bool needsQuotes(const QString& line)
{
    for (const QChar c : line) {
        // Space and every control character count: "a b" is quoted, "ab" is not.
        if (c.unicode() <= u' ' || c == Quote || c == Comma)
            return true;
    }
    return false;
}

/// Reads a quoted line from the opening quote at `pos`; leaves `pos` after the closing one.
QString quoted(const QString& text, qsizetype& pos)
{
    QString line;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != Quote) {
            line += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == Quote) {
            line += Quote;
            ++pos;
        } else {
            ++pos;
            break;
        }
    }
    return line;
}

} // namespace

QString CommaText::join(const QStringList& lines)
{
    QStringList items;
    items.reserve(lines.size());
    for (const QString& line : lines) {
        if (needsQuotes(line)) {
            QString doubled = line;
            doubled.replace(Quote, QStringLiteral("\"\""));
            items << Quote + doubled + Quote;
        } else {
            items << line;
        }
    }
    return items.join(Comma);
}

QStringList CommaText::split(const QString& text)
{
    QStringList lines;
    qsizetype pos = 0;
    while (true) {
        QString line;
        if (pos < text.size() && text[pos] == Quote)
            line = quoted(text, pos);
        const qsizetype comma = text.indexOf(Comma, pos);
        // Text after the closing quote, up to the comma, joins the same line: `"a,b"c,d` splits
        // into `a,bc` and `d`.
        line += text.mid(pos, comma < 0 ? -1 : comma - pos);
        lines << line;
        // A trailing comma yields a final empty line, and empty text yields one empty line.
        if (comma < 0)
            return lines;
        pos = comma + 1;
    }
}

} // namespace remote
