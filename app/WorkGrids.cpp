/*
 * Declares the columns of the main window's work grids as GridColumn lists built by small
 * functions, and turns each list into a grid through workGrid, which applies the name, font,
 * shared images, shared styles, row height and a 40-pixel header. Each public factory then adds
 * its own footer summaries, lines, sorting or indicator. Shared pieces such as oem123(),
 * quantities() and productColumns() keep the stock, new-products and campaign lists alike.
 * stokKolonAyarla later switches the stock grid between its wide and narrow layouts, and
 * setColumnOffered and isOffered change and read what the column customization offers.
 */
#include "WorkGrids.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GridColumns.h"
#include "GridStyleSet.h"
#include "PixelFont.h"
#include "UiPictures.h"

using namespace ui;

namespace {

// The new-item flag column is a col() passed through icon() with UiPictures' index list and the
// shared flag captions; kampanyali() and resim() below differ only in key, caption and index list.
GridColumn yeni()
{
    return icon(col(QStringLiteral("Y"), QStringLiteral("Yeni"), 1, true),
                UiPictures::yeniIndexes(), UiPictures::flagCaptions());
}

GridColumn kampanyali()
{
    return icon(col(QStringLiteral("K"), QStringLiteral("Kampanyalı"), 1, true),
                UiPictures::kampanyaIndexes(), UiPictures::flagCaptions());
}

GridColumn resim()
{
    return icon(col(QStringLiteral("RESIM"), QStringLiteral("Resim"), 1, true),
                UiPictures::resimIndexes(), UiPictures::flagCaptions());
}

/// The stock number: never focused, never filtered, not offered.
GridColumn stokNo()
{
    // Both flags are set on top of bare(), so the stock number can neither take the cell focus nor
    // get a header filter.
    GridColumn c = bare(QStringLiteral("STOK_STOKNO"), 1);
    c.focusable = false;
    c.filterable = false;
    return c;
}

/// The OEM numbers 1 to 3, hidden and offered.
QList<GridColumn> oem123()
{
    return {col(QStringLiteral("OEM1"), QStringLiteral("Oem1"), 2, false),
            col(QStringLiteral("OEM2"), QStringLiteral("Oem2"), 2, false),
            col(QStringLiteral("OEM3"), QStringLiteral("Oem3"), 2, false)};
}

/// The salesmen's quantities, hidden and not offered until the user type allows them.
QList<GridColumn> quantities()
{
    return {bare(QStringLiteral("KALAN"), 1), bare(QStringLiteral("PKOD"), 1),
            bare(QStringLiteral("KDV"), 1, true), bare(QStringLiteral("ALINANSIPARIS"), 1),
            bare(QStringLiteral("VERILENSIPARIS"), 1)};
}

QList<GridColumn> stockColumns()
{
    // The footer count of stok() is keyed on OEM1, which oem123() puts second in this list, right
    // after the status column.
    QList<GridColumn> c{durum()};
    c << oem123();
    c << col(QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 2, true)
      << col(QStringLiteral("FINISHKOD"), QStringLiteral("Kod"), 2, true)
      << col(QStringLiteral("ADI"), QStringLiteral("Açıklama"), 3, true)
      << col(QStringLiteral("OEM4"), QStringLiteral("Oem4"), 2, false) << stokNo()
      << col(QStringLiteral("URETICIKODU"), QStringLiteral("Üretici Kod"), 2, false)
      << bare(QStringLiteral("BARKOD_BARKODNO"), 1)
      << col(QStringLiteral("DIGERADI"), QStringLiteral("Diğer Adı"), 3, false)
      << bare(QStringLiteral("DPKOD"), 2)
      << col(QStringLiteral("OEMNO"), QStringLiteral("Oem No"), 2, false)
      << col(QStringLiteral("MARKA"), QStringLiteral("Marka"), 2, true)
      << col(QStringLiteral("MODEL"), QStringLiteral("Model"), 2, true)
      << col(QStringLiteral("ANAGRUP"), QStringLiteral("Ana Grup"), 2, false)
      << col(QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod"), 2, true);
    c << quantities();
    c << resim() << col(QStringLiteral("BIRIM"), QStringLiteral("Birim"), 1, true)
      << col(QStringLiteral("LISTEFIYAT1"), QStringLiteral("Liste Fiyatı"), 2, true)
      << col(QStringLiteral("KAMPFIYAT"), QStringLiteral("Kampanyalı Fiyat"), 2, true)
      << col(QStringLiteral("FIYAT"), QStringLiteral("Liste Fiyatı"), 2, false) << yeni()
      << kampanyali()
      << centred(col(QStringLiteral("INDIRIMYAZI"), QStringLiteral("İndirim Oran"), 2, true))
      << col(QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyatı"), 2, true)
      << col(QStringLiteral("KDVDAHIL"), QStringLiteral("KDV Dahil Fiyat"), 3, true);
    // With no field, this column is addressed by its caption FiyatBilgisi, the key stokKolonAyarla
    // shows, hides and sizes it by. CellKind::Custom leaves its cells to be drawn, and it starts
    // hidden, matching the wide layout that stok() opens with.
    GridColumn summary = col(QString(), WorkGrids::FiyatBilgisi, 2, false);
    summary.kind = CellKind::Custom;
    c << summary;
    return c;
}

QList<GridColumn> cartColumns()
{
    // The cart's selection column is a check box cell that shows the shared flag captions for its
    // values and is left out of incremental search.
    GridColumn sec = col(QStringLiteral("SEC"), QStringLiteral("Seç"), 1, true, false);
    sec.kind = CellKind::CheckBox;
    sec.valueCaptions = UiPictures::flagCaptions();
    sec.incrementalSearch = false;
    QList<GridColumn> c{
        sec,
        col(QStringLiteral("VERILISTARIHI"), QStringLiteral("Sipariş Tarihi"), 1, true),
        col(QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 2, true),
        col(QStringLiteral("FINISHKOD"), QStringLiteral("Kod"), 2, true),
        col(QStringLiteral("STOKADI"), QStringLiteral("Stok Açıklama"), 3, true),
        col(QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 1, true),
        col(QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat"), 1, true),
        col(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 1, true),
        centred(col(QStringLiteral("INDIRIMYAZI"), QStringLiteral("İndirim Oran"), 2, true)),
        col(QStringLiteral("NETBIRIMFIYAT"), QStringLiteral("Net Fiyat"), 1, true),
        col(QStringLiteral("KDV"), QString(), 1, true),
        col(QStringLiteral("VERGITUTARI"), QStringLiteral("Vergi Tutarı"), 1, true),
        col(QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), 1, true),
        col(QStringLiteral("VEREN"), QStringLiteral("Veren"), 1, true),
        durum(),
        bare(QStringLiteral("SIRANO"), 0),
        col(QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No"), 0, false),
        bare(QStringLiteral("CARINO"), 0),
        col(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 1, false),
        bare(QStringLiteral("AKTAR"), 0),
        bare(QStringLiteral("STOKNO"), 0),
        col(QStringLiteral("OEMNO"), QStringLiteral("OEMNo"), 2, false),
        col(QStringLiteral("INDIRIMORANI1"), QStringLiteral("İndirim Oranı %"), 1, false, false),
        bare(QStringLiteral("INDIRIMORANI2"), 1),
        bare(QStringLiteral("INDIRIMORANI3"), 1),
        col(QStringLiteral("INDIRIMTUTAR"), QStringLiteral("İndirim Tutar"), 1, false, false),
        col(QStringLiteral("KUR"), QStringLiteral("Kur"), 1, false),
        bare(QStringLiteral("KURTL"), 1),
        bare(QStringLiteral("VERENIDNO"), 1),
        col(QStringLiteral("SAAT"), QStringLiteral("Saat"), 1, false),
        bare(QStringLiteral("TESLIMID"), 1),
        bare(QStringLiteral("KARGOID"), 1),
        col(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 1, false),
        bare(QStringLiteral("IDNO"), 1),
        bare(QStringLiteral("VERENSIRANO"), 1),
        col(QStringLiteral("CARIKOD"), QStringLiteral("Cari Kod"), 1, false, false),
        col(QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), 1, false, false)};
    // After the order fields, the cart carries the stock fields hidden, including OEM4, which
    // oem123() leaves out. quantities() is not reused here, so its fields come again one by one
    // with other arguments.
    for (const char* oem : {"OEM1", "OEM2", "OEM3", "OEM4"})
        c << bare(QString::fromLatin1(oem), 1, true);
    c << bare(QStringLiteral("STOK_STOKNO"), 1) << bare(QStringLiteral("URETICIKODU"), 1)
      << bare(QStringLiteral("DIGERADI"), 1, true) << bare(QStringLiteral("DPKOD"), 1, true)
      << col(QStringLiteral("MARKA"), QStringLiteral("Marka"), 1, false)
      << col(QStringLiteral("MODEL"), QStringLiteral("Model"), 1, false)
      << col(QStringLiteral("ANAGRUP"), QStringLiteral("Ana Grup"), 1, false)
      << col(QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod"), 1, false)
      << bare(QStringLiteral("PKOD"), 1, true)
      << col(QStringLiteral("KALAN"), QStringLiteral("Kalan"), 1, false, false)
      << bare(QStringLiteral("INDIRIMORANI4"), 0, true);
    return c;
}

/// The columns the new-products and campaign lists share, from "Oem1" to "Özel Kod";
/// the campaign list has its picture flag and another caption for the finish code.
QList<GridColumn> productColumns(bool campaign)
{
    // Starting from oem123() puts OEM1 first, the column that the footer count of both yeniler()
    // and kampanyali() is keyed on.
    QList<GridColumn> c = oem123();
    c << col(QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 2, true)
      << col(QStringLiteral("ADI"), QStringLiteral("Açıklama"), 3, true)
      << col(QStringLiteral("OEM4"), QStringLiteral("Oem4"), 2, false) << stokNo();
    // Only the campaign list gets the picture flag, placed between the stock number and the finish
    // code; for example, productColumns(true) has resim() as its eighth column.
    if (campaign)
        c << resim();
    c << col(QStringLiteral("FINISHKOD"),
             campaign ? QStringLiteral("Finish Kod") : QStringLiteral("Kod"), 2, true)
      << col(QStringLiteral("URETICIKODU"), QStringLiteral("Üretici Kod"), 2, false)
      << bare(QStringLiteral("BARKOD_BARKODNO"), 1)
      << col(QStringLiteral("DIGERADI"), QStringLiteral("Diğer Adı"), 3, false)
      << bare(QStringLiteral("DPKOD"), 2)
      << col(QStringLiteral("OEMNO"), QStringLiteral("Oem No"), 2, false)
      << col(QStringLiteral("BIRIM"), QStringLiteral("Birim"), 1, true)
      << col(QStringLiteral("MARKA"), QStringLiteral("Marka"), 2, true)
      << col(QStringLiteral("MODEL"), QStringLiteral("Model"), 2, true)
      << col(QStringLiteral("ANAGRUP"), QStringLiteral("Ana Grup"), 2, false)
      << col(QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod"), 2, false);
    c << quantities();
    return c;
}

QList<GridColumn> newProductColumns()
{
    // Here FIYAT is a hidden list price and LISTEFIYAT1 the shown one, whereas campaignColumns()
    // shows FIYAT as the campaign price; the same key carries a different caption and visibility
    // in each list.
    QList<GridColumn> c = productColumns(false);
    c << col(QStringLiteral("FIYAT"), QStringLiteral("Liste Fiyatı2"), 2, false) << kampanyali()
      << col(QStringLiteral("LISTEFIYAT1"), QStringLiteral("Liste Fiyatı"), 2, true)
      << col(QStringLiteral("KAMPFIYAT"), QStringLiteral("Kampanyalı Fiyatı"), 2, true)
      << centred(col(QStringLiteral("INDIRIMYAZI"), QStringLiteral("Indirim Oran"), 2, true))
      << col(QStringLiteral("INDIRIM"), QStringLiteral("İndirim Oran"), 1, false, false)
      << col(QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyatı"), 2, true)
      << col(QStringLiteral("KDVDAHIL"), QStringLiteral("KDV Dahil Fiyat"), 2, true);
    return c;
}

QList<GridColumn> campaignColumns()
{
    // The campaign list ends with durum(), where the stock list starts with it, and it has both
    // the new and the campaign flags.
    QList<GridColumn> c = productColumns(true);
    c << col(QStringLiteral("ESKIFIYAT"), QStringLiteral("Liste Fiyatı"), 2, true)
      << col(QStringLiteral("FIYAT"), QStringLiteral("Kampanyalı Fiyatı"), 2, true) << yeni()
      << kampanyali()
      << col(QStringLiteral("INDIRIM"), QStringLiteral("İndirim Oran"), 1, false, false)
      << centred(col(QStringLiteral("INDIRIMYAZI"), QStringLiteral("İndirim Oran"), 2, true))
      << col(QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyatı"), 2, true)
      << col(QStringLiteral("KDVDAHIL"), QStringLiteral("KDV Dahil Fiyat"), 2, true) << durum();
    return c;
}

/// The previous orders with their start widths; the notes in memo cells.
QList<GridColumn> previousOrderColumns()
{
    // Takes the column by value, so each call changes and returns its own copy.
    const auto sized = [](GridColumn c, int width) {
        c.width = width;
        return c;
    };
    // The two note columns are memo cells and get no start width from sized().
    const auto note = [&](const QString& field, const QString& caption) {
        GridColumn c = col(field, caption, 1, true);
        c.kind = CellKind::Memo;
        return c;
    };
    // Pixel widths are set for hidden and shown columns alike.
    return {sized(bare(QStringLiteral("CARINO"), 1), 84),
            sized(col(QStringLiteral("IDNO"), QStringLiteral("Sipariş No"), 1, true), 74),
            sized(col(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 1, true), 84),
            sized(col(QStringLiteral("KUR"), QStringLiteral("Kur"), 1, false, false), 44),
            sized(col(QStringLiteral("KURTL"), QStringLiteral("Kur TL"), 1, false, false), 84),
            sized(bare(QStringLiteral("VERENIDNO"), 1), 84),
            sized(col(QStringLiteral("KARGO"), QStringLiteral("Kargo Türü"), 1, true), 177),
            sized(col(QStringLiteral("TESLIM"), QStringLiteral("Teslim"), 1, true), 191),
            sized(col(QStringLiteral("VEREN"), QStringLiteral("Veren"), 1, true), 220),
            sized(col(QStringLiteral("CARIKOD"), QStringLiteral("Cari Kod"), 1, false), 204),
            sized(col(QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), 1, false), 404),
            sized(col(QStringLiteral("VERGI"), QStringLiteral("Vergi Tutarı"), 1, true), 109),
            sized(col(QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), 1, true), 104),
            sized(col(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 1, true), 106),
            sized(col(QStringLiteral("DURUM"), QStringLiteral("Durum"), 1, true), 704),
            sized(col(QStringLiteral("KARGOADI"), QStringLiteral("Kargo Adı"), 1, true), 354),
            note(QStringLiteral("VERENINNOTU"), QStringLiteral("Verenin Notu")),
            note(QStringLiteral("ALANNOTU"), QStringLiteral("Alanın Notu"))};
}

QList<GridColumn> statementColumns()
{
    // Field, caption (none: hidden and never offered), width in pixels, alignment.
    const struct
    {
        const char* field;
        const char* caption;
        int width;
        Qt::Alignment alignment;
    } shown[] = {
        {"TARIH", "Tarih", 100, Qt::AlignLeft},    {"TURADI", "Tür Adı", 244, Qt::AlignLeft},
        {"EVRAK", "Evrak No", 180, Qt::AlignLeft}, {"BORC", "Borç", 130, Qt::AlignRight},
        {"ALACAK", "Alacak", 130, Qt::AlignRight}, {"KUR", "Kur", 57, Qt::AlignLeft},
        {"BAKIYE", "Bakiye", 130, Qt::AlignRight}, {"D", "", 51, Qt::AlignHCenter},
        {"IDNO", nullptr, 84, Qt::AlignLeft},      {"ACIKLAMA", "Açıklama", 404, Qt::AlignLeft}};
    // CARINO leads as a hidden column with the same 84-pixel width as the IDNO row below, and it
    // gets none of the alignment or wrap settings the loop applies.
    QList<GridColumn> c{bare(QStringLiteral("CARINO"), 0)};
    c.front().width = 84;
    for (const auto& s : shown) {
        // A null caption makes a bare() column, as for IDNO; an empty caption, as for D, still
        // makes a visible col() with no header text. Field names are ASCII and read as Latin-1,
        // while captions hold Turkish letters and are read as UTF-8.
        GridColumn column =
            s.caption ? col(QString::fromLatin1(s.field), QString::fromUtf8(s.caption), 0, true)
                      : bare(QString::fromLatin1(s.field), 0);
        column.width = s.width;
        // Every cell keeps its horizontal alignment and is centred vertically; for example, BORC
        // becomes AlignRight | AlignVCenter.
        column.alignment = s.alignment | Qt::AlignVCenter;
        column.wordWrap = false;
        c << column;
    }
    return c;
}

/// A work grid of the main window: read-only, whole rows, header filters, incremental
/// search, quick column customization, no grouping, the shared styles and icons.
DataGrid* workGrid(const QString& name, QList<GridColumn> columns, bool whiteOdd, int rowHeight,
                   const QFont& font, QWidget* parent)
{
    // The caller's column list is moved into the grid, whiteOdd is passed on to
    // GridStyleSet::shared(), and the 40-pixel header is the same for every work grid.
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setFont(font);
    grid->setImageList(UiPictures::gridImages());
    grid->setColumns(std::move(columns));
    grid->setStyles(GridStyleSet::shared(whiteOdd));
    grid->setRowHeight(rowHeight);
    grid->setHeaderHeight(40);
    return grid;
}

} // namespace

const QString WorkGrids::FiyatBilgisi = QStringLiteral("Fiyat Bilgisi");

DataGrid* WorkGrids::stok(QWidget* parent)
{
    // Starts with WideRowHeight and the summary column hidden, the same state that
    // stokKolonAyarla(grid, true) sets.
    DataGrid* grid = workGrid(QStringLiteral("cxGrid1"), stockColumns(), true, WideRowHeight,
                              pixelFont(QStringLiteral("Arial"), 13), parent);
    // Only this grid narrows the row indicator to 5 pixels; white grid lines are shared with
    // onceki().
    grid->setIndicatorWidth(5);
    grid->setGridLines(true, Qt::white);
    // The footer shows the row count under OEM1.
    grid->setFooterSummaries({{QStringLiteral("OEM1"), SummaryKind::Count}});
    grid->sortBy(QStringLiteral("DURUM"));
    return grid;
}

DataGrid* WorkGrids::sepet(QWidget* parent)
{
    // The cart's rows are a fixed 60 pixels; its footer counts order dates and sums quantity and
    // net amount.
    DataGrid* grid = workGrid(QStringLiteral("cxGrid2"), cartColumns(), false, 60,
                              pixelFont(QStringLiteral("Tahoma"), 13), parent);
    grid->setFocusRectVisible(false);
    grid->setFooterSummaries({{QStringLiteral("VERILISTARIHI"), SummaryKind::Count},
                              {QStringLiteral("MIKTAR"), SummaryKind::Sum},
                              {QStringLiteral("NETTUTAR"), SummaryKind::Sum}});
    return grid;
}

DataGrid* WorkGrids::yeniler(QWidget* parent)
{
    DataGrid* grid = workGrid(QStringLiteral("cxGrid6"), newProductColumns(), false, 40,
                              pixelFont(QStringLiteral("Tahoma"), 13), parent);
    // Counts rows under OEM1, as the stock and campaign grids do.
    grid->setFooterSummaries({{QStringLiteral("OEM1"), SummaryKind::Count}});
    return grid;
}

DataGrid* WorkGrids::kampanyali(QWidget* parent)
{
    // Unlike yeniler(), the campaign grid uses Arial 11 and passes whiteOdd as true.
    DataGrid* grid = workGrid(QStringLiteral("cxkampanyali"), campaignColumns(), true, 40,
                              pixelFont(QStringLiteral("Arial"), 11), parent);
    grid->setFooterSummaries({{QStringLiteral("OEM1"), SummaryKind::Count}});
    return grid;
}

DataGrid* WorkGrids::onceki(QWidget* parent)
{
    DataGrid* grid = workGrid(QStringLiteral("cxGrid3"), previousOrderColumns(), false, 40,
                              pixelFont(QStringLiteral("Tahoma"), 13), parent);
    // Previous orders get no footer summaries; only white grid lines are added.
    grid->setGridLines(true, Qt::white);
    return grid;
}

DataGrid* WorkGrids::ekstre(QWidget* parent)
{
    DataGrid* grid = workGrid(QStringLiteral("cxGrid5"), statementColumns(), false, 40,
                              pixelFont(QStringLiteral("Tahoma"), 15), parent);
    grid->setSortingAllowed(false);
    grid->setFooterSummaries({{QStringLiteral("BORC"), SummaryKind::Sum},
                              {QStringLiteral("ALACAK"), SummaryKind::Sum}});
    return grid;
}

void WorkGrids::stokKolonAyarla(DataGrid& grid, bool wide)
{
    // Bracketed by endUpdate() at the end, so visibility, row height and widths change as one
    // update.
    grid.beginUpdate();
    // Decided from the width alone, for every user type: a reduced view that withdrew the
    // campaign price from the column chooser still shows it in the wide layout.
    for (const char* key : {"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"})
        grid.setColumnVisible(QString::fromLatin1(key), wide);
    // Exactly one price display is shown: the wide layout shows the four price columns, the narrow
    // one only the summary column.
    grid.setColumnVisible(FiyatBilgisi, !wide);
    grid.setRowHeight(wide ? WideRowHeight : NarrowRowHeight);
    // The narrow layout's fixed widths come out of the grid's width before the weights share
    // it, so the price summary is not pushed past the right edge.
    QHash<QString, int> fixed;
    // In the wide layout the map stays empty and the weights share the whole width. For example,
    // in the narrow layout a 1000-pixel grid gives 3 × 80 + 150 = 390 pixels to OEM1 to OEM3 and
    // the summary, leaving 610 for the weighted columns.
    if (!wide) {
        for (const char* oem : {"OEM1", "OEM2", "OEM3"})
            fixed.insert(QString::fromLatin1(oem), 80);
        fixed.insert(FiyatBilgisi, 150);
    }
    grid.applyWeightedWidths(fixed);
    grid.endUpdate();
}

void WorkGrids::setColumnOffered(DataGrid& grid, const QString& key, bool shown)
{
    // Visibility and offering move together, so a withdrawn column cannot stay on screen while it
    // is missing from the chooser.
    grid.setColumnVisible(key, shown);
    grid.setColumnOffered(key, shown);
}

bool WorkGrids::isOffered(const DataGrid& grid, const QString& key)
{
    // An unknown key gives a negative index and so false, without indexing columns().
    const int index = grid.columnIndex(key);
    return index >= 0 && grid.columns()[index].offered;
}
