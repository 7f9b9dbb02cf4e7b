#pragma once

#include <QWidget>

class CartTotalsPanel;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TSiparisDipAyrinti;
struct CartTotals;

/// The lower panel of the order detail and of the order balances: the order's data in the
/// group "Sipariş Bilgileri", the two notes "Mesajınız:" and "Siparişi Alanın Notu:", the
/// totals in the group "Tutar" (the grand total with at least two whole digits), and the
/// buttons "Kapat" and "Excel Kaydet". The notes are shown only; nothing typed is kept.
class SiparisBilgiPaneli : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelHeight = 180;

    explicit SiparisBilgiPaneli(QWidget* parent = nullptr);

    /// The order's status, delivery, cargo type, carrier, who placed it, and the two notes.
    void dipYaz(const TSiparisDipAyrinti& asagi);
    /// Appends the seller's note under the receiver's note, after a separator line and the
    /// caption "Satıcı Notu:"; a note of blanks only adds nothing.
    void saticiNotuEkle(const QString& saticiNotu);
    void toplamYaz(const CartTotals& toplam);
    /// A further button under "Excel Kaydet", for the window that shows the panel.
    QPushButton* dugmeEkle(const QString& ad, const QString& yazi);
    /// Shows or hides "Kapat" (an embedded window has nothing to close).
    void setKapatVisible(bool visible);

signals:
    void kapatTiklandi();
    void excelTiklandi();

private:
    QGroupBox* bilgiGrubu();
    QGroupBox* notGrubu(const QString& caption, QPlainTextEdit* memo);

    QLabel* _sipdurun = nullptr;
    QLabel* _teslimcinsi = nullptr;
    QLabel* _kargocinsi = nullptr;
    QLabel* _kargo = nullptr;
    QLabel* _veren = nullptr;
    QPlainTextEdit* _sizin;
    QPlainTextEdit* _bizim;
    CartTotalsPanel* m_toplam;
    QPushButton* Button1;
    QPushButton* Button2;
    QVBoxLayout* m_dugmeler;
};
