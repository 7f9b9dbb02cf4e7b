/*
 * The format is set before the text, so the text is never parsed as rich text.
 */
#include "PlainLabel.h"

namespace ui {

PlainLabel::PlainLabel(QWidget* parent) : PlainLabel(QString(), parent) {}

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

} // namespace ui
