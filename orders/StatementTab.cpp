/*
 * Shows the statement of the session's account on a grid tab and refetches it every time the tab
 * is shown. The fetch runs in the background on a clone of the connection. The started and
 * finished signals frame the run with `mesgul` and the grid's fetching state. A successful answer
 * replaces the data set, gets a running balance on each row and has its amounts formatted. The
 * popup's "Hareket İncele" and a double-click share one path, which asks the owner to open an
 * invoice or a collection by the row's `IDNO`. "Yazdır" builds a print preview with footer sums
 * and the last balance.
 */
#include "StatementTab.h"

#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "GridPrint.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"
#include "Total.h"

#include <QMenu>

using namespace remote;
using namespace ui;

StatementTab::StatementTab(const GridPage& sayfa, const RemoteConnection& bagc,
                           const TSonucBilgisi& sbilgi, QObject* parent)
    : QObject(parent), m_sayfa(sayfa), m_bagc(bagc), m_sbilgi(sbilgi),
      popekstre(new QMenu(sayfa.grid)), H1(popekstre->addAction(QStringLiteral("Hareket İncele"))),
      m_fetch(BackgroundFetch::Failure::Reported)
{
    setObjectName(sayfa.sheet->objectName());
    popekstre->setObjectName(QStringLiteral("popekstre"));
    H1->setObjectName(QStringLiteral("H1"));
    // `H1` was already added in the member initializer list, so the menu reads "Hareket İncele",
    // then a separator, then "Yazdır".
    popekstre->addSeparator();
    Yazdir1 = popekstre->addAction(QStringLiteral("Yazdır"));
    Yazdir1->setObjectName(QStringLiteral("Yazdir1"));
    connect(Yazdir1, &QAction::triggered, this, &StatementTab::YazdirClick);
    m_sayfa.grid->setPopupMenu(popekstre);
    connect(m_sayfa.sheet, &TabSheet::Show, this, &StatementTab::sccariekstreShow);
    connect(m_sayfa.grid, &DataGrid::doubleClicked, this,
            &StatementTab::cxGridDBTableView4DblClick);
    connect(H1, &QAction::triggered, this, &StatementTab::H1Click);
    connect(&m_fetch, &BackgroundFetch::started, this, &StatementTab::basladi);
    connect(&m_fetch, &BackgroundFetch::finished, this, &StatementTab::bitti);
}

void StatementTab::YazdirClick()
{
    const DataGrid& grid = *m_sayfa.grid;
    const ClientDataSet& ekstre = *m_sayfa.data;
    QList<GridPrint::Total> toplamlar{
        {QStringLiteral("Borç:"), grid.footerText(QStringLiteral("BORC"))},
        {QStringLiteral("Alacak:"), grid.footerText(QStringLiteral("ALACAK"))}};
    // The balance line is added only when there is a row: with 0 records `son` is -1 and only the
    // debit and credit sums print. Because the balance is summed top-down, the last row's `BAKIYE`
    // is the balance of the whole statement.
    if (const int son = ekstre.RecordCount() - 1; son >= 0) {
        const RowValues satir(&ekstre, son);
        toplamlar << GridPrint::Total{QStringLiteral("Bakiye:"),
                                      satir.displayText(QStringLiteral("BAKIYE")) +
                                          QStringLiteral(" ") + satir.text(QStringLiteral("D"))};
    }
    GridPrint::preview(grid.window(), grid, QStringLiteral("Cari Ekstre"),
                       {QStringLiteral("Firma: ") + m_sbilgi.CariAdi()}, toplamlar);
}

void StatementTab::sccariekstreShow()
{
    // The account number is copied when the tab is shown, so the background work never reads the
    // session object. The second lambda hands whatever comes back to `tamam`.
    m_fetch.start(
        m_bagc,
        [carino = m_sbilgi.CARINO()](RemoteConnection& klon) { return EkstreGetir(klon, carino); },
        [this](std::optional<DataTable> ekstre) { tamam(std::move(ekstre)); });
}

std::optional<DataTable> StatementTab::EkstreGetir(RemoteConnection& klon, int carino)
{
    // A failed check yields no table, which `tamam` treats as "keep the statement already shown".
    if (!BaglantiKontrol(klon, false))
        return std::nullopt;
    try {
        TServerMethods1Client proxy(klon);
        return proxy.CariEkstreVer(carino).Table();
    } catch (const std::exception&) {
        // The user hears of it as of a failed connection; the statement stays as it was.
        return std::nullopt;
    }
}

void StatementTab::basladi()
{
    emit mesgul(true);
    m_sayfa.grid->setFetching(true);
}

void StatementTab::tamam(std::optional<DataTable> ekstre)
{
    // With no table the data set keeps its previous rows, and `bitti` still ends the busy state.
    if (!ekstre)
        return;
    ClientDataSet& veri = *m_sayfa.data;
    veri.SetData(std::move(*ekstre));
    // The balance and side are written before formatting, so `TutarBicimlendir` sees every
    // `BAKIYE` value filled in.
    EkstreBakiyeHesapla(veri);
    TutarBicimlendir(veri);
}

void StatementTab::bitti()
{
    m_sayfa.grid->setFetching(false);
    emit mesgul(false);
}

void StatementTab::EkstreBakiyeHesapla(ClientDataSet& ekstre)
{
    // Paired with `EnableControls` below, around the whole walk of edits and posts.
    ekstre.DisableControls();
    ekstre.First();
    if (ekstre.RecordCount() > 0) {
        Field borc = ekstre.FieldByName(QStringLiteral("BORC"));
        Field alacak = ekstre.FieldByName(QStringLiteral("ALACAK"));
        Field bakiye = ekstre.FieldByName(QStringLiteral("BAKIYE"));
        Field d = ekstre.FieldByName(QStringLiteral("D"));
        // In whole kuruş: a settled account is exactly zero, whatever binary remainders
        // its amounts would leave in a running sum of doubles.
        money::Total toplam;
        // Worked example: debit 100 then credit 30 then credit 70 gives `BAKIYE` 100 "B", 70 "B",
        // 0 " ".
        while (!ekstre.Eof()) {
            ekstre.Edit();
            toplam.add(borc.AsFloat());
            toplam.add(-alacak.AsFloat());
            bakiye.SetAsFloat(toplam.value());
            d.SetAsString(toplam.kurus() > 0   ? QStringLiteral("B")
                          : toplam.kurus() < 0 ? QStringLiteral("A")
                                               : QStringLiteral(" "));
            ekstre.Post();
            ekstre.Next();
        }
        // The walk leaves the cursor at `Eof`; returning it to the first row leaves the data set
        // positioned on the first row again.
        ekstre.First();
    }
    ekstre.EnableControls();
}

StatementTab::EvrakTuru StatementTab::EvrakTuruBul(const QString& turadi)
{
    if (turadi == QLatin1String("Tediye") || turadi == QLatin1String("Tahsilat"))
        return TahsilatEvragi;
    // The match is case-sensitive and anywhere in the name, e.g. "Satış Faturası" leads to an
    // invoice.
    if (turadi.contains(QLatin1String("Fatura")))
        return FaturaEvragi;
    return DetayYok;
}

void StatementTab::H1Click()
{
    const RowValues satir = m_sayfa.grid->focusedValues();
    if (!satir.isValid())
        return;
    const int idno = satir.value(QStringLiteral("IDNO")).toInt();
    switch (EvrakTuruBul(satir.text(QStringLiteral("TURADI")))) {
    case FaturaEvragi:
        emit faturaAcIstendi(idno);
        break;
    case TahsilatEvragi:
        emit tahsilatAcIstendi(idno);
        break;
    case DetayYok:
        break;
    }
}

void StatementTab::cxGridDBTableView4DblClick()
{
    // Same path as the menu item, so both need a focused row.
    H1Click();
}
