/*
 * Builds the read-only stock movements window and fetches its data. `StokHareketleriAc` opens a
 * silent check on a clone of the caller's connection and asks the server for the movement packet
 * of one stock item on the session's account. It then builds the dialog with that packet and runs
 * it modally. The constructor binds a `ClientDataSet` to a `DocumentGrid` made from `columns()`,
 * loads the packet and sizes the grid's columns to its rows. The owner's connection itself is
 * never used for the call.
 */
#include "Thareket_stok.h"

#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "ColumnTable.h"
#include "DataGrid.h"
#include "DocumentGrid.h"
#include "PencereDuzeni.h"
#include "PixelFont.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

/// The headers show the column names.
QList<GridColumn> columns()
{
    // Thirteen fields go through `ColumnTable::shown` and fifteen through `ColumnTable::offered`,
    // and the two lists are joined in that order, so the offered fields follow the shown ones in
    // the grid's column list.
    return ColumnTable::shown({{"TARIH"},
                               {"TURU"},
                               {"EVRAKSERI"},
                               {"EVRAKSIRA"},
                               {"MIKTAR"},
                               {"TLBIRIMFIYAT"},
                               {"TLVERGI"},
                               {"TLTUTAR"},
                               {"TOPLAMINDIRIM"},
                               {"NETBIRIMFIYAT"},
                               {"NETTLTUTAR"},
                               {"KDVDAHILBIRIMFIYAT"},
                               {"KDVDAHILTUTAR"}}) +
           ColumnTable::offered({{"BARKOD"},
                                 {"INDIRIM1"},
                                 {"INDIRIM2"},
                                 {"INDIRIM3"},
                                 {"INDIRIM4"},
                                 {"INDIRIM5"},
                                 {"INDIRIM6"},
                                 {"INDIRIM7"},
                                 {"INDIRIM8"},
                                 {"MASRAF1"},
                                 {"MASRAF2"},
                                 {"TOPLAMMASRAF"},
                                 {"VADE"},
                                 {"STOKCARIKOD"},
                                 {"SATICI"}});
}

} // namespace

Thareket_stok::Thareket_stok(QWidget* owner, DataTable paket)
    : QDialog(owner), har(new ClientDataSet(this)),
      cxGrid1(DocumentGrid::create(QStringLiteral("cxGrid1"), columns(), this)),
      Button1(new QPushButton(QStringLiteral("Kapat"), this))
{
    setObjectName(QStringLiteral("hareket_stok"));
    setWindowTitle(QStringLiteral("Stok Hareketleri"));
    // Centred on the owner when shown, four fifths of the screen's width.
    const QRect ekran = screen()->geometry();
    // The height is three fifths of the screen, so on a 1920×1080 screen the window is 1536×648.
    resize(ekran.width() * 4 / 5, ekran.height() * 3 / 5);
    har->setObjectName(QStringLiteral("har"));
    cxGrid1->setFont(pixelFont(QStringLiteral("Tahoma"), 13));
    cxGrid1->setIndicatorWidth(12);
    cxGrid1->setGridLines(true, Qt::white);
    // `MIKTAR` counts rows, which gives the number of movements rather than the total quantity;
    // the four net and VAT-inclusive columns show averages.
    cxGrid1->setFooterSummaries({{QStringLiteral("MIKTAR"), SummaryKind::Count},
                                 {QStringLiteral("NETBIRIMFIYAT"), SummaryKind::Average},
                                 {QStringLiteral("NETTLTUTAR"), SummaryKind::Average},
                                 {QStringLiteral("KDVDAHILBIRIMFIYAT"), SummaryKind::Average},
                                 {QStringLiteral("KDVDAHILTUTAR"), SummaryKind::Average}});
    // The grid is bound before the packet arrives, and `SetData` is wrapped in
    // `DisableControls`/`EnableControls`, the same pair used around every reload in these windows.
    cxGrid1->setDataSet(har);
    har->DisableControls();
    har->SetData(std::move(paket));
    har->EnableControls();
    // Fitting comes after loading, so the column widths follow the movements actually received.
    cxGrid1->bestFit();

    Button1->setObjectName(QStringLiteral("Button1"));
    PencereDuzeni::sagdaDugmeler(*PencereDuzeni::izgaraIle(*this, cxGrid1), {Button1});
    // "Kapat" only closes the window; nothing is read back from it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void Thareket_stok::StokHareketleriAc(QWidget* owner, const RemoteConnection& bagc,
                                      const TSonucBilgisi& sbilgi, int stokno)
{
    // The clone lives until this function returns. `pencere` is declared after it, so the window
    // is destroyed first.
    const std::unique_ptr<RemoteConnection> klon = bagc.Clone();
    DataTable paket;
    {
        // The `false` flag makes the check silent. When the connection does not open, no window
        // appears. The inner block ends the call before the dialog opens.
        CheckedConnection call(*klon, false);
        if (!call.isOpen())
            return;
        TServerMethods1Client proxy(*klon);
        paket = proxy.StokHareketVer(sbilgi.CARINO(), stokno);
    }
    Thareket_stok pencere(owner, std::move(paket));
    pencere.exec();
}
