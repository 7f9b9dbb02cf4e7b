#pragma once

#include <QWidget>

namespace ui {

/// The legend of the stock status icons (27 pixels high): "Durum Açıklaması:" and each icon
/// with what it means. The main window shows it at its bottom as `Panel3`, the order
/// balances under their grid.
class LegendPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LegendPanel(QWidget* parent = nullptr);
};

} // namespace ui
