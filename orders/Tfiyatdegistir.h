#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

/// "Fiyat Değiştir": the price `_fiyat` and the discount rate `_iskonto` (0 to 100) of an
/// order balance line, with the net price and the price with VAT as a preview that follows
/// every change of either. "Değiştir" closes with OK, "Vazgeç" with Cancel. The server
/// receives the price and the rate; the preview is for the eye only.
class Tfiyatdegistir : public QDialog
{
    Q_OBJECT

public:
    /// Starts with the line's price and first discount rate; `kdv` is the line's own VAT
    /// rate, which the preview of the price with VAT applies.
    Tfiyatdegistir(QWidget* owner, double fiyat, double iskonto, double kdv);

    /// The chosen price and rate (after OK).
    double fiyat() const;
    double iskonto() const;
    /// "Değiştir": takes what is typed and closes with OK.
    void Button1Click();
    /// The preview: net := price less rate × price / 100 for a rate above 0, else the
    /// price; `LBLNET` the net, `LABELKDV` the net with the line's VAT. A value that cannot
    /// be read counts as 0.
    void OnizlemeHesapla();

protected:
    /// `_fiyatKeyUp` and `_iskontoKeyUp`: a key released in either box renews the preview.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDoubleSpinBox* tutarKutusu(const char* name, double maximum);

    double m_kdv;
    QDoubleSpinBox* _fiyat;
    QDoubleSpinBox* _iskonto;
    QLabel* LBLNET;
    QLabel* LABELKDV;
    QPushButton* Button1;
    QPushButton* Button2;
};
