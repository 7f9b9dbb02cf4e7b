#pragma once

#include "RemoteConnection.h"
#include "StartupBatch.h"
#include "TSonucBilgisi.h"

#include <QMainWindow>

class AcilisReklami;
class BakiyelerSekmesi;
class CartTab;
class DocumentOpener;
class HeaderPanel;
class OncekiSekmesi;
class SearchBar;
class SepeteEkleme;
class StatementTab;
class StokArama;
class TickerPanel;
class UrunSekmesi;
class WorkTabs;

namespace remote {
class ClientDataSet;
class DataTable;
} // namespace remote

namespace ui {
class AnimatedPicture;
class LayoutKeeper;
class DataGrid;
class LegendPanel;
} // namespace ui

/// The main window "Oto Korvel B2B Programı", alive until the process ends. It owns the
/// server connection `bagc`, the session record `sbilgi` and the data sets of the work
/// tabs, and composes the header, the search bar, the work tabs, the legend and the news
/// line. The tabs' own logic lives in classes of their subsystems, each given its page, its
/// grid and its data set; the window only connects what one part asks for to the part that
/// does it. Its parts are private: tests find them by their object names.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// The reference width above which the window counts as wide.
    static constexpr int WideWidth = 1152;

    /// The construction of the session: titles, message font, workstation fields,
    /// connection endpoint, the login, and the start-up batch. Returns false when the
    /// program has been ended on the way (the caller must then return at once).
    bool FormCreate();
    /// Shows the login; ends the program unless it succeeds, then adapts the window to the
    /// user type. Returns false when the program has been ended.
    bool GirisYap();
    /// What the user type offers: salesmen (1, 2) their button, quantities and reports;
    /// type 3 no status column in the cart; type 4 no campaign tab or campaign prices.
    void KullaniciTipineGoreAyarla();
    /// Writes the session's user, customer and salesman into the header (on the GUI thread;
    /// the start-up batch hands it over there).
    void AnaBilgiAl();
    /// Shows the window as the program opens it: maximised, the search box focused.
    void acilisGoster();
    /// Asks "Programdan Çıkmak İstiyor musunuz ?"; Yes ends the program, anything else
    /// keeps it running.
    void FormCloseQuery();
    /// "Çıkış": asks the window to close.
    void G1Click();
    /// "Mail Gönder": the mail window, modal.
    void M1Click();
    /// "Şifre Değiştirme İsteği": the password request dialog, modal.
    void KullaniciKayitAc();
    /// The web site item: opens the wholesaler's site in the browser.
    void WebSitesi1Click();
    /// "Raporlar": the reports window on a connection of its own, modal.
    void R1Click();
    /// "Başka Cari Seç": the salesman's customer selection, then `CariDegistir`.
    void musteritusClick();
    /// After the customer selection: the header, the cart of the session's account, and
    /// an empty stock list with the search box focused.
    void CariDegistir();
    /// "Hızlı Sipariş" (general menu, cart tab), or "Tekrar Sipariş Ver" of an order's
    /// `siparis` lines over the window `ust`: the quick order window, modal.
    void HizliSiparisAc(QWidget* ust, const remote::DataTable* siparis = nullptr);
    /// The stock grid's layout for the window's width.
    void StokKolonAyarla();

    /// The loaders of the start-up batch, in their order.
    StartupBatch& acilisGorevleri() { return m_acilis; }
    /// Starts the start-up batch; the opening advertisement follows once it has ended.
    void acilisBaslat();

    remote::RemoteConnection bagc;
    TSonucBilgisi sbilgi;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void placeGrids();
    remote::ClientDataSet* dataSet(const QString& name);
    void connectHandlers();
    /// The stock search, the new-products and campaign tabs and the stock detail dialog.
    void katalogBagla();
    /// The cart tab with the order sending and the overdue warning.
    void siparisBagla();
    /// The previous orders and the order balances tabs, and the order lines and movements
    /// the stock list asks for.
    void siparisGecmisiBagla();
    /// The account statement tab and the invoice and collection windows it opens.
    void belgeBagla();
    /// The announcements, the payment tab, and the notices' loaders of the start-up batch.
    void bildirimBagla();
    void bildirimYukleyicileri();
    void saticiGorunumu();
    void bayiGorunumu();
    void kisaGorunum();
    /// The work grids' layouts as the user left them, from the settings folder.
    void duzenleriYukle();
    void cxGrid1Resize();
    void cxGrid2Resize();
    void cxGrid6Resize();
    void cxkampanyaliResize();
    int ekranGenisligi() const;

    HeaderPanel* Panel1;
    SearchBar* Panel2;
    ui::AnimatedPicture* RxGIFAnimator2;
    WorkTabs* sPageControl1;
    ui::LegendPanel* Panel3;
    TickerPanel* Panel5;

    ui::DataGrid* cxGrid1;
    ui::DataGrid* cxGrid2;
    ui::DataGrid* cxGrid6;
    ui::DataGrid* cxkampanyali;
    ui::DataGrid* cxGrid3;
    ui::DataGrid* cxGrid5;

    remote::ClientDataSet* stok;
    remote::ClientDataSet* sepet;
    remote::ClientDataSet* YENILER;
    remote::ClientDataSet* kampstok;
    remote::ClientDataSet* ONCEKILER;
    remote::ClientDataSet* EKSTRE;

    StokArama* m_stokArama = nullptr;
    UrunSekmesi* m_yeniler = nullptr;
    UrunSekmesi* m_kampanyali = nullptr;
    SepeteEkleme* m_sepeteEkleme = nullptr;
    CartTab* m_sepet = nullptr;
    OncekiSekmesi* m_onceki = nullptr;
    BakiyelerSekmesi* m_bakiyeler = nullptr;
    StatementTab* m_ekstre = nullptr;
    DocumentOpener* m_belgeler = nullptr;
    AcilisReklami* m_acilisReklami = nullptr;
    ui::LayoutKeeper* m_duzenler = nullptr;
    StartupBatch m_acilis;
};
