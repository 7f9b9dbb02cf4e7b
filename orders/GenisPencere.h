#pragma once

class QWidget;

/// The size of the account's wide windows (order detail, order balances, order lines):
/// 50 pixels from the screen's left and top edges, the screen's width less 100 pixels and
/// its height less 150.
class GenisPencere
{
public:
    static void yerlestir(QWidget& window);
};
