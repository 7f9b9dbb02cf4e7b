#pragma once

class QPushButton;
class QWidget;

/// The bottom panel `Panel1` of the request and mail windows: 41 pixels high, without a
/// frame, with a 131 × 35 button 15 pixels from its left edge and another 15 pixels from
/// its right edge. Enter in a field presses neither.
class ButtonPanel
{
public:
    /// Lays out `panel` with `left` and `right`, and returns it.
    static QWidget* arrange(QWidget* panel, QPushButton* left, QPushButton* right);
};
