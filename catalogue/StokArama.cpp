/*
 * Runs stock searches in the background on a clone of the connection and loads the result into the
 * tab's data set. When a search starts, `aramaBasladi` detaches and freezes the grid. `aramaTamam`
 * then stores the rows, or empties the list after a failure. When the search finishes, `aramaSona`
 * reports the end, reattaches the grid and, for a scanned code, schedules `taranganiAc`.
 * `m_tarama` marks a scan's search: `AramaBaslat` clears it and `TaramaAra` sets it afterwards. A
 * double-click, Enter or a pop-up menu action emits a signal carrying the focused row's item.
 */
#include "StokArama.h"

#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "FiyatBilgisi.h"
#include "MesajGoster.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"

#include <QMenu>
#include <QTimer>
#include <utility>

using namespace remote;
using namespace ui;

namespace {

// The base caption; after a successful search the row count is put in front, for example "25=Stok
// Listesi".
const QString Baslik = QStringLiteral("Stok Listesi");

} // namespace

StokArama::StokArama(const RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                     const GridPage& sayfa, QObject* parent)
    : QObject(parent), m_bagc(bagc), m_sbilgi(sbilgi), m_sayfa(sayfa),
      popstok(new QMenu(sayfa.grid)), m_arama(BackgroundFetch::Failure::Reported)
{
    menuKur();
    m_sayfa.grid->setCustomDraw(QStringLiteral("Fiyat Bilgisi"),
                                &FiyatBilgisi::cxGrid1DBTableView1FiyatBilgisiCustomDrawCell);
    connect(m_sayfa.grid, &DataGrid::doubleClicked, this, &StokArama::cxGrid1DBTableView1DblClick);
    // Pressing Enter on a row has the same effect as a double-click: the item is opened.
    connect(m_sayfa.grid, &DataGrid::rowEntered, this, &StokArama::cxGrid1DBTableView1DblClick);
    connect(&m_arama, &BackgroundFetch::started, this, &StokArama::aramaBasladi);
    connect(&m_arama, &BackgroundFetch::finished, this, &StokArama::aramaSona);
}

void StokArama::menuKur()
{
    popstok->setObjectName(QStringLiteral("popstok"));
    // "Sepete Ekle" shares the double-click slot. `B1` is given no connection.
    S2 = popstok->addAction(QStringLiteral("Sepete Ekle"));
    popstok->addSeparator();
    B1 = popstok->addAction(QStringLiteral("Sipariş Bakiyeleriniz"));
    popstok->addSeparator();
    S3 = popstok->addAction(QStringLiteral("Siparişleri Göster"));
    popstok->addSeparator();
    StokHareketleri1 = popstok->addAction(QStringLiteral("Stok Hareketleri"));
    S2->setObjectName(QStringLiteral("S2"));
    B1->setObjectName(QStringLiteral("B1"));
    S3->setObjectName(QStringLiteral("S3"));
    StokHareketleri1->setObjectName(QStringLiteral("StokHareketleri1"));
    connect(S2, &QAction::triggered, this, &StokArama::cxGrid1DBTableView1DblClick);
    connect(S3, &QAction::triggered, this, &StokArama::S3Click);
    connect(StokHareketleri1, &QAction::triggered, this, &StokArama::StokHareketleri1Click);
    m_sayfa.grid->setPopupMenu(popstok);
}

void StokArama::TaramaAra(const QString& kod)
{
    AramaBaslat(kod);
    // This is read after `AramaBaslat`, so it is true only when a fetch is still running at this
    // point. A code shorter than three characters leaves it false.
    m_tarama = m_arama.running();
}

void StokArama::AramaBaslat(const QString& kod)
{
    // Cleared first, so a plain search typed after a scan does not open the item it finds.
    m_tarama = false;
    m_sayfa.sheet->activate();
    // The length is counted after trimming; "  ab " counts 2, which shows the warning and starts
    // no search.
    if (kod.trimmed().size() < 3) {
        MesajGoster(QStringLiteral("Lütfen en az 3 harf giriniz !"), MessageKind::Warning,
                    MessageButton::OkOnly, MessageButton::Ok);
        return;
    }
    m_arama.start(
        m_bagc,
        [kod, bilgi = m_sbilgi](RemoteConnection& klon) {
            return StokListesiGetir(klon, kod, bilgi);
        },
        [this](std::optional<DataTable> liste) { aramaTamam(std::move(liste)); });
}

std::optional<DataTable> StokArama::StokListesiGetir(RemoteConnection& baglanti,
                                                     const QString& kod,
                                                     const TSonucBilgisi& bilgi)
{
    // The copy is made before the check; it is dropped when the check fails.
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(bilgi);
    if (!BaglantiKontrol(baglanti, false))
        return std::nullopt;
    // Any exception from the proxy or the call becomes an empty result, which `aramaTamam` treats
    // as a failure.
    try {
        TServerMethods1Client proxy(baglanti);
        DataTable liste = proxy.StokAraGetir(kod, std::move(kopya));
        // A result without the first discount rate is no stock list.
        if (liste.indexOf(QStringLiteral("IND1")) < 0)
            return std::nullopt;
        return liste;
    } catch (...) {
        return std::nullopt;
    }
}

void StokArama::aramaBasladi()
{
    emit aramaSuruyor(true);
    // While the grid is detached, `StokSatiri::odaktaki` returns nothing, so no row can be opened
    // mid-fetch. `beginUpdate` is paired with `endUpdate` in `aramaSona`.
    m_sayfa.grid->detachDataSet();
    m_sayfa.grid->beginUpdate();
    m_sayfa.grid->clearFilter();
}

void StokArama::aramaTamam(std::optional<DataTable> liste)
{
    ClientDataSet& stok = *m_sayfa.data;
    if (liste) {
        stok.SetData(std::move(*liste));
        // Amounts are formatted before the caption and the grid show the new rows.
        TutarBicimlendir(stok);
        m_sayfa.sheet->setCaption(QString::number(stok.RecordCount()) + QStringLiteral("=") +
                                  Baslik);
    } else {
        // The failure itself is told once the box is usable again.
        if (stok.Active())
            stok.EmptyDataSet();
        m_sayfa.sheet->setCaption(Baslik);
    }
}

void StokArama::aramaSona()
{
    // The box first: the grid's layout rule waits for it.
    emit aramaSuruyor(false);
    // The grid is reattached before `endUpdate`, so it repaints with the new data set.
    m_sayfa.grid->attachDataSet();
    m_sayfa.grid->endUpdate();
    // Opened once the search has wholly ended, so the dialog does not run inside it.
    if (std::exchange(m_tarama, false))
        QTimer::singleShot(0, this, &StokArama::taranganiAc);
}

void StokArama::taranganiAc()
{
    // Only a single result is opened. That row is focused first, because the double-click handler
    // reads the focused row. `taramaBitti` is emitted either way.
    if (m_sayfa.data->RecordCount() == 1) {
        m_sayfa.grid->focusRow(0);
        cxGrid1DBTableView1DblClick();
    }
    emit taramaBitti();
}

void StokArama::Temizle()
{
    ClientDataSet& stok = *m_sayfa.data;
    if (stok.Active()) {
        // The caption is reset only when there was a list; unlike `ListeyiBosalt`, an inactive
        // data set leaves the caption as it is.
        stok.EmptyDataSet();
        m_sayfa.sheet->setCaption(Baslik);
    }
    m_sayfa.sheet->activate();
    m_sayfa.grid->clearFilter();
}

void StokArama::ListeyiBosalt()
{
    if (m_sayfa.data->Active())
        m_sayfa.data->EmptyDataSet();
    // This caption is always set, even when the data set was never active.
    m_sayfa.sheet->setCaption(QStringLiteral("0=") + Baslik);
    m_sayfa.sheet->activate();
}

void StokArama::cxGrid1DBTableView1DblClick()
{
    // A result is returned only when the grid is attached and a row is focused, so a double-click
    // during a search does nothing.
    if (const std::optional<StokSatiri> satir = StokSatiri::odaktaki(*m_sayfa.grid, *m_sayfa.data))
        emit urunSecildi(*satir);
}

std::optional<int> StokArama::odaktakiStok() const
{
    const RowValues row = m_sayfa.grid->focusedValues();
    if (!row.isValid())
        return std::nullopt;
    // `QVariant::toInt` yields 0 for a value that is not a number.
    return row.value(QStringLiteral("STOK_STOKNO")).toInt();
}

void StokArama::S3Click()
{
    if (const std::optional<int> stokno = odaktakiStok())
        emit siparisleriIstendi(*stokno);
}

void StokArama::StokHareketleri1Click()
{
    if (const std::optional<int> stokno = odaktakiStok())
        emit hareketleriIstendi(*stokno);
}
