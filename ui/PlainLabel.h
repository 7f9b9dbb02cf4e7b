#pragma once

#include <QLabel>

namespace ui {

/// A label for texts that come from the server or the user: shown exactly as written, never
/// read as markup, so a "<b>" in a customer's name stays three characters.
class PlainLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlainLabel(QWidget* parent = nullptr);
    PlainLabel(const QString& text, QWidget* parent);
};

} // namespace ui
