/*
 * Builds the "Raporlar" window: two data sets with fixed schemas, orders taken and stock sold,
 * each shown by a grid on its own tab. "Göster" picks one of two fetch adapters by the active tab
 * and hands it to `raporGetir`. `raporGetir` opens a silent check on the window's own connection
 * and sends the two dates as day numbers. It maps the result onto the data set's fixed columns,
 * formats amounts, and refits and collapses the grid. `sbilgi` is only referenced, so the session
 * object must outlive the window.
 */
#include "Traporform.h"

#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DayNumber.h"
#include "GridStyleSet.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

// One column of a fixed schema: its name, its type and, for strings, its size. `boy` stays 0 for
// numeric and date columns.
struct Kolon
{
    const char* ad;
    FieldType tur;
    int boy = 0;
};

/// A data set of fixed columns: every report fills these, whatever else the server sends.
ClientDataSet* veriKumesi(const QString& name, std::initializer_list<Kolon> kolonlar,
                          QObject* parent)
{
    auto* veri = new ClientDataSet(parent);
    veri->setObjectName(name);
    std::vector<DataColumn> columns;
    for (const Kolon& k : kolonlar)
        columns.emplace_back(QString::fromLatin1(k.ad), k.tur, k.boy);
    // The schema is created before any report arrives, so the grids can list the fields
    // (`FieldNames`) at construction time.
    veri->CreateDataSet(columns);
    return veri;
}

/// The rows of `kaynak` in the columns of `kalip`, matched by name; a column the source
/// lacks stays empty.
DataTable kaliciKolonlara(const DataTable& kalip, const DataTable& kaynak)
{
    // The template decides the columns and the source decides the row count. Example: when the
    // source has 12 rows but no `KARGOADI`, that column gets 12 empty values. Source columns
    // missing from the template are dropped.
    std::vector<DataColumn> columns;
    for (const DataColumn& c : kalip.columns()) {
        DataColumn column(c.name(), c.type(), c.size());
        const int from = kaynak.indexOf(c.name());
        column.reserve(kaynak.rowCount());
        for (int row = 0; row < kaynak.rowCount(); ++row) {
            QVariant value = from < 0 ? QVariant() : kaynak.column(from).valueAt(row);
            // A timestamp reaching a `Date` column keeps only its day, so 14:30 on some day
            // becomes that day.
            if (c.type() == FieldType::Date && value.metaType().id() == QMetaType::QDateTime)
                value = value.toDateTime().date();
            column.append(value);
        }
        columns.push_back(std::move(column));
    }
    return DataTable(std::move(columns));
}

/// Columns headed by their field names, `shown` first in that order, then the data set's
/// other fields hidden; each on one line.
QList<GridColumn> named(const QStringList& shown, const ClientDataSet& veri)
{
    // A name in `shown` gets a visible column even when the data set lacks it. Each remaining
    // data-set field is added hidden, so it can still be used, for example for grouping.
    QList<GridColumn> columns;
    for (const QString& field : shown)
        columns << GridColumn{.fieldName = field, .wordWrap = false};
    // This reads `veri` at construction time. In the header, `siparis` and `stok` are declared
    // before the grids, so they are built first; changing the member order would break this.
    for (const QString& field : veri.FieldNames()) {
        if (!shown.contains(field))
            columns << GridColumn{.fieldName = field, .visible = false, .wordWrap = false};
    }
    return columns;
}

DataGrid* reportGrid(const QString& name, const QStringList& shown, const ClientDataSet& veri,
                     QWidget* parent)
{
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setColumns(named(shown, veri));
    grid->setFooterVisible(true);
    grid->setColumnCustomization(true);
    return grid;
}

std::unique_ptr<TSonucBilgisi> kopya(const TSonucBilgisi& sbilgi)
{
    // Each server call gets a fresh copy of the session made with `Kopyala`. It is passed as a
    // `unique_ptr`, so the call owns its own copy.
    auto copy = std::make_unique<TSonucBilgisi>();
    copy->Kopyala(sbilgi);
    return copy;
}

// Both adapters share the `Rapor` signature, so `raporGetir` can take either one by pointer.
const DataTable& alinanSiparisler(TServerMethods1Client& proxy, const TSonucBilgisi& bilgi,
                                  double tarih1, double tarih2)
{
    return proxy.RaporAlinanSiparisler(kopya(bilgi), tarih1, tarih2).Table();
}

const DataTable& satilanStoklar(TServerMethods1Client& proxy, const TSonucBilgisi& bilgi,
                                double tarih1, double tarih2)
{
    return proxy.RaporEnCokSatilanStoklar(kopya(bilgi), tarih1, tarih2).Table();
}

} // namespace

// The tab pages are parented to `PageControl1` and each grid to its tab page. The grids come last
// because `reportGrid` reads the fields of the data sets made just before them.
Traporform::Traporform(QWidget* owner, std::unique_ptr<RemoteConnection> bag,
                       const TSonucBilgisi& sbilgi)
    : QDialog(owner), bag(std::move(bag)), sbilgi(sbilgi), tarih1(new QDateEdit(this)),
      tarih2(new QDateEdit(this)), Button1(new QPushButton(QStringLiteral("Göster"), this)),
      PageControl1(new QTabWidget(this)), tabsiparis(new QWidget(PageControl1)),
      tabstok(new QWidget(PageControl1)), siparis(veriKumesi(QStringLiteral("siparis"),
                                                             {{"SATICIADI", FieldType::String, 50},
                                                              {"IDNO", FieldType::Float},
                                                              {"CARINO", FieldType::Integer},
                                                              {"TARIH", FieldType::Date},
                                                              {"KUR", FieldType::String, 5},
                                                              {"KURTL", FieldType::Float},
                                                              {"VERENIDNO", FieldType::Integer},
                                                              {"KARGO", FieldType::String, 50},
                                                              {"TESLIM", FieldType::String, 50},
                                                              {"VEREN", FieldType::String, 50},
                                                              {"CARIKOD", FieldType::String, 25},
                                                              {"CARIADI", FieldType::String, 100},
                                                              {"DURUM", FieldType::String, 100},
                                                              {"KARGOADI", FieldType::String, 50},
                                                              {"VERGI", FieldType::Float},
                                                              {"NETTUTAR", FieldType::Float},
                                                              {"TUTAR", FieldType::Float}},
                                                             this)),
      stok(veriKumesi(QStringLiteral("stok"),
                      {{"BARKOD", FieldType::String, 50},
                       {"KOD", FieldType::String, 50},
                       {"ADI", FieldType::String, 100},
                       {"DEPARTMAN", FieldType::String, 50},
                       {"MIKTAR", FieldType::Float},
                       {"NETTUTAR", FieldType::Float},
                       {"TLVERGI", FieldType::Float},
                       {"TUTAR", FieldType::Float}},
                      this)),
      cxGrid1(reportGrid(QStringLiteral("cxGrid1"),
                         {"TARIH", "VERGI", "NETTUTAR", "TUTAR", "KARGO", "TESLIM", "VEREN",
                          "CARIKOD", "CARIADI", "DURUM", "KARGOADI"},
                         *siparis, tabsiparis)),
      cxGrid2(reportGrid(QStringLiteral("cxGrid2"), stok->FieldNames(), *stok, tabstok))
{
    setObjectName(QStringLiteral("raporform"));
    setWindowTitle(QStringLiteral("Raporlar"));
    tarih1->setObjectName(QStringLiteral("tarih1"));
    tarih2->setObjectName(QStringLiteral("tarih2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabsiparis->setObjectName(QStringLiteral("tabsiparis"));
    tabstok->setObjectName(QStringLiteral("tabstok"));
    PageControl1->addTab(tabsiparis, QStringLiteral("Alınan Siparişler"));
    PageControl1->addTab(tabstok, QStringLiteral("Satılan Stoklar"));
    // Each tab page gets a margin-free layout holding only its grid.
    for (auto [tab, grid] : {std::pair{tabsiparis, cxGrid1}, std::pair{tabstok, cxGrid2}}) {
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
    }

    cxGrid1->setDataSet(siparis);
    cxGrid1->setIndicatorWidth(12);
    // `SATICIADI` is a hidden column here, since it is not in the shown list, so the salesman
    // appears only as the group heading. The `TARIH` count gives the number of orders per salesman
    // and in the footer; the `TUTAR` sum gives the amounts.
    cxGrid1->setGroupColumn(QStringLiteral("SATICIADI"));
    const QList<GridSummary> sums{{QStringLiteral("TUTAR"), SummaryKind::Sum},
                                  {QStringLiteral("TARIH"), SummaryKind::Count}};
    cxGrid1->setGroupSummaries(sums);
    cxGrid1->setFooterSummaries(sums);
    cxGrid2->setDataSet(stok);
    QList<GridSummary> stockSums;
    // The stock grid has no grouping. Its footer sums the four numeric columns over all rows.
    for (const char* field : {"MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"})
        stockSums << GridSummary{QString::fromLatin1(field), SummaryKind::Sum};
    cxGrid2->setFooterSummaries(stockSums);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    layout->addWidget(PageControl1, 1);
    connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);
    // The dates and skins are set after the layout is built. No report is fetched until "Göster"
    // is pressed.
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

// The destructor is defined here rather than in the header because the `unique_ptr` member needs
// `RemoteConnection` to be a complete type where it is destroyed.
Traporform::~Traporform() = default;

QWidget* Traporform::buildTop()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("tarihler"));
    auto* row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("Tarihler"), panel));
    // Both pickers get the same calendar popup and the day.month.year display.
    for (QDateEdit* picker : {tarih1, tarih2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        row->addWidget(picker);
    }
    row->addWidget(Button1);
    row->addStretch(1);
    return panel;
}

void Traporform::FormCreate()
{
    tarih1->setDate(QDate::currentDate());
    tarih2->setDate(QDate::currentDate());
    for (DataGrid* grid : {cxGrid1, cxGrid2})
        grid->setStyles(GridStyleSet::skin(QStringLiteral("VS2010")));
}

void Traporform::Button1Click()
{
    // Only the active tab's report is fetched. The other tab keeps whatever it showed before.
    if (PageControl1->currentWidget() == tabsiparis)
        AlinanSiparisRaporu();
    else if (PageControl1->currentWidget() == tabstok)
        SatilanStokRaporu();
}

void Traporform::AlinanSiparisRaporu()
{
    raporGetir(&alinanSiparisler, *siparis, *cxGrid1);
}

void Traporform::SatilanStokRaporu()
{
    raporGetir(&satilanStoklar, *stok, *cxGrid2);
    // Only the stock report moves to the first record after loading.
    stok->First();
}

void Traporform::raporGetir(Rapor rapor, ClientDataSet& veri, DataGrid& grid)
{
    // When the connection does not open, the method returns and the previous rows stay on screen.
    CheckedConnection call(*bag, false);
    if (!call.isOpen())
        return;
    TServerMethods1Client proxy(*bag);
    // The dates go as day numbers exactly as picked. Their order is not checked here.
    const DataTable& sonuc = rapor(proxy, sbilgi, DayNumber::fromDate(tarih1->date()),
                                   DayNumber::fromDate(tarih2->date()));
    veri.DisableControls();
    // The data set's current data serves as the template, so its columns stay the same whatever
    // the server returns. The grid's fixed column list therefore keeps matching.
    veri.SetData(kaliciKolonlara(veri.Data(), sonuc));
    TutarBicimlendir(veri);
    veri.EnableControls();
    grid.bestFit();
    // Collapsing comes after fitting, so each salesman shows as one closed group with its sums.
    // The ungrouped stock grid has nothing to collapse.
    grid.collapseAll();
}
