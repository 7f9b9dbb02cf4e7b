/*
 * Builds the main window's widgets, gives each work grid a named client data set, then wires the
 * tab controllers to one another and to the header and search bar through signal connections. The
 * tab controllers are stock search, product tabs, cart, order history, statement and
 * announcements. The constructor only builds and connects. FormCreate must be called next: it
 * fills the workstation and connection fields, runs the login, adapts columns, tabs and reports to
 * the user type, loads the saved grid layouts and starts the start-up batch. Every close request
 * goes through a Yes/No question that ends the process directly.
 */
#include "TForm1.h"

#include "AcilisReklami.h"
#include "AnimatedPicture.h"
#include "AppConfig.h"
#include "BakiyelerSekmesi.h"
#include "Balonlar.h"
#include "CartTab.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DocumentOpener.h"
#include "DuyuruEylemi.h"
#include "DuyuruSekmesi.h"
#include "Folders.h"
#include "HeaderPanel.h"
#include "KayanYaziBanner.h"
#include "KlavyeKisayollari.h"
#include "LayoutKeeper.h"
#include "LegendPanel.h"
#include "MesajDialog.h"
#include "MesajGoster.h"
#include "OncekiSekmesi.h"
#include "ProcessEnd.h"
#include "SanalPos.h"
#include "SearchBar.h"
#include "SepeteEkleme.h"
#include "Shell.h"
#include "StatementTab.h"
#include "StokArama.h"
#include "THizliSiparis.h"
#include "TabSheet.h"
#include "Tgirisform.h"
#include "Thareket_stok.h"
#include "TickerPanel.h"
#include "Tkullanicikayit.h"
#include "Tmailform.h"
#include "Traporform.h"
#include "Tseccari.h"
#include "Ttumsiparisler.h"
#include "UrunSekmesi.h"
#include "WorkGrids.h"
#include "WorkTabs.h"
#include "WorkstationIdentity.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

/// Runs the search bar's busy animation `which` while `tab` says it is busy.
template <typename Tab>
void mesgulBagla(Tab* tab, void (Tab::*mesgul)(bool), SearchBar* bar, SearchBar::Busy which)
{
    // With `bar` as the context object, Qt drops this connection when the bar is destroyed.
    // `which` is captured by value, so each tab reports into its own busy kind.
    QObject::connect(tab, mesgul, bar, [bar, which](bool on) { bar->setBusy(which, on); });
}

} // namespace

// The grids must exist before their data sets are attached, so buildWindow comes first.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    buildWindow();
    // Created after the widgets, so the grids let go of them first when the window goes.
    stok = dataSet(QStringLiteral("stok"));
    sepet = dataSet(QStringLiteral("sepet"));
    YENILER = dataSet(QStringLiteral("YENILER"));
    kampstok = dataSet(QStringLiteral("kampstok"));
    ONCEKILER = dataSet(QStringLiteral("ONCEKILER"));
    EKSTRE = dataSet(QStringLiteral("EKSTRE"));
    cxGrid1->setDataSet(stok);
    cxGrid2->setDataSet(sepet);
    cxGrid6->setDataSet(YENILER);
    cxkampanyali->setDataSet(kampstok);
    cxGrid3->setDataSet(ONCEKILER);
    cxGrid5->setDataSet(EKSTRE);
    // The binding steps run in this order because siparisBagla connects to m_sepeteEkleme and
    // siparisGecmisiBagla to m_stokArama, both created by katalogBagla. Moving either earlier
    // would connect null pointers.
    connectHandlers();
    katalogBagla();
    siparisBagla();
    siparisGecmisiBagla();
    belgeBagla();
    // Queued before bildirimBagla adds its loaders, so the header is filled first. It runs only
    // once acilisBaslat starts the batch after the login, when sbilgi holds the session.
    m_acilis.add([this] { AnaBilgiAl(); });
    bildirimBagla();
}

TForm1::~TForm1() = default;

// The data set is parented to the window, which owns and deletes it. The object name is the one
// the window's parts are found by.
ClientDataSet* TForm1::dataSet(const QString& name)
{
    auto* data = new ClientDataSet(this);
    data->setObjectName(name);
    return data;
}

void TForm1::buildWindow()
{
    // Designed at 1350 × 652 and shown maximised; restored on a smaller screen it still
    // fits that screen.
    resize(QSize(1350, 652).boundedTo(screen()->availableSize()));

    auto* central = new QWidget(this);
    Panel1 = new HeaderPanel(central);
    Panel2 = new SearchBar(central);
    RxGIFAnimator2 = new AnimatedPicture(central);
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setFixedHeight(0);
    RxGIFAnimator2->setAutoHeight(true);
    sPageControl1 = new WorkTabs(central);
    Panel3 = new LegendPanel(central);
    Panel5 = new TickerPanel(central);
    // placeGrids puts the grids onto sPageControl1's pages, so it must follow the creation of
    // WorkTabs.
    placeGrids();

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Header, search bar and animated picture keep their own heights. The tabs get stretch factor
    // 1 below, so they take all spare vertical space.
    for (QWidget* part : std::initializer_list<QWidget*>{Panel1, Panel2, RxGIFAnimator2})
        layout->addWidget(part);
    layout->addWidget(sPageControl1, 1);
    layout->addWidget(Panel3);
    layout->addWidget(Panel5);
    setCentralWidget(central);
    // Set last, so that it reaches every control built above.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
}

void TForm1::placeGrids()
{
    // Each grid is built for its page by WorkGrids and then made that page's content. The
    // announcement grid is not built here: bildirimBagla builds it.
    WorkTabs& tabs = *sPageControl1;
    cxGrid1 = WorkGrids::stok(tabs.sstoklistesi);
    cxGrid2 = WorkGrids::sepet(tabs.ssepet);
    cxGrid6 = WorkGrids::yeniler(tabs.syeniler);
    cxkampanyali = WorkGrids::kampanyali(tabs.skampanyali);
    cxGrid5 = WorkGrids::ekstre(tabs.sccariekstre);
    tabs.sstoklistesi->setContent(cxGrid1);
    tabs.ssepet->setContent(cxGrid2);
    tabs.syeniler->setContent(cxGrid6);
    tabs.skampanyali->setContent(cxkampanyali);
    cxGrid3 = WorkGrids::onceki(tabs.sonceki);
    tabs.sonceki->setContent(cxGrid3);
    tabs.sccariekstre->setContent(cxGrid5);
}

void TForm1::connectHandlers()
{
    // Header menu actions go to the window's own slots; G1Click reaches the exit question through
    // close().
    connect(Panel1, &HeaderPanel::exitRequested, this, &TForm1::G1Click);
    connect(Panel1, &HeaderPanel::webSiteRequested, this, &TForm1::WebSitesi1Click);
    connect(Panel1, &HeaderPanel::reportsRequested, this, &TForm1::R1Click);
    connect(Panel1, &HeaderPanel::mailRequested, this, &TForm1::M1Click);
    connect(Panel1, &HeaderPanel::passwordChangeRequested, this, &TForm1::KullaniciKayitAc);
    connect(Panel2, &SearchBar::customerChoiceRequested, this, &TForm1::musteritusClick);
    // Only four grids re-layout on resize. The previous-orders grid (cxGrid3) and the statement
    // grid (cxGrid5) have no resize handler.
    connect(cxGrid1, &DataGrid::resized, this, &TForm1::cxGrid1Resize);
    connect(cxGrid2, &DataGrid::resized, this, &TForm1::cxGrid2Resize);
    connect(cxGrid6, &DataGrid::resized, this, &TForm1::cxGrid6Resize);
    connect(cxkampanyali, &DataGrid::resized, this, &TForm1::cxkampanyaliResize);
    // Parented to the window, so it lives as long as the window. It is given the search bar, the
    // tabs and all six work grids, and only its key list is connected here.
    auto* tuslar = new KlavyeKisayollari(
        this, Panel2, sPageControl1, {cxGrid1, cxGrid2, cxGrid6, cxkampanyali, cxGrid3, cxGrid5});
    connect(Panel1, &HeaderPanel::keysRequested, tuslar, &KlavyeKisayollari::TusListesiGoster);
}

void TForm1::katalogBagla()
{
    const WorkTabs& tabs = *sPageControl1;
    // Each controller gets its page, grid and data set as one group, together with the window's
    // `bagc` and `sbilgi`.
    m_stokArama = new StokArama(bagc, sbilgi, {tabs.sstoklistesi, cxGrid1, stok}, this);
    m_yeniler = new UrunSekmesi(UrunSekmesi::Tur::Yeniler, bagc, sbilgi,
                                {tabs.syeniler, cxGrid6, YENILER}, this);
    m_kampanyali = new UrunSekmesi(UrunSekmesi::Tur::Kampanyali, bagc, sbilgi,
                                   {tabs.skampanyali, cxkampanyali, kampstok}, this);
    m_sepeteEkleme = new SepeteEkleme(this, bagc, sbilgi, sepet, this);

    connect(Panel2, &SearchBar::searchRequested, m_stokArama, &StokArama::AramaBaslat);
    connect(Panel2, &SearchBar::clearRequested, m_stokArama, &StokArama::Temizle);
    connect(Panel2, &SearchBar::scanned, m_stokArama, &StokArama::TaramaAra);
    connect(m_stokArama, &StokArama::aramaSuruyor, Panel2, &SearchBar::setSearching);
    connect(m_stokArama, &StokArama::taramaBitti, Panel2, &SearchBar::focusSearch);
    mesgulBagla(m_yeniler, &UrunSekmesi::mesgul, Panel2, SearchBar::Busy::Yeniler);
    mesgulBagla(m_kampanyali, &UrunSekmesi::mesgul, Panel2, SearchBar::Busy::Kampanyali);
    // A product chosen in any of the three catalogue lists goes to the one SepeteEkleme, each
    // through its own slot.
    connect(m_stokArama, &StokArama::urunSecildi, m_sepeteEkleme, &SepeteEkleme::StokSepeteEkle);
    connect(m_yeniler, &UrunSekmesi::urunSecildi, m_sepeteEkleme, &SepeteEkleme::YeniSepeteEkle);
    connect(m_kampanyali, &UrunSekmesi::urunSecildi, m_sepeteEkleme,
            &SepeteEkleme::KampanyaliSepeteEkle);
}

void TForm1::siparisBagla()
{
    m_sepet = new CartTab({sPageControl1->ssepet, cxGrid2, sepet}, bagc, sbilgi, this);
    mesgulBagla(m_sepet, &CartTab::mesgul, Panel2, SearchBar::Busy::Sepet);
    connect(m_sepet, &CartTab::aramayaDon, Panel2, &SearchBar::focusSearch);
    connect(m_sepet, &CartTab::satirDegistirIstendi, m_sepeteEkleme,
            &SepeteEkleme::SepetSatirDegistir);
    // After SepeteEkleme changes the cart, the cart tab reloads it.
    connect(m_sepeteEkleme, &SepeteEkleme::sepetYenilensin, m_sepet, &CartTab::SepetYenile);
    // Both the cart tab and the header pass no order, so they open the plain quick order rather
    // than a repeat order.
    connect(m_sepet, &CartTab::hizliSiparisIstendi, this, [this] { HizliSiparisAc(this); });
    connect(Panel1, &HeaderPanel::quickOrderRequested, this, [this] { HizliSiparisAc(this); });
}

void TForm1::HizliSiparisAc(QWidget* ust, const DataTable* siparis)
{
    // A null `siparis` selects HizliSiparis. A non-null one selects TekrarSiparis and loads its
    // lines before the window is shown.
    THizliSiparis pencere(ust, bagc, sbilgi,
                          siparis ? THizliSiparis::Tur::TekrarSiparis
                                  : THizliSiparis::Tur::HizliSiparis);
    // The window is a local object, so this connection goes with it when exec returns. m_sepet
    // must already exist, which the constructor's order ensures.
    connect(&pencere, &THizliSiparis::sepetYenilensin, m_sepet, &CartTab::SepetYenile);
    if (siparis)
        pencere.SiparisSatirlariYukle(*siparis);
    pencere.exec();
}

void TForm1::siparisGecmisiBagla()
{
    m_onceki = new OncekiSekmesi({sPageControl1->sonceki, cxGrid3, ONCEKILER}, bagc, sbilgi, this);
    mesgulBagla(m_onceki, &OncekiSekmesi::mesgul, Panel2, SearchBar::Busy::Oncekiler);
    connect(m_onceki, &OncekiSekmesi::tekrarSiparisIstendi, this,
            [this](QWidget* ust, const DataTable& satirlar) { HizliSiparisAc(ust, &satirlar); });
    m_bakiyeler = new BakiyelerSekmesi(sPageControl1->sTabbakiyeler, bagc, sbilgi, this);
    // The stock list asks for a stock number's order lines or movements; each opens through a
    // static opener with the window as parent.
    connect(m_stokArama, &StokArama::siparisleriIstendi, this, [this](int stokno) {
        Ttumsiparisler::SiparisHareketleriAc(this, bagc, sbilgi, stokno);
    });
    connect(m_stokArama, &StokArama::hareketleriIstendi, this,
            [this](int stokno) { Thareket_stok::StokHareketleriAc(this, bagc, sbilgi, stokno); });
}

void TForm1::belgeBagla()
{
    m_ekstre =
        new StatementTab({sPageControl1->sccariekstre, cxGrid5, EKSTRE}, bagc, sbilgi, this);
    mesgulBagla(m_ekstre, &StatementTab::mesgul, Panel2, SearchBar::Busy::Ekstre);
    m_belgeler = new DocumentOpener(this, bagc, sbilgi, this);
    // Invoice and collection requests from the statement go to DocumentOpener, which gets the
    // window as its parent widget.
    connect(m_ekstre, &StatementTab::faturaAcIstendi, m_belgeler, &DocumentOpener::FaturaAc);
    connect(m_ekstre, &StatementTab::tahsilatAcIstendi, m_belgeler, &DocumentOpener::TahsilatAc);
}

void TForm1::bildirimBagla()
{
    const WorkTabs& tabs = *sPageControl1;
    // One DuyuruEylemi serves both the announcements tab and the opening advertisement. Its
    // requests switch to the campaign or new-products tab, or start a search.
    auto* eylem = new DuyuruEylemi(this);
    connect(eylem, &DuyuruEylemi::kampanyalilarIstendi, tabs.skampanyali, &TabSheet::activate);
    connect(eylem, &DuyuruEylemi::yenilerIstendi, tabs.syeniler, &TabSheet::activate);
    connect(eylem, &DuyuruEylemi::aramaIstendi, Panel2, &SearchBar::aramaYap);

    // The announcement grid and its data set are made here rather than in placeGrids and the
    // constructor, and neither is kept in a member.
    DataGrid* cxGridduyuru = DuyuruSekmesi::cxGridduyuru(tabs.sTabSheetduyuru);
    tabs.sTabSheetduyuru->setContent(cxGridduyuru);
    ClientDataSet* duyurular = dataSet(QStringLiteral("duyurular"));
    cxGridduyuru->setDataSet(duyurular);
    auto* duyuru =
        new DuyuruSekmesi(bagc, {tabs.sTabSheetduyuru, cxGridduyuru, duyurular}, eylem, this);
    mesgulBagla(duyuru, &DuyuruSekmesi::mesgul, Panel2, SearchBar::Busy::Duyuru);

    auto* sanalPos = new SanalPos(bagc, sbilgi, tabs.ss, this);
    connect(sanalPos, &SanalPos::stokListesiIstendi, tabs.sstoklistesi, &TabSheet::activate);

    // m_acilisReklami must be set before bildirimYukleyicileri binds adetGeldi to it.
    m_acilisReklami = new AcilisReklami(bagc, tabs.sTabSheetduyuru, eylem, this);
    bildirimYukleyicileri();
}

void TForm1::bildirimYukleyicileri()
{
    // std::bind_front stores its own copy of `b`, so each loader below keeps the panels after this
    // local is gone.
    const KayanYaziBanner b(Panel5, Panel1->banner(), RxGIFAnimator2);
    // Each entry pairs a fetch function on `bagc` with the display function that receives its
    // result.
    m_acilis.addOnClone(bagc, &KayanYaziBanner::KayanYaziAl,
                        std::bind_front(&KayanYaziBanner::KayanYaziGoster, b));
    m_acilis.addOnClone(bagc, &KayanYaziBanner::BannerREsimAl,
                        std::bind_front(&KayanYaziBanner::BannerGoster, b));
    m_acilis.addOnClone(bagc, &KayanYaziBanner::BannerREsimAlUst,
                        std::bind_front(&KayanYaziBanner::UstBannerGoster, b));
    m_acilis.addOnClone(bagc, &KayanYaziBanner::BannerREsimAlAlt,
                        std::bind_front(&KayanYaziBanner::AltBannerGoster, b));
    m_acilis.addOnClone(bagc, &AcilisReklami::AcilisReklamAdetAl,
                        std::bind_front(&AcilisReklami::adetGeldi, m_acilisReklami));
    // The counts go with a copy of the session as it is when their loader starts.
    const WorkTabs& tabs = *sPageControl1;
    const Balonlar balonlar(
        {tabs.ssepet, tabs.syeniler, tabs.skampanyali, tabs.sTabSheetduyuru, tabs.sTabbakiyeler});
    // The first lambda takes a connection clone and a copy of sbilgi, the second fetches the badge
    // rows with them, and the third writes the rows onto the five tabs' badges.
    m_acilis.add([this] { return std::make_pair(bagc.Clone(), sbilgi); },
                 [](auto& g) { return Balonlar::BalonYaz(*g.first, g.second); },
                 [balonlar](const auto& satirlar) { balonlar.yaz(satirlar); });
}

bool TForm1::FormCreate()
{
    // The application's name is the title of its plain message boxes.
    QApplication::setApplicationName(QStringLiteral("Oto Korvel B2B"));
    setWindowTitle(QStringLiteral("Oto Korvel B2B Programı"));
    MesajDialog::setMessagePointSize(15);
    // The workstation fields are filled before the login, which only adds the server's record to
    // them.
    sbilgi.SetBilgiSayarAdi(BilgisayarAdiAl());
    sbilgi.SetBilgisayarKullanici(KullaniciAdiAl());
    sbilgi.SetIcip(YerelIpAl());
    sbilgi.SetBILGISAYARID(BilgisayarIdAl());
    // The endpoint is set from the configuration before GirisYap, because the login dialog
    // connects through `bagc`.
    bagc.HostName = AppConfig::serverHost();
    bagc.Port = AppConfig::serverPort();
    bagc.Tls = AppConfig::serverTls();
    bagc.TlsCaFile = AppConfig::serverCaFile();
    Panel1->setWebSiteAddress(AppConfig::webBase());
    // False means ProcessEnd has already been called, so nothing more may run.
    if (!GirisYap())
        return false;
    // The batch starts only after a successful login, so its loaders see the logged-in session.
    acilisBaslat();
    return true;
}

void TForm1::acilisBaslat()
{
    m_acilis.start([this] { m_acilisReklami->AcilisReklamGoster(); });
}

bool TForm1::GirisYap()
{
    {
        // No parent: the login has a task-bar button of its own while this window is hidden.
        Tgirisform giris(bagc, sbilgi);
        // Any result other than Accepted ends the process with code 0. The inner block destroys
        // the dialog before the window goes on.
        if (giris.exec() != QDialog::Accepted) {
            ProcessEnd::now(0);
            return false;
        }
    }
    // A session whose external IP is empty, or only spaces, also ends the program.
    if (sbilgi.Disip().trimmed().isEmpty()) {
        ProcessEnd::now(0);
        return false;
    }
    KullaniciTipineGoreAyarla();
    return true;
}

void TForm1::KullaniciTipineGoreAyarla()
{
    // Types 1 and 2 share the salesman view, 3 gets the dealer view and 4 the short view. Any
    // other type keeps the grids and tabs as built.
    switch (sbilgi.MusteriTipi()) {
    case 1:
    case 2:
        saticiGorunumu();
        break;
    case 3:
        bayiGorunumu();
        break;
    case 4:
        kisaGorunum();
        break;
    default:
        break;
    }
    duzenleriYukle();
}

void TForm1::duzenleriYukle()
{
    // The layouts the user type gives are the defaults "Varsayılan Düzen" puts back.
    m_duzenler = new LayoutKeeper(this);
    for (DataGrid* grid : {cxGrid1, cxGrid2, cxGrid6, cxkampanyali, cxGrid3, cxGrid5})
        m_duzenler->add(grid);
    QString kullanici;
    // Only ASCII letters and digits are kept; everything else becomes '_'. For example "ALİ K"
    // gives "AL__K", so the file is "duzen-AL__K.json" in the settings folder.
    for (const QChar c : sbilgi.ADI())
        kullanici += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
    m_duzenler->load(AyarKlasoru() + QStringLiteral("/duzen-") + kullanici +
                     QStringLiteral(".json"));
}

void TForm1::saticiGorunumu()
{
    Panel2->setCustomerChoiceVisible(true);
    for (DataGrid* grid : {cxGrid1, cxkampanyali, cxGrid2, cxGrid6})
        WorkGrids::setColumnOffered(*grid, QStringLiteral("KALAN"), true);
    for (DataGrid* grid : {cxGrid1, cxGrid6, cxkampanyali}) {
        WorkGrids::setColumnOffered(*grid, QStringLiteral("ALINANSIPARIS"), true);
        WorkGrids::setColumnOffered(*grid, QStringLiteral("VERILENSIPARIS"), true);
    }
    Panel1->setReportsVisible(true);
}

void TForm1::bayiGorunumu()
{
    WorkGrids::setColumnOffered(*cxGrid2, QStringLiteral("DURUM"), false);
    Panel1->setReportsVisible(false);
}

void TForm1::kisaGorunum()
{
    sPageControl1->skampanyali->setTabVisible(false);
    for (DataGrid* grid : {cxGrid1, cxGrid6}) {
        WorkGrids::setColumnOffered(*grid, QStringLiteral("KAMPFIYAT"), false);
        WorkGrids::setColumnOffered(*grid, QStringLiteral("K"), false);
    }
    Panel1->setReportsVisible(false);
}

void TForm1::AnaBilgiAl()
{
    // The third field reads, for example, "name Telefonu: phone email: mail", built from the
    // session's salesman fields.
    Panel1->showSession(sbilgi.ADI(), sbilgi.CariAdi(),
                        sbilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") +
                            sbilgi.SaticiTelefon() + QStringLiteral(" email: ") +
                            sbilgi.SaticiMail());
}

void TForm1::acilisGoster()
{
    showMaximized();
    Panel2->focusSearch();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The window never closes by itself: either the program ends or it stays.
    event->ignore();
    FormCloseQuery();
}

void TForm1::FormCloseQuery()
{
    // Yes is the default button, so confirming with Enter ends the program.
    if (MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"),
                    MessageKind::Confirmation, MessageButton::YesNo,
                    MessageButton::Yes) == MessageResult::Yes) {
        // The process ends at once: the layouts are written before.
        if (m_duzenler)
            m_duzenler->save();
        ProcessEnd::now(0);
    }
}

void TForm1::G1Click()
{
    // close() goes through closeEvent, so "Çıkış" asks the same Yes/No question as the close box.
    close();
}

void TForm1::M1Click()
{
    Tmailform mailform(this, bagc);
    mailform.exec();
}

void TForm1::KullaniciKayitAc()
{
    Tkullanicikayit kullanicikayit(this, bagc, sbilgi);
    kullanicikayit.exec();
}

void TForm1::WebSitesi1Click()
{
    Shell::open(AppConfig::webBase());
    Panel2->focusSearch();
}

void TForm1::R1Click()
{
    // The reports window gets a clone of the connection rather than `bagc` itself.
    Traporform raporlar(this, bagc.Clone(), sbilgi);
    raporlar.exec();
}

void TForm1::musteritusClick()
{
    // "Vazgeç" there ends the program; closing it keeps the account and refreshes all the same.
    Tseccari::CariSecimAc(this, bagc, sbilgi);
    CariDegistir();
}

void TForm1::CariDegistir()
{
    AnaBilgiAl();
    // After the account changes, the header is rewritten, the cart is reloaded for the new
    // account, and the stock list is emptied rather than searched again.
    m_sepet->SepetYenile();
    m_stokArama->ListeyiBosalt();
    Panel2->focusSearch();
}

void TForm1::StokKolonAyarla()
{
    // A window wider than WideWidth gets the wide layout. For example, 1366 pixels counts as wide,
    // while exactly 1152 does not.
    WorkGrids::stokKolonAyarla(*cxGrid1, width() > WideWidth);
}

void TForm1::cxGrid1Resize()
{
    // A running search disables the box; the layout waits for its end.
    if (Panel2->isSearchEnabled())
        StokKolonAyarla();
}

void TForm1::cxGrid2Resize()
{
    // A disabled cart grid keeps its widths until a later resize finds it enabled.
    if (cxGrid2->isEnabled())
        cxGrid2->applyWidthRule(ekranGenisligi());
}

void TForm1::cxGrid6Resize()
{
    // Unlike the cart and campaign grids, the new-products grid applies the rule even when
    // disabled.
    cxGrid6->applyWidthRule(ekranGenisligi());
}

void TForm1::cxkampanyaliResize()
{
    if (cxkampanyali->isEnabled())
        cxkampanyali->applyWidthRule(ekranGenisligi());
}

int TForm1::ekranGenisligi() const
{
    // The width rule uses the whole screen's width, not the window's or the available area's.
    return screen()->geometry().width();
}
