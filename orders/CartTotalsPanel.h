#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
struct CartTotals;

/// The totals of order lines: five caption and value pairs, the grand total in bold, values
/// right-aligned in the amount format. The cart shows it as `Panel6`, the order detail and
/// the order balances in their group "Tutar".
class CartTotalsPanel : public QWidget
{
    Q_OBJECT

public:
    /// The panel's width where there is room; on a small screen it gives way down to what
    /// its captions and amounts need.
    static constexpr int PanelWidth = 280;

    /// The amount format of every value.
    static inline const QString AmountFormat = QStringLiteral("#,###,##0.00");

    /// `grandTotalFormat` is the grand total's own format (the detail windows show at least
    /// two whole digits there).
    explicit CartTotalsPanel(QWidget* parent = nullptr,
                             const QString& grandTotalFormat = AmountFormat);

    /// Writes the totals, each in its format in the user's locale.
    void goster(const CartTotals& totals);
    /// The grand total as shown.
    QString geneltoplam() const;

    QSize sizeHint() const override;

private:
    QLabel* addPair(const QString& valueName, const QString& caption, bool bold);

    QLabel* aratoplaml;
    QLabel* indiriml;
    QLabel* nettutarl;
    QLabel* vergil;
    QLabel* geneltoplaml;

    QString m_grandTotalFormat;
    QGridLayout* m_layout;
};
