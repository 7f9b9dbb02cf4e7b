#pragma once

#include <QString>
#include <initializer_list>

class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

/// How the account's windows lay out their parts: a grid from edge to edge with what goes
/// under it, the buttons under a grid or of a small dialog, and the captioned values of a
/// form.
class PencereDuzeni
{
public:
    /// Gives `window` a layout without margins with `grid` filling it; the parts added to
    /// the layout afterwards go under the grid.
    static QVBoxLayout* izgaraIle(QWidget& window, QWidget* grid);
    /// A row of `buttons` at the right of `layout`, in the given order, 130 pixels wide.
    static void sagdaDugmeler(QVBoxLayout& layout, std::initializer_list<QPushButton*> buttons);
    /// A dialog's two buttons: `Button1` (the change) at the left, `Button2` (giving up) at
    /// the right; neither is pressed by Enter.
    static void dialogDugmeleri(QVBoxLayout& layout, QPushButton* Button1, QPushButton* Button2);
    /// Adds the row "caption value" to `layout` and returns the value label `name`, in bold
    /// Tahoma, named so that tests find it.
    static QLabel* degerSatiri(QFormLayout& layout, const QString& caption, const char* name);
};
