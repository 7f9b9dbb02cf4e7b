/*
 * Lists one account's open order balances in a grid over `bakiyesepet`, with a status legend and a
 * bottom panel for the footer and totals. `BakiyeAlalim` fetches the balances from the server,
 * loads them with the controls off, formats the amounts and recomputes the totals; focusing a line
 * then loads its order's footer. Each of the three context-menu actions reads the focused line
 * into a `Satir`, asks a question or shows a dialog, and sends one update before calling
 * `BakiyeAlalim` again. The three static openers differ in the columns and price action they
 * enable, which come from the user type through `kullaniciyaGore` or are set directly.
 */
#include "Tbakiyesiparisler.h"

#include "CartTotals.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DirectConnection.h"
#include "GenisPencere.h"
#include "GridExcelExport.h"
#include "LegendPanel.h"
#include "MesajGoster.h"
#include "PencereDuzeni.h"
#include "RemoteConnection.h"
#include "RowValues.h"
#include "SiparisBilgiPaneli.h"
#include "SiparisSatirGridi.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tbakiyedegistir.h"
#include "Tfiyatdegistir.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

/// A question with Yes and No; true only for Yes.
bool evetMi(const QString& soru, std::uint8_t varsayilan)
{
    // `varsayilan` chooses the default button of the question.
    return MesajGoster(soru, MessageKind::Confirmation, MessageButton::YesNo, varsayilan) ==
           MessageResult::Yes;
}

void bilgiVer(const QString& text)
{
    MesajGoster(text, MessageKind::Information, MessageButton::OkOnly, MessageButton::Ok);
}

/// The columns every opener shows to the salesmen (user types 1 and 2).
void saticiKolonlari(Tbakiyesiparisler& w, bool siparisMiktarlari)
{
    w.kolonGoster(QStringLiteral("ELDEKI"));
    if (siparisMiktarlari) {
        w.kolonGoster(QStringLiteral("ALINANSIPARIS"));
        w.kolonGoster(QStringLiteral("VERILENSIPARIS"));
    }
}

/// The columns of the embedded and the previous orders' window by user type: the sales
/// manager changes prices, the salesmen see the stock on hand (and on the tab the ordered
/// quantities), the dealers of type 3 no stock status.
void kullaniciyaGore(Tbakiyesiparisler& w, int musteriTipi, bool siparisMiktarlari)
{
    // Type 2 gets both the price change and the salesman columns, because the next test includes
    // it; any other type outside 1 to 3 changes nothing.
    if (musteriTipi == 2)
        w.fiyatDegistirmeAc();
    if (musteriTipi == 1 || musteriTipi == 2)
        saticiKolonlari(w, siparisMiktarlari);
    // Hiding also withdraws DURUM from the column customization, so dealers cannot bring it back.
    if (musteriTipi == 3)
        w.kolonGizle(QStringLiteral("DURUM"));
}

} // namespace

Tbakiyesiparisler::Tbakiyesiparisler(QWidget* owner, RemoteConnection& bagim,
                                     const TSonucBilgisi& bilgi)
    : QDialog(owner), bagim(bagim), bilgi(bilgi), bakiyesepet(new ClientDataSet(this)),
      cxGrid2(SiparisSatirGridi::olustur(SiparisSatirGridi::Tur::Bakiye, QStringLiteral("cxGrid2"),
                                         this)),
      PopupMenu1(new QMenu(cxGrid2)), m_durumlar(new LegendPanel(this)),
      m_alt(new SiparisBilgiPaneli(this))
{
    setObjectName(QStringLiteral("bakiyesiparisler"));
    setWindowTitle(QStringLiteral("Bakiye Siparişler"));
    bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));
    m_durumlar->setObjectName(QStringLiteral("durumAciklamasi"));
    cxGrid2->setDataSet(bakiyesepet);
    menuKur();
    QVBoxLayout* layout = PencereDuzeni::izgaraIle(*this, cxGrid2);
    layout->addWidget(m_durumlar);
    layout->addWidget(m_alt);
    connect(cxGrid2, &DataGrid::resized, this, &Tbakiyesiparisler::KolonGenislikAyarla);
    // Queued: the footer is loaded once the grid has settled (a reload focuses the first
    // line while the list is being replaced), and a failure to load it ends there.
    connect(cxGrid2, &DataGrid::focusedRowChanged, this,
            &Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged, Qt::QueuedConnection);
    connect(m_alt, &SiparisBilgiPaneli::kapatTiklandi, this, &QDialog::accept);
    connect(m_alt, &SiparisBilgiPaneli::excelTiklandi, this, &Tbakiyesiparisler::Button2Click);
}

void Tbakiyesiparisler::menuKur()
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    B1 = PopupMenu1->addAction(QStringLiteral("Bakiyeyi Sil"));
    PopupMenu1->addSeparator();
    B2 = PopupMenu1->addAction(QStringLiteral("Bakiye Değiştir"));
    PopupMenu1->addSeparator();
    F1 = PopupMenu1->addAction(QStringLiteral("Fiyat Değiştir"));
    B1->setObjectName(QStringLiteral("B1"));
    B2->setObjectName(QStringLiteral("B2"));
    F1->setObjectName(QStringLiteral("F1"));
    // Hidden until `fiyatDegistirmeAc` runs; deleting and changing a balance are offered to every
    // opener.
    F1->setVisible(false);
    connect(B1, &QAction::triggered, this, &Tbakiyesiparisler::B1Click);
    connect(B2, &QAction::triggered, this, &Tbakiyesiparisler::B2Click);
    connect(F1, &QAction::triggered, this, &Tbakiyesiparisler::F1Click);
    cxGrid2->setPopupMenu(PopupMenu1);
}

Tbakiyesiparisler* Tbakiyesiparisler::sekmeyeYerlestir(TabSheet* sayfa, RemoteConnection& bagc,
                                                       const TSonucBilgisi& sbilgi)
{
    auto* w = new Tbakiyesiparisler(sayfa, bagc, sbilgi);
    // On the tab, salesmen also see the ordered and given quantities.
    kullaniciyaGore(*w, sbilgi.MusteriTipi(), true);
    // A part of the page rather than a window of its own.
    w->setWindowFlags(Qt::Widget);
    // `kapatTiklandi` is wired to `accept`, which would hide the embedded window, so "Kapat" is
    // removed.
    w->m_alt->setKapatVisible(false);
    // The main window shows the same legend right under the page.
    w->m_durumlar->hide();
    // Assumes the page already has a layout; the window is added to it as ordinary content.
    sayfa->layout()->addWidget(w);
    // Shown without `exec`, so it is not modal, and the list stays empty until the caller runs
    // `BakiyeAlalim`.
    w->show();
    return w;
}

void Tbakiyesiparisler::SipariBakiyeleriniz(QWidget* owner, RemoteConnection& bagc,
                                            const TSonucBilgisi& sbilgi)
{
    // A stack object, so the window lasts only until `exec` returns.
    Tbakiyesiparisler w(owner, bagc, sbilgi);
    kullaniciyaGore(w, sbilgi.MusteriTipi(), false);
    // The order is fixed: columns by user type first, then the balances, then the size, then the
    // modal loop.
    w.BakiyeAlalim();
    w.Goster();
    w.exec();
}

void Tbakiyesiparisler::CariBakiyeleri(QWidget* owner, RemoteConnection& bag,
                                       const TSonucBilgisi& bilgim, int carino)
{
    // Only the copy is switched to `carino`; the caller's session keeps its own account.
    TSonucBilgisi kopya = bilgim;
    kopya.SetCARINO(carino);
    Tbakiyesiparisler w(owner, bag, kopya);
    // Unlike `kullaniciyaGore`, this shows the salesman columns for any user type and never hides
    // DURUM.
    if (bilgim.MusteriTipi() == 2)
        w.fiyatDegistirmeAc();
    saticiKolonlari(w, true);
    w.BakiyeAlalim();
    // Maximised here instead of being sized by `Goster`.
    w.setWindowState(Qt::WindowMaximized);
    w.exec();
}

void Tbakiyesiparisler::kolonGoster(const QString& key)
{
    cxGrid2->setColumnVisible(key, true);
    cxGrid2->setColumnOffered(key, true);
}

void Tbakiyesiparisler::kolonGizle(const QString& key)
{
    cxGrid2->setColumnVisible(key, false);
    cxGrid2->setColumnOffered(key, false);
}

void Tbakiyesiparisler::fiyatDegistirmeAc()
{
    kolonGoster(QStringLiteral("ILKFIYAT"));
    F1->setVisible(true);
}

void Tbakiyesiparisler::Goster()
{
    GenisPencere::yerlestir(*this);
}

void Tbakiyesiparisler::BakiyeAlalim()
{
    DataTable bakiyeler;
    {
        // Scoped to this block. If the call throws, `bakiyesepet` is never touched and the old
        // list stays.
        remote::DirectConnection call(bagim);
        TServerMethods1Client proxy(bagim);
        bakiyeler = proxy.BakiyelerVer2(bilgi.CARINO()).Table();
    }
    // Filled once the connection is closed.
    bakiyesepet->DisableControls();
    bakiyesepet->SetData(std::move(bakiyeler));
    TutarBicimlendir(*bakiyesepet);
    bakiyesepet->EnableControls();
    BakiyeToplamHesapla();
}

void Tbakiyesiparisler::BakiyeToplamHesapla()
{
    m_alt->toplamYaz(CartTotals::ofAll(*bakiyesepet));
    BakiyeDipYaz();
}

void Tbakiyesiparisler::BakiyeDipYaz()
{
    m_alt->dipYaz(asagi);
}

void Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged()
{
    const RowValues row = cxGrid2->focusedValues();
    // With no focused line, for example in an empty list, the footer is left as it was.
    if (!row.isValid())
        return;
    const int idno = row.value(QStringLiteral("IDNO")).toInt();
    {
        remote::DirectConnection call(bagim);
        TServerMethods1Client proxy(bagim);
        // A null answer keeps the previous footer in `asagi`, which is still written below.
        if (const TSiparisDipAyrinti* dip = proxy.SiparisAytintisiDip(0, idno))
            asagi.Kopyala(*dip);
    }
    BakiyeDipYaz();
}

void Tbakiyesiparisler::KolonGenislikAyarla()
{
    // The rule is chosen by the width of the screen the window is on, not by the grid's own width.
    cxGrid2->applyWidthRule(ekranGenisligi());
}

int Tbakiyesiparisler::ekranGenisligi() const
{
    return screen()->geometry().width();
}

Tbakiyesiparisler::Satir Tbakiyesiparisler::satirOku(const RowValues& row)
{
    return Satir{.stokno = row.value(QStringLiteral("STOK_STOKNO")).toInt(),
                 .sirano = row.value(QStringLiteral("SIRANO")).toInt(),
                 .stokharNo = row.value(QStringLiteral("STOKHAR_NO")).toInt(),
                 .miktar = row.number(QStringLiteral("MIKTAR")),
                 .kalan = row.number(QStringLiteral("KALAN")),
                 .barkod = row.text(QStringLiteral("BARKOD"))};
}

void Tbakiyesiparisler::B1Click()
{
    const RowValues row = cxGrid2->focusedValues();
    if (!row.isValid())
        return;
    // The line is read before the question appears, so the update uses the line focused when the
    // menu was chosen.
    const Satir satir = satirOku(row);
    // No is the default button, so Enter alone does not delete.
    if (evetMi(QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"), MessageButton::No))
        BakiyeSil(satir);
}

void Tbakiyesiparisler::BakiyeSil(const Satir& satir)
{
    {
        remote::DirectConnection call(bagim);
        TServerMethods1Client proxy(bagim);
        // The call receives its own copy of the session `bilgi`, passed in a `unique_ptr`.
        proxy.BakiyeDuzenle(std::make_unique<TSonucBilgisi>(bilgi), satir.stokno, satir.sirano,
                            satir.stokharNo, satir.miktar, satir.kalan, satir.barkod);
    }
    // The reload runs only after the call returns; if the call throws, the old list stays.
    BakiyeAlalim();
}

void Tbakiyesiparisler::B2Click()
{
    const RowValues row = cxGrid2->focusedValues();
    if (!row.isValid())
        return;
    const Satir satir = satirOku(row);
    // Yes is the default button here, unlike for deleting.
    if (!evetMi(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"),
                MessageButton::Yes))
        return;
    // The stock on hand is shown unless the user type is 0.
    Tbakiyedegistir dialog(this, row, bilgi.MusteriTipi() != 0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The confirmation is shown only after both the update and the reload return without throwing.
    BakiyeMiktarDegistir(satir, dialog.yeniBakiye());
    bilgiVer(QStringLiteral("Bakiye Değiştirildi !"));
}

void Tbakiyesiparisler::BakiyeMiktarDegistir(const Satir& satir, int yeniBakiye)
{
    {
        remote::DirectConnection call(bagim);
        TServerMethods1Client proxy(bagim);
        // The new balance goes as both the quantity and the balance.
        proxy.BakiyeDegistir(std::make_unique<TSonucBilgisi>(bilgi), satir.stokno, satir.sirano,
                             satir.stokharNo, yeniBakiye, yeniBakiye, satir.barkod);
    }
    BakiyeAlalim();
}

void Tbakiyesiparisler::F1Click()
{
    const RowValues row = cxGrid2->focusedValues();
    if (!row.isValid())
        return;
    const Satir satir = satirOku(row);
    // The dialog starts from the line's unit price and first discount rate, and uses the KDV rate
    // only in its preview.
    Tfiyatdegistir dialog(this, row.number(QStringLiteral("BIRIMFIYAT")),
                          row.number(QStringLiteral("INDIRIMORANI1")),
                          row.number(QStringLiteral("KDV")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    BakiyeFiyatGuncelle(satir, dialog.fiyat(), dialog.iskonto());
    bilgiVer(QStringLiteral("Fiyat Değiştirildi !"));
}

void Tbakiyesiparisler::BakiyeFiyatGuncelle(const Satir& satir, double fiyat, double ind)
{
    {
        remote::DirectConnection call(bagim);
        TServerMethods1Client proxy(bagim);
        // The line is found by its numbers alone; the ordered quantity stays.
        proxy.BakiyeFiyatDegistir(std::make_unique<TSonucBilgisi>(bilgi), 0, satir.sirano,
                                  satir.stokharNo, satir.miktar, satir.miktar, satir.barkod, fiyat,
                                  ind);
    }
    // Reloads so that the grid and the totals show the new price.
    BakiyeAlalim();
}

void Tbakiyesiparisler::Button2Click()
{
    GridExcelExport::saveWithDialog(*cxGrid2, this);
}
