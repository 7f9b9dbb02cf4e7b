/*
 * Builds and runs the announcements tab. A static factory sets up the picture grid, and showing
 * the tab starts a background fetch over a connection clone. The fetch's started and finished
 * signals bracket it with the busy signal and a disabled grid held in an update. The fetched table
 * has a blob picture column plus hidden title and action columns, keyed by the three static names
 * that the grid and the double-click handler read back. A double-click passes a non-blank action
 * to DuyuruEylemi.
 */
#include "DuyuruSekmesi.h"

#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DuyuruEylemi.h"
#include "GridStyleSet.h"
#include "PixelFont.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "TextHelpers.h"

using namespace remote;
using namespace ui;

const QString DuyuruSekmesi::Duyuru = QStringLiteral("duyuru");
const QString DuyuruSekmesi::Baslik = QStringLiteral("baslik");
const QString DuyuruSekmesi::Arama = QStringLiteral("arama");

namespace {

constexpr int SatirYuksekligi = 405;
constexpr int ResimGenisligi = 605;

GridColumn gizli(const QString& alan)
{
    return GridColumn{.fieldName = alan, .visible = false, .offered = false};
}

} // namespace

DuyuruSekmesi::DuyuruSekmesi(const RemoteConnection& bagc, const GridPage& sayfa,
                             DuyuruEylemi* eylem, QObject* parent)
    : QObject(parent), m_bagc(bagc), m_sayfa(sayfa), m_eylem(eylem),
      m_fetch(BackgroundFetch::Failure::Reported)
{
    setObjectName(sayfa.sheet->objectName());
    connect(m_sayfa.sheet, &TabSheet::Show, this, &DuyuruSekmesi::sTabSheetduyuruShow);
    connect(m_sayfa.grid, &DataGrid::doubleClicked, this,
            &DuyuruSekmesi::cxGridduyuruBandedDuyuruDblClick);
    connect(&m_fetch, &BackgroundFetch::started, this, &DuyuruSekmesi::basladi);
    connect(&m_fetch, &BackgroundFetch::finished, this, &DuyuruSekmesi::bitti);
}

DataGrid* DuyuruSekmesi::cxGridduyuru(QWidget* parent)
{
    auto* grid = new DataGrid(parent);
    grid->setObjectName(QStringLiteral("cxGridduyuru"));
    grid->setFont(pixelFont(QStringLiteral("Arial"), 11));
    grid->setColumns({GridColumn{.fieldName = Duyuru,
                                 .width = ResimGenisligi,
                                 .kind = CellKind::Picture,
                                 .filterable = false,
                                 .incrementalSearch = false},
                      gizli(Baslik), gizli(Arama)});
    grid->setStyles(GridStyleSet::shared(false));
    grid->setHeaderVisible(false);
    grid->setIndicatorWidth(0);
    grid->setFocusRectVisible(false);
    grid->setRowHeight(SatirYuksekligi);
    grid->setPixelScrolling(true);
    grid->setSortingAllowed(false);
    grid->setHeaderFiltersAllowed(false);
    grid->setIncrementalSearch(false);
    grid->setColumnCustomization(false);
    grid->setColumnsResizable(false);
    grid->setFooterVisible(false);
    return grid;
}

void DuyuruSekmesi::sTabSheetduyuruShow()
{
    // Showing the tab again while its fetch runs starts no second one.
    if (m_fetch.running())
        return;
    m_fetch.start(m_bagc, &DuyuruSekmesi::DuyurulariAl, [this](std::optional<DataTable> liste) {
        // A failed fetch keeps the rows of the last one.
        if (liste)
            m_sayfa.data->SetData(std::move(*liste));
    });
}

std::optional<DataTable> DuyuruSekmesi::DuyurulariAl(RemoteConnection& klon)
{
    CheckedConnection call(klon, false);
    if (!call.isOpen())
        return std::nullopt;
    TServerMethods1Client proxy(klon);
    const TAcilisEkranlariki* ekranlar = proxy.AcilisEkranlarVer2();
    DataTable liste({DataColumn(Duyuru, FieldType::Blob), DataColumn(Baslik, FieldType::String),
                     DataColumn(Arama, FieldType::String)});
    // With no screen object the result is still an empty three-column table, which clears the grid
    // rather than keeping the old rows.
    if (ekranlar == nullptr)
        return liste;
    for (const TAcilisEkran& ekran : ekranlar->Ekranlar())
        liste.appendRow({HexCoz(ekran.Resim()), ekran.Baslik(), ekran.Arama()});
    return liste;
}

void DuyuruSekmesi::cxGridduyuruBandedDuyuruDblClick()
{
    const DataGrid& grid = *m_sayfa.grid;
    // A negative focused row means no row is focused, for example in an empty grid.
    if (grid.focusedRow() < 0)
        return;
    const QString arama = grid.focusedValues().text(Arama);
    // A blank action is ignored. A non-blank one is passed untrimmed, so a tag with padding around
    // it is treated as a search.
    if (!arama.trimmed().isEmpty())
        m_eylem->Yap(arama);
}

void DuyuruSekmesi::basladi()
{
    emit mesgul(true);
    m_sayfa.grid->setEnabled(false);
    // beginUpdate pairs with endUpdate in bitti, and the started and finished signals run each
    // once per fetch.
    m_sayfa.grid->beginUpdate();
}

void DuyuruSekmesi::bitti()
{
    m_sayfa.grid->endUpdate();
    m_sayfa.grid->setEnabled(true);
    emit mesgul(false);
}
