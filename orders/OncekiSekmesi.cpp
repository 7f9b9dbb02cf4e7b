/*
 * Runs the previous-orders tab. Each showing of the sheet starts a background fetch of the
 * account's orders on a clone of the main connection; the answer replaces the grid's data set, and
 * the fetch's start and end toggle the grid's fetching state and the mesgul signal. Double-click
 * or the first menu item opens the focused order's detail, filled over the main connection before
 * it runs modally, and forwards its repeat-order request. The other two items open the balances
 * and all-orders windows with the same connection and session.
 */
#include "OncekiSekmesi.h"

#include "BaglantiKontrol.h"
#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyesiparisler.h"
#include "Ttumsiparisler.h"

#include <QAction>
#include <QMenu>

using namespace remote;
using namespace ui;

OncekiSekmesi::OncekiSekmesi(const GridPage& sayfa, RemoteConnection& bagc,
                             const TSonucBilgisi& sbilgi, QObject* parent)
    : QObject(parent), m_sayfa(sayfa), m_bagc(bagc), m_sbilgi(sbilgi),
      poponceki(new QMenu(sayfa.grid)), m_fetch(BackgroundFetch::Failure::Reported)
{
    setObjectName(sayfa.sheet->objectName());
    menuKur();
    // Every showing fetches again, so the list includes orders sent since the tab was last opened.
    connect(m_sayfa.sheet, &TabSheet::Show, this, &OncekiSekmesi::soncekiShow);
    connect(m_sayfa.grid, &DataGrid::doubleClicked, this, &OncekiSekmesi::S1Click);
    connect(&m_fetch, &BackgroundFetch::started, this, &OncekiSekmesi::basladi);
    connect(&m_fetch, &BackgroundFetch::finished, this, &OncekiSekmesi::bitti);
}

void OncekiSekmesi::menuKur()
{
    poponceki->setObjectName(QStringLiteral("poponceki"));
    S1 = poponceki->addAction(QStringLiteral("Siparişi İncele"));
    poponceki->addSeparator();
    SipariBakiyeleriniz1 = poponceki->addAction(QStringLiteral("Sipariş Bakiyeleriniz"));
    poponceki->addSeparator();
    T1 = poponceki->addAction(QStringLiteral("Tüm Siparişler"));
    S1->setObjectName(QStringLiteral("S1"));
    SipariBakiyeleriniz1->setObjectName(QStringLiteral("SipariBakiyeleriniz1"));
    T1->setObjectName(QStringLiteral("T1"));
    connect(S1, &QAction::triggered, this, &OncekiSekmesi::S1Click);
    connect(SipariBakiyeleriniz1, &QAction::triggered, this,
            &OncekiSekmesi::SipariBakiyeleriniz1Click);
    connect(T1, &QAction::triggered, this, &OncekiSekmesi::T1Click);
    m_sayfa.grid->setPopupMenu(poponceki);
}

void OncekiSekmesi::soncekiShow()
{
    m_fetch.start(
        m_bagc,
        [carino = m_sbilgi.CARINO()](RemoteConnection& klon) {
            return OncekiSiparisGetir(klon, carino);
        },
        [this](std::optional<DataTable> liste) { tamam(std::move(liste)); });
}

std::optional<DataTable> OncekiSekmesi::OncekiSiparisGetir(RemoteConnection& baglanti, int carino)
{
    // A failed check and a thrown call both end as nullopt, which tamam then ignores.
    if (!BaglantiKontrol(baglanti, false))
        return std::nullopt;
    try {
        TServerMethods1Client proxy(baglanti);
        return proxy.OncekiSiparisler(carino).Table();
    } catch (const std::exception&) {
        // Told as a failed fetch, once the list is usable again.
        return std::nullopt;
    }
}

void OncekiSekmesi::basladi()
{
    emit mesgul(true);
    m_sayfa.grid->setFetching(true);
}

void OncekiSekmesi::tamam(std::optional<DataTable> liste)
{
    // A failed fetch leaves the list as it was.
    if (!liste)
        return;
    // Replaces the whole data set, then formats the amount fields of the new rows.
    m_sayfa.data->SetData(std::move(*liste));
    TutarBicimlendir(*m_sayfa.data);
}

void OncekiSekmesi::bitti()
{
    DataGrid& grid = *m_sayfa.grid;
    // Fetching is ended before fitting, and the two note columns are set after bestFit so that its
    // fitting does not override their 200 pixels.
    grid.setFetching(false);
    grid.bestFit();
    // The notes would take the whole width.
    grid.setColumnWidth(QStringLiteral("VERENINNOTU"), 200);
    grid.setColumnWidth(QStringLiteral("ALANNOTU"), 200);
    emit mesgul(false);
}

QWidget* OncekiSekmesi::pencere() const
{
    return m_sayfa.sheet->window();
}

void OncekiSekmesi::S1Click()
{
    const RowValues row = m_sayfa.grid->focusedValues();
    if (!row.isValid())
        return;
    const int idno = row.value(QStringLiteral("IDNO")).toInt();
    // The dialog lives on the stack and blocks in exec; its destruction when this method returns
    // drops the lambda's connection, so the captured reference never outlives it.
    Tayrinti_siparis ayrinti(pencere());
    connect(&ayrinti, &Tayrinti_siparis::tekrarSiparisIstendi, this,
            [this, &ayrinti](const DataTable& satirlar) {
                emit tekrarSiparisIstendi(&ayrinti, satirlar);
            });
    // Lines and footer are loaded before SepetHesapla runs; a failed check leaves either part
    // empty and the window still opens.
    SiparisSatirlariGetir(*ayrinti.sepet, idno);
    SiparisDipGetir(ayrinti.asagi, idno);
    ayrinti.SepetHesapla();
    ayrinti.exec();
}

void OncekiSekmesi::SiparisSatirlariGetir(ClientDataSet& sepet, int idno)
{
    DataTable satirlar;
    {
        CheckedConnection call(m_bagc, true);
        if (!call.isOpen())
            return;
        TServerMethods1Client proxy(m_bagc);
        satirlar = proxy.SiparisAyrintisi2(m_sbilgi.CARINO(), idno).Table();
    }
    // DisableControls and EnableControls bracket the swap so attached controls do not redraw while
    // the rows and formats change.
    sepet.DisableControls();
    sepet.SetData(std::move(satirlar));
    TutarBicimlendir(sepet);
    sepet.EnableControls();
}

void OncekiSekmesi::SiparisDipGetir(TSiparisDipAyrinti& asagi, int idno)
{
    CheckedConnection call(m_bagc, true);
    if (!call.isOpen())
        return;
    TServerMethods1Client proxy(m_bagc);
    // Found by the order number alone.
    if (const TSiparisDipAyrinti* dip = proxy.SiparisAytintisiDip(0, idno))
        asagi.Kopyala(*dip);
}

void OncekiSekmesi::SipariBakiyeleriniz1Click()
{
    Tbakiyesiparisler::SipariBakiyeleriniz(pencere(), m_bagc, m_sbilgi);
}

void OncekiSekmesi::T1Click()
{
    Ttumsiparisler::SiparisHareketleriAc(pencere(), m_bagc, m_sbilgi, 0);
}
