#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "KatalogParcalari.h"

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;

/// The stock tab: the search box with its Turkish letter table, "Ara" and "Temizle", the
/// background search `StokListesiGetir` into `stok`, the stock grid's price summary and its
/// pop-up menu `popstok`. While a search runs the box is disabled, which is the only guard
/// against a second one.
class StokArama : public QObject
{
    Q_OBJECT

public:
    StokArama(const KatalogParcalari& parcalar, QObject* parent = nullptr);

    /// The letter a typed character becomes in the search box (itself when not in the table).
    static QChar HarfDonustur(QChar typed);

    /// Enter in the box: checks the length and starts the background search.
    void AramaBaslat();
    /// "Ara": as Enter, while the box is enabled.
    void SpeedButton2Click();
    /// "Temizle": empties the list and the box, while the box is enabled.
    void SpeedButton1Click();
    /// The search's work in the background, on the clone `baglanti` with the silent check:
    /// the stock list the server finds for `kod`; nothing when it failed in any way.
    static std::optional<DataTable>
    StokListesiGetir(RemoteConnection& baglanti, const QString& kod, const TSonucBilgisi& bilgi);
    /// True while a search runs.
    bool calisiyor() const { return m_arama.running(); }

    QMenu* popstok;
    QAction* S2;               // "Sepete Ekle"
    QAction* B1;               // "Sipariş Bakiyeleriniz", no action
    QAction* S3;               // "Siparişleri Göster"
    QAction* StokHareketleri1; // "Stok Hareketleri"

signals:
    /// A search has ended and its result (or failure) is on screen.
    void aramaBitti();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool araeditKeyPress(QKeyEvent* event);
    void aramaBasladi();
    /// Takes the list over: the rows and the caption, or an empty list after a failure.
    void aramaTamam(std::optional<DataTable> liste);
    void aramaSona();
    void menuKur();

    KatalogParcalari m_p;
    BackgroundFetch m_arama;
};
