#pragma once

#include "GridColumn.h"

#include <QList>

class QWidget;

namespace ui {
class DataGrid;
} // namespace ui

/// The grids of order lines in the account's windows: the lines of one order (`Ayrinti`),
/// the open order balances (`Bakiye`) and the order lines of all or one stock item
/// (`Tumu`). They show the same lines with the same captions and width weights; they
/// differ in the discount column, the stock status icon and what the user or the opener
/// may show.
class SiparisSatirGridi
{
public:
    enum class Tur
    {
        Ayrinti,
        Bakiye,
        Tumu
    };

    /// A document grid named `name` with the columns of `tur`, the status icons, and a
    /// footer with the row count under "Sipariş Tarihi" and the sums of `MIKTAR` and `KALAN`.
    static ui::DataGrid* olustur(Tur tur, const QString& name, QWidget* parent);
    /// The declared columns of `tur`, in their order.
    static QList<ui::GridColumn> kolonlar(Tur tur);
};
