/*
 * Both overloads hand their text and a select-all action to check(), which accepts any text with a
 * non-blank character and otherwise selects the text, focuses the field and shows the warning.
 */
#include "RequiredField.h"

#include "MesajGoster.h"

#include <QLineEdit>
#include <QPlainTextEdit>

bool RequiredField::filled(QLineEdit& field, const QString& warning)
{
    return check(
        field, field.text(), [&field] { field.selectAll(); }, warning);
}

bool RequiredField::filled(QPlainTextEdit& field, const QString& warning)
{
    return check(
        field, field.toPlainText(), [&field] { field.selectAll(); }, warning);
}

bool RequiredField::check(QWidget& field, const QString& text,
                          const std::function<void()>& selectAll, const QString& warning)
{
    if (!text.trimmed().isEmpty())
        return true;
    selectAll();
    field.setFocus();
    MesajGoster(warning, MessageKind::Warning, MessageButton::OkOnly, MessageButton::Ok);
    return false;
}
