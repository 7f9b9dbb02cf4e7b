/*
 * Shows one invoice. Its lines sit in a document grid bound to `fatura`, a header of five fields
 * is read from the current line, and five totals are read from the current row of `alt`. The
 * opener fills both data sets and then calls `EnIyile`, which formats the amounts, fits the
 * columns and calls `FaturaBilgiYaz`. `FaturaBilgiYaz` writes the header and totals and sizes the
 * window to nearly fill its screen. The grid's columns are built from three lists handed to
 * `ColumnTable::shown`, `offered` and `withheld`. The lines can be exported to Excel through a
 * save dialog.
 */
#include "Tayrinti_fatura.h"

#include "ClientDataSet.h"
#include "ColumnTable.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DisplayFormat.h"
#include "DocumentGrid.h"
#include "GridExcelExport.h"
#include "PixelFont.h"
#include "PlainLabel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

QList<GridColumn> invoiceColumns()
{
    // The three lists are appended in this order into one column list for the grid. Entries with a
    // field name only carry no caption.
    QList<GridColumn> c = ColumnTable::shown({{"OEMNO", "Oem No"},
                                              {"STOKADI", "Açıklama"},
                                              {"FINISHKOD", "Finish Kod"},
                                              {"MARKA", "Marka"},
                                              {"MODEL", "Model"},
                                              {"ANAGRUP", "Ana Grup"},
                                              {"BIRIM", "Birim"},
                                              {"STOKHAR_MIKTAR", "Miktar"},
                                              {"STOKHAR_TLBIRIMFIYATI", "Birim Fiyat"},
                                              {"STOKHAR_TLTUTAR", "Tutar"},
                                              {"STOKHAR_INDIRIM1", "%İnd1 "},
                                              {"STOKHAR_INDIRIM2", "%İnd2"},
                                              {"KDV", "Kdv"},
                                              {"STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı"},
                                              {"STOKHAR_TOPLAMMASRAF", "Masraf Toplamı"},
                                              {"STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat"},
                                              {"STOKHAR_NETTLTUTAR", "Net Tutar"}});
    c << ColumnTable::offered({{"OZELKOD", "Özel Kod"},
                               {"BARKOD", "Barkod"},
                               {"STOKHAR_HAREKETTARIHI", "Tarih"},
                               {"STOKHAR_HAREKETTIPI2", "Türü"},
                               {"EVRAKNO", "Evrak No"},
                               {"STOKHAR_TLVERGI", "Vergi"},
                               {"IRSALIYEEVRAKNO", "İrsaliye No"},
                               {"STOKHAR_IRSTARIHI", "İrsaliye Tarihi"},
                               {"SATIRACIKLMASI", "Açıklama"},
                               {"STOKHAR_SAAT", "Saat"},
                               {"STOKHAR_VADE", "Vade(Gün)"},
                               {"SIPARISEVRAKNO", "Sipariş EvrakNo"},
                               {"SIPARISTARIHI", "Sipariş Tarihi"},
                               {"IRSALIYETIP2", "İrsaliye Tipi"}});
    c << ColumnTable::withheld({{"STOKHAR_INDIRIM3", "%İnd3"},
                                {"STOKHAR_INDIRIM4", "%İnd4"},
                                {"STOKHAR_INDIRIM5", "%İnd5"},
                                {"STOKHAR_INDIRIM6", "%İnd6"},
                                {"STOKHAR_INDIRIM7", "%İnd7"},
                                {"STOKHAR_INDIRIM8", "%İnd8"},
                                {"STOKHAR_DOVIZBIRIMFIYATI", "Döviz Birim Fiyat"},
                                {"STOKHAR_DOVIZVERGI", "Döviz Vergi"},
                                {"STOKHAR_DOVIZTUTAR", "Döviz Tutar"},
                                {"STOKHAR_PARTI", "Parti"},
                                {"STOKHAR_BEDEN", "Beden"},
                                {"STOKHAR_RENK", "Renk"},
                                {"STOKHAR_MASRAF1", "%Masraf1"},
                                {"STOKHAR_MASRAF2", "%Masraf2"},
                                {"STOKHAR_DOVIZTOPLAMINDIRIM", "Döviz İndirim Tutar"},
                                {"STOKHAR_DOVIZTOPLAMMASRAF", "Döviz Masraf Tutarı"},
                                {"STOKHAR_NETDOVIZBIRIMFIYATI", "Net Döviz Birim Fiyat"},
                                {"STOKHAR_NETDOVIZTUTAR", "Net Döviz Tutar"},
                                {"STOKHAR_KURTL", "KurTL"},
                                {"SATICIADI", "Satıcısı"},
                                {"SIPARISTIPI"},
                                {"IRSALIYETIPINO"},
                                {"STOKCARIKOD"},
                                {"SUBE_NO"},
                                {"STOKHAR_CARINO"},
                                {"KUR_KURSIMGE"},
                                {"URETICIKODU"},
                                {"DPKOD"},
                                {"ENADI"},
                                {"PKOD"},
                                {"BELGENO"},
                                {"IDNO"}});
    // Amounts and codes stay on one line; only the description wraps.
    for (GridColumn& column : c)
        column.wordWrap = column.fieldName == QLatin1String("STOKADI");
    return c;
}

// Every header and total value is a `PlainLabel` carrying its field's old object name.
QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* label = new PlainLabel(parent);
    label->setObjectName(name);
    return label;
}

// The pattern always gives two decimals and at least one integer digit, so a zero amount still
// shows as a zero with two zero decimals, with thousands grouped.
QString amount(ClientDataSet& data, const char* field)
{
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"),
                                 data.FieldByName(QString::fromLatin1(field)).AsFloat());
}

// Reads the field on the data set's current record, as the data set displays it.
QString text(ClientDataSet& data, const char* field)
{
    return data.FieldByName(QString::fromLatin1(field)).DisplayText();
}

} // namespace

// Both data sets and all widgets are parented to the dialog and go with it.
Tayrinti_fatura::Tayrinti_fatura(QWidget* owner)
    : QDialog(owner), fatura(new ClientDataSet(this)), alt(new ClientDataSet(this)),
      cxGrid2(DocumentGrid::create(QStringLiteral("cxGrid2"), invoiceColumns(), this)),
      _tarih(valueLabel(QStringLiteral("_tarih"), this)),
      _evrakcinsi(valueLabel(QStringLiteral("_evrakcinsi"), this)),
      _saticiadi(valueLabel(QStringLiteral("_saticiadi"), this)),
      _evrakno(valueLabel(QStringLiteral("_evrakno"), this)),
      _vadegun(valueLabel(QStringLiteral("_vadegun"), this)),
      aratoplaml(valueLabel(QStringLiteral("aratoplaml"), this)),
      indiriml(valueLabel(QStringLiteral("indiriml"), this)),
      nettutarl(valueLabel(QStringLiteral("nettutarl"), this)),
      vergil(valueLabel(QStringLiteral("vergil"), this)),
      geneltoplaml(valueLabel(QStringLiteral("geneltoplaml"), this)),
      Kapat(new QPushButton(QStringLiteral("Kapat"), this)),
      Button2(new QPushButton(QStringLiteral("Excel Kaydet"), this))
{
    setObjectName(QStringLiteral("ayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    fatura->setObjectName(QStringLiteral("fatura"));
    alt->setObjectName(QStringLiteral("alt"));
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2->setObjectName(QStringLiteral("Button2"));
    cxGrid2->setAutoWidth(true);
    // The footer counts the lines by `OEMNO` and sums their quantities.
    cxGrid2->setFooterSummaries({{QStringLiteral("OEMNO"), SummaryKind::Count},
                                 {QStringLiteral("STOKHAR_MIKTAR"), SummaryKind::Sum}});
    // Only `fatura` is bound to the grid; `alt` feeds the total labels alone.
    cxGrid2->setDataSet(fatura);

    // Header on the left, totals pushed to the right edge by the stretch between them.
    auto* top = new QHBoxLayout;
    top->addWidget(buildHeader());
    top->addStretch(1);
    top->addWidget(buildTotals());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The grid takes all the spare height between the header row and the buttons.
    layout->addWidget(cxGrid2, 1);
    layout->addLayout(buttonsRow());
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_fatura::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
}

QGroupBox* Tayrinti_fatura::buildHeader()
{
    auto* box = new QGroupBox(QStringLiteral("Evrak Bilgileri"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* rows = new QFormLayout(box);
    rows->addRow(QStringLiteral("Tarih:"), _tarih);
    rows->addRow(QStringLiteral("Evrak Cinsi:"), _evrakcinsi);
    rows->addRow(QStringLiteral("Temsilci:"), _saticiadi);
    rows->addRow(QStringLiteral("Evrak No:"), _evrakno);
    rows->addRow(QStringLiteral("Vade (Gün):"), _vadegun);
    return box;
}

QWidget* Tayrinti_fatura::buildTotals()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("toplamlar"));
    auto* rows = new QFormLayout(panel);
    rows->setLabelAlignment(Qt::AlignRight);
    // Right-aligned values of at least 140 pixels keep the five amounts' digits in one column.
    for (QLabel* value : {aratoplaml, indiriml, nettutarl, vergil, geneltoplaml}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(140);
    }
    // The grand total is drawn in a larger bold face than the other totals.
    geneltoplaml->setFont(pixelFont(QStringLiteral("Tahoma"), 15, true));
    rows->addRow(QStringLiteral("Toplam:"), aratoplaml);
    rows->addRow(QStringLiteral("İndirim Toplam:"), indiriml);
    // The captions do not match the field names; `FaturaBilgiYaz` puts `MATRAH` under "Ara
    // Toplam:", `KDVTUTAR` under "Vergi:" and `KDVDAHIL` under "Genel Toplam:".
    rows->addRow(QStringLiteral("Ara Toplam:"), nettutarl);
    rows->addRow(QStringLiteral("Vergi:"), vergil);
    rows->addRow(QStringLiteral("Genel Toplam:"), geneltoplaml);
    return panel;
}

QLayout* Tayrinti_fatura::buttonsRow()
{
    auto* row = new QHBoxLayout;
    // "Excel Kaydet" comes first, and the stretch after both buttons keeps them at the left.
    for (QPushButton* button : {Button2, Kapat}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(128);
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}

void Tayrinti_fatura::EnIyile()
{
    // Formatted first, so that the columns fit the amounts as they are shown.
    if (fatura->Active())
        TutarBicimlendir(*fatura);
    // Fitting follows formatting, so each column is as wide as its formatted amounts.
    cxGrid2->bestFit();
    FaturaBilgiYaz();
}

void Tayrinti_fatura::FaturaBilgiYaz()
{
    // With no totals row the labels keep whatever text they had.
    if (alt->RecordCount() > 0) {
        aratoplaml->setText(amount(*alt, "TOPLAM"));
        indiriml->setText(amount(*alt, "TOPLAMINDIRIM"));
        nettutarl->setText(amount(*alt, "MATRAH"));
        geneltoplaml->setText(amount(*alt, "KDVDAHIL"));
        vergil->setText(amount(*alt, "KDVTUTAR"));
    }
    // The header is read from `fatura`'s current record, and is left unchanged when there are no
    // lines.
    if (fatura->RecordCount() > 0) {
        _tarih->setText(text(*fatura, "STOKHAR_HAREKETTARIHI"));
        _evrakcinsi->setText(text(*fatura, "STOKHAR_HAREKETTIPI2"));
        _saticiadi->setText(text(*fatura, "SATICIADI"));
        _evrakno->setText(text(*fatura, "EVRAKNO"));
        _vadegun->setText(text(*fatura, "STOKHAR_VADE"));
    }
    // Called on every write, so the window is resized even when both data sets are empty.
    fitToScreen();
}

void Tayrinti_fatura::fitToScreen()
{
    // The parent's screen is used when there is a parent, else the dialog's own. On a 1920×1080
    // screen at the origin: height 930, top (1080 − 930) / 2 = 75, left 40, width 1840.
    const QRect area = (parentWidget() ? parentWidget()->screen() : screen())->geometry();
    const int height = area.height() - 150;
    setGeometry(area.left() + 40, area.top() + (area.height() - height) / 2, area.width() - 80,
                height);
}

void Tayrinti_fatura::KapatClick()
{
    close();
}

void Tayrinti_fatura::Button2Click()
{
    // Exports the grid's contents, not `fatura` directly, with the user choosing where to save.
    GridExcelExport::saveWithDialog(*cxGrid2, this);
}
