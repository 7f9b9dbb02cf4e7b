#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ui {
class RowValues;
} // namespace ui

/// "Bakiye Değiştir": the order balance line with its item, ordered and delivered
/// quantities, the stock on hand and the old balance, and the new balance `adet` (a whole
/// number from 1 to 1000). "Değiştir" or Enter in `adet` closes with OK, "Vazgeç" with
/// Cancel.
class Tbakiyedegistir : public QDialog
{
    Q_OBJECT

public:
    /// The values of the balance line `satir`; the stock on hand is shown unless
    /// `elimizdeGoster` is false.
    Tbakiyedegistir(QWidget* owner, const ui::RowValues& satir, bool elimizdeGoster);

    /// The new balance.
    int yeniBakiye() const;
    /// Enter in `adet` closes with OK (the key goes no further); true when handled.
    bool adetKeyDown(QKeyEvent* event);
    /// "Değiştir".
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* barkod;
    QLabel* adi;
    QLabel* finishkod;
    QLabel* marka;
    QLabel* model;
    QLabel* alinansiparis;
    QLabel* teslimedilen;
    QLabel* elimizde;
    QLabel* eskibakiye;
    QSpinBox* adet;
    QPushButton* Button1;
    QPushButton* Button2;
};
