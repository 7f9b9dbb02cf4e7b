#pragma once

#include <QWidget>

class CartTotalsPanel;
class QGroupBox;
class QPushButton;
struct CartTotals;

/// The cart's bottom panel `Panel4`: the group box "Mesaj" holding the totals `Panel6` on
/// the right and, right of them, "Gönder" above "Excel Kaydet", then "Hızlı Sipariş" above
/// "Yazdır".
class CartBottomPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelHeight = 131;

    explicit CartBottomPanel(QWidget* parent = nullptr);

    /// Writes the totals of the marked lines.
    void showTotals(const CartTotals& totals);
    /// The grand total as shown.
    QString grandTotalText() const;
    void setButtonsEnabled(bool enabled);

signals:
    /// "Gönder".
    void sendClicked();
    /// "Excel Kaydet".
    void exportClicked();
    /// "Hızlı Sipariş".
    void quickOrderClicked();
    /// "Yazdır".
    void printClicked();

private:
    QGroupBox* mesaj;
    CartTotalsPanel* Panel6;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* HizliSiparisTus;
    QPushButton* YazdirTus;
};
