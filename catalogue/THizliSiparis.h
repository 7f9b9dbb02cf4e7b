#pragma once

#include "HizliIsler.h"
#include "HizliSatir.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class DataTable;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// "Hızlı Sipariş": the user pastes lines of "code; quantity" (or takes them from a CSV or
/// Excel file), every code is looked up in the background and each line shows its item, the
/// user's price and its state; "Sepete Ekle" puts the found lines into the cart as the stock
/// detail dialog would, with progress, and tells per line what was added and what was not.
/// A line that failed stays chosen, so pressing "Sepete Ekle" again tries it once more.
///
/// As "Tekrar Sipariş Ver" the same window shows the lines of a sent order at today's
/// prices, beside the old price and the stock status, for the user to choose and add.
class THizliSiparis : public QDialog
{
    Q_OBJECT

public:
    enum class Tur
    {
        HizliSiparis,
        TekrarSiparis
    };

    THizliSiparis(QWidget* owner, const remote::RemoteConnection& bagc,
                  const TSonucBilgisi& sbilgi, Tur tur = Tur::HizliSiparis);

    /// A reorder: the lines of a sent order (`STOKNO`, `BARKOD`, `MIKTAR`, `BIRIMFIYAT` …),
    /// each looked up as the item it was.
    void SiparisSatirlariYukle(const remote::DataTable& siparis);
    /// "Listele": reads the text box and looks every code up.
    void ListeleClick();
    /// "Dosyadan Al": a CSV or Excel file chosen by the user, read into the box and listed.
    void DosyaAlClick();
    /// Reads `yol` (CSV or .xlsx) into the box and lists it; false when it cannot be read.
    bool DosyaYukle(const QString& yol);
    /// "Stok Seç": for the focused line with several matching items, the user picks one.
    void AdaySecClick();
    /// "Sepete Ekle": adds every chosen line that has an item and is not in the cart yet.
    void SepeteEkleClick();

    const QList<HizliSatir>& satirlar() const { return m_satirlar; }
    bool calisiyor() const { return m_isler.araniyor() || m_isler.ekleniyor(); }

signals:
    /// Lines were added: the cart must be fetched again.
    void sepetYenilensin();
    /// Every line has been looked up and is shown.
    void aramaBitti();
    /// An add has ended and its report been shown.
    void eklemeBitti();

protected:
    void reject() override;

private:
    QWidget* ustKisim();
    QWidget* altKisim();
    void baslat(QList<HizliSatir> satirlar);
    void tabloKur();
    void satirYaz(int i);
    void ozetYaz();
    void bulgularGeldi(const QList<HizliIsler::Bulgu>& bulgular);
    void eklenenlerGeldi(const QList<HizliIsler::Eklenen>& eklenenler);
    void eklemeTamam();
    void satirSecildi(int row, const QString& column);
    void dugmeleriAyarla();

    Tur m_tur;
    QPlainTextEdit* kodlar = nullptr;
    QPushButton* ListeleTus = nullptr;
    QPushButton* DosyaTus = nullptr;
    QPushButton* AdaySecTus;
    QPushButton* EkleTus;
    QPushButton* KapatTus;
    QProgressBar* ilerleme;
    QLabel* ozetlbl;
    ui::DataGrid* cxHizli;
    remote::ClientDataSet* hizlisatirlar;
    remote::ClientDataSet* m_okunan; // a lookup's matching rows, read on the GUI thread
    HizliIsler m_isler;
    QList<HizliSatir> m_satirlar;
    QList<int> m_eklenecek; // the lines of the last add
    int m_adim = 0;         // parts of the running work done
    int m_toplam = 0;       // parts of the running work
};
