#pragma once

#include <QString>
#include <QStringList>

namespace remote {

/// The lines of a mail message as they travel in one text parameter: joined with commas;
/// a line holding a blank, a control character, a double quote or a comma is enclosed in
/// double quotes with each double quote inside it doubled; other lines, empty ones too, are
/// written as they are. The client writes it, the server reads the lines back.
class CommaText
{
public:
    static QString join(const QStringList& lines);
    /// The lines of `text`. Text not written by `join` is read as far as it makes sense: an
    /// unclosed quote runs to the end, and what follows a closing quote up to the next comma
    /// belongs to the same line. An empty text is one empty line.
    static QStringList split(const QString& text);
};

} // namespace remote
