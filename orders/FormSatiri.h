#pragma once

#include <QString>

class QFormLayout;
class QLabel;

/// A caption with its value label on a form of the account's windows: the value in bold
/// Tahoma, the label named so that tests find it.
class FormSatiri
{
public:
    /// Adds the row "caption value" to `layout` and returns the value label `name`.
    static QLabel* ekle(QFormLayout& layout, const QString& caption, const char* name);
};
