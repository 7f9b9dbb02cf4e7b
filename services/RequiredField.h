#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

/// The check of a field the user must fill before sending: when its text, trimmed of
/// blanks, is empty, the text is selected, the field gets the focus and `warning` is shown
/// as a warning with OK alone.
class RequiredField
{
public:
    /// True when the field holds more than blanks; otherwise warns and returns false.
    static bool filled(QLineEdit& field, const QString& warning);
    /// The same for a multi-line field, its lines taken together.
    static bool filled(QPlainTextEdit& field, const QString& warning);

private:
    static bool check(QWidget& field, const QString& text, const std::function<void()>& selectAll,
                      const QString& warning);
};
