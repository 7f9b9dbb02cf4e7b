/*
 * Runs the account-selection dialog. `CariSecimAc` builds it, fetches the counts shown on the
 * status buttons and runs it modally. "Seç" or a double click writes the focused account's number,
 * code and name into the shared `bilgim`, then accepts. "Vazgeç" ends the process instead of
 * returning. The search box, the list-all button and the seven status buttons each fetch a table
 * on `bag` and load it through `listeYukle`, which focuses the first row and refreshes the detail
 * panel. The context menu fetches PDF reports inside `BelgeDosyasi::getirAc`. `bag` and `bilgim`
 * are references that must outlive the dialog.
 */
#include "Tseccari.h"

#include "BelgeDosyasi.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DayNumber.h"
#include "DirectConnection.h"
#include "DisplayFormat.h"
#include "GridStyleSet.h"
#include "ProcessEnd.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"
#include "Tbakiyesiparisler.h"
#include "Ttarihsec.h"
#include "UpperCaseValidator.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

// These fields are visible in the grid.
const char* const ShownColumns[] = {"CARIKOD", "CARIADI",    "SATICISI",         "TLBAKIYE",
                                    "DURUM",   "SEPET",      "ALINDI",           "ONAYLANDI",
                                    "GORULDU", "HAZIRLANDI", "PARCALIHAZIRLANDI"};
// These fields are loaded but hidden. The detail panel and the selection still read them from the
// focused row, for example `CARINO`, `TEL1` and `VERGINO`.
const char* const HiddenColumns[] = {
    "CARINO",  "OZELKOD",        "KOD1",          "KOD2",         "KOD3",    "KOD4",    "KOD5",
    "TEL1",    "TEL2",           "ILCE",          "IL",           "GSM",     "YETKILI", "INDIRIM",
    "VADE",    "VADEKONTROLGUN", "VADEKONTROLAY", "VERGIDAIRESI", "VERGINO", "ADRES1",  "ADRES2",
    "ANAGRUP", "ALTGRUP",        "FAX1",          "FAX2",         "EMAIL"};

/// The account list's columns, headed by their field names, each on one line.
QList<GridColumn> cariKolonlari()
{
    QList<GridColumn> columns;
    for (const char* field : ShownColumns)
        columns << GridColumn{.fieldName = QLatin1String(field), .wordWrap = false};
    for (const char* field : HiddenColumns)
        columns << GridColumn{
            .fieldName = QLatin1String(field), .visible = false, .wordWrap = false};
    return columns;
}

/// The glyph of a top button: a coloured disc with a white mark.
QIcon simge(const QColor& renk, const QString& isaret)
{
    // The disc is drawn 26 pixels wide, inset by 1 in the 28-pixel square, so its antialiased edge
    // stays inside the picture.
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(1, 1, 26, 26);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(picture.rect(), Qt::AlignCenter, isaret);
    return QIcon(picture);
}

QToolButton* ustTus(const QString& name, const QString& ipucu, const QIcon& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(ipucu);
    button->setIcon(icon);
    button->setIconSize(QSize(28, 28));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumSize(72, 40);
    button->setAutoRaise(false);
    return button;
}

std::unique_ptr<TSonucBilgisi> kopya(const TSonucBilgisi& bilgi)
{
    // Copy-constructs the session object for each server call. The caller's `bilgim` is never
    // handed to the proxy.
    return std::make_unique<TSonucBilgisi>(bilgi);
}

} // namespace

// Array index and status number differ by one: entry i carries n = i + 1. `buildTop` pairs each
// index with a colour and a letter, `SepetSayisiYaz` writes index 0 and `TusSonuclari` writes
// indices 1 to 6, so the order must not change.
const Tseccari::Durum Tseccari::Durumlar[7] = {
    {"sepettus", "Sipariş sepetinde \r\nstok olan carileri listeler.", 1},
    {"alinditus", "Yeni Alınan \r\nSiparişleri Listeler", 2},
    {"onaylanditus", "Onaylanan Siparişler", 3},
    {"goruldutus", "Görülen Siparişler", 4},
    {"parcalihazirlandi", "Eksik Hazırlanan siparişler", 5},
    {"hazirlanditus", "Hazırlanan Siparişler", 6},
    {"sevktus", "Sevk Edilen Siparişler", 7},
};

// The popup menu is parented to the grid it serves.
Tseccari::Tseccari(QWidget* owner, RemoteConnection& bag, TSonucBilgisi& bilgim)
    : QDialog(owner), bag(bag), bilgim(bilgim), CARILER(new ClientDataSet(this)),
      cxGrid1(new DataGrid(this)), PopupMenu1(new QMenu(cxGrid1)),
      GroupBox1(new QGroupBox(QStringLiteral("Cari Bilgileri"), this)),
      Button1(new QPushButton(QStringLiteral("Seç"), this)),
      Button2(new QPushButton(QStringLiteral("Vazgeç"), this))
{
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QStringLiteral("Cari Seçimi"));
    CARILER->setObjectName(QStringLiteral("CARILER"));
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(cariKolonlari());
    cxGrid1->setFooterSummaries({{QStringLiteral("CARIKOD"), SummaryKind::Count}});
    cxGrid1->setFooterVisible(true);
    cxGrid1->setIncrementalSearch(true);
    cxGrid1->setStyles(GridStyleSet::skin(QStringLiteral("VS2010")));
    cxGrid1->setDataSet(CARILER);
    // `buildMenu` needs `cxGrid1` and `PopupMenu1`, both made in the initializer list.
    buildMenu();

    auto* middle = new QHBoxLayout;
    middle->addWidget(cxGrid1, 1);
    middle->addWidget(buildPanel());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    layout->addLayout(middle, 1);
    layout->addWidget(buildBottom());

    connect(cxGrid1, &DataGrid::focusedRowChanged, this,
            &Tseccari::cxGrid1DBTableView1FocusedRecordChanged);
    connect(cxGrid1, &DataGrid::doubleClicked, this, &Tseccari::CariSec);
    // `NEdit1` exists only after `buildTop` has run above, so focusing it has to come last.
    NEdit1->setFocus();
}

QWidget* Tseccari::buildTop()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ustpanel"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    sBitBtn2 = ustTus(QStringLiteral("sBitBtn2"), QStringLiteral("Tüm Carileri Listeler"),
                      simge(QColor(61, 65, 74), QStringLiteral("≡")), bar);
    // Only the list-all button drops its text and gets a narrower minimum width.
    sBitBtn2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sBitBtn2->setMinimumSize(44, 40);
    connect(sBitBtn2, &QToolButton::clicked, this, &Tseccari::sBitBtn2Click);
    row->addWidget(sBitBtn2);
    const QColor renkler[] = {QColor(226, 10, 23),  QColor(0, 102, 204), QColor(0, 140, 80),
                              QColor(120, 80, 170), QColor(230, 130, 0), QColor(0, 150, 160),
                              QColor(90, 90, 90)};
    const char* const isaretler[] = {"S", "A", "O", "G", "E", "H", "K"};
    // The count 7 matches `Durumlar`, `renkler` and `isaretler`.
    for (int i = 0; i < 7; ++i) {
        const Durum& d = Durumlar[i];
        QToolButton* button = ustTus(QLatin1String(d.ad), QString::fromUtf8(d.ipucu),
                                     simge(renkler[i], QLatin1String(isaretler[i])), bar);
        // `n` is captured by value, so each button keeps its own status number after the loop.
        connect(button, &QToolButton::clicked, this, [this, n = d.n] { CariDurumListele(n); });
        m_durumTuslari << button;
        row->addWidget(button);
    }
    m_durumTuslari[3]->setText(QStringLiteral("0"));

    NEdit1 = new QLineEdit(bar);
    NEdit1->setObjectName(QStringLiteral("NEdit1"));
    NEdit1->setValidator(new UpperCaseValidator(NEdit1));
    NEdit1->setMinimumHeight(32);
    QFont font = NEdit1->font();
    font.setPixelSize(18);
    NEdit1->setFont(font);
    // The filter lets Enter in the search box trigger a search; see `eventFilter`.
    NEdit1->installEventFilter(this);
    row->addWidget(NEdit1, 1);
    return bar;
}

// Value labels are told apart only by object name. `cxGrid1DBTableView1FocusedRecordChanged` finds
// them again by these names.
QLabel* Tseccari::deger(const char* name)
{
    auto* label = new QLabel(GroupBox1);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QWidget* Tseccari::buildPanel()
{
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedWidth(330);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setVerticalSpacing(6);
    struct Satir
    {
        const char* baslik;
        std::vector<const char*> adlar;
    };
    // A caption takes the grid row of its first value, and each further value takes a new row.
    // Rows 0 to 5 hold one value each, "Adres:" spans 6–8, "Telefon:" 9–10 and "Fax:" 11–12. The
    // last value ends on row 18, so `row` is 19 after the loop.
    const Satir satirlar[] = {{"CariKod:", {"carikod"}},
                              {"Cari Adı:", {"cariadi"}},
                              {"Yetkili:", {"yetkili"}},
                              {"Özel Kod:", {"ozelkod"}},
                              {"Ana Grup:", {"anagrup"}},
                              {"Alt Grup:", {"altgrup"}},
                              {"Adres:", {"adres1", "adres2", "ilce"}},
                              {"Telefon:", {"telefon1", "telefon2"}},
                              {"Fax:", {"fax1", "fax2"}},
                              {"Gsm:", {"gsm"}},
                              {"Vergi D.:", {"vergi"}},
                              {"E-mail:", {"email"}},
                              {"Bakiye:", {"bakiye"}},
                              {"İndirim %:", {"indirim"}},
                              {"Vade (Gün):", {"vade"}}};
    int row = 0;
    for (const Satir& satir : satirlar) {
        auto* caption = new QLabel(QString::fromUtf8(satir.baslik), GroupBox1);
        grid->addWidget(caption, row, 0, Qt::AlignTop | Qt::AlignLeft);
        for (const char* ad : satir.adlar)
            grid->addWidget(deger(ad), row++, 1);
    }
    grid->setColumnStretch(1, 1);
    // The stretch goes on the empty row after the last value, row 19, which keeps the values
    // packed at the top.
    grid->setRowStretch(row, 1);
    // The panel stays hidden until a row is focused.
    GroupBox1->hide();
    return GroupBox1;
}

QWidget* Tseccari::buildBottom()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* button : {Button1, Button2}) {
        button->setAutoDefault(false); // Enter in the search box only searches
        button->setMinimumSize(120, 36);
    }
    row->addWidget(Button1);
    row->addStretch(1);
    row->addWidget(Button2);
    connect(Button1, &QPushButton::clicked, this, &Tseccari::CariSec);
    connect(Button2, &QPushButton::clicked, this, &Tseccari::Button2Click);
    return bar;
}

void Tseccari::buildMenu()
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    C1 = PopupMenu1->addAction(QStringLiteral("Cari Özeti Göster"));
    PopupMenu1->addSeparator();
    B1 = PopupMenu1->addAction(QStringLiteral("Bakiyelerini Göster"));
    PopupMenu1->addSeparator();
    CariAlSatTablosuSatcl1 =
        PopupMenu1->addAction(QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"));
    CariTopluAlacakVadeleri1 = PopupMenu1->addAction(QStringLiteral("Cari Toplu Alacak Vadeleri"));
    C1->setObjectName(QStringLiteral("C1"));
    B1->setObjectName(QStringLiteral("B1"));
    CariAlSatTablosuSatcl1->setObjectName(QStringLiteral("CariAlSatTablosuSatcl1"));
    CariTopluAlacakVadeleri1->setObjectName(QStringLiteral("CariTopluAlacakVadeleri1"));
    connect(C1, &QAction::triggered, this, &Tseccari::C1Click);
    connect(B1, &QAction::triggered, this, &Tseccari::B1Click);
    connect(CariAlSatTablosuSatcl1, &QAction::triggered, this,
            &Tseccari::CariAlSatTablosuSatcl1Click);
    connect(CariTopluAlacakVadeleri1, &QAction::triggered, this,
            &Tseccari::CariTopluAlacakVadeleri1Click);
    // The menu opens from the grid, so its actions work on the grid's focused row.
    cxGrid1->setPopupMenu(PopupMenu1);
}

int Tseccari::CariSecimAc(QWidget* owner, RemoteConnection& bag, TSonucBilgisi& bilgim)
{
    Tseccari seccari(owner, bag, bilgim);
    // Both counts are fetched before the window is shown. `exec` returns Accepted only through
    // `CariSec`.
    seccari.SepetSayisiYaz();
    seccari.TusSonuclari();
    return seccari.exec();
}

void Tseccari::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void Tseccari::FormShow()
{
    // Falls back to the primary screen while the window is not yet placed on any screen.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Leaves 50 pixels on each side. An available area of 1920×1040 gives a window of 1820×940.
    // The geometry is applied again on every show.
    setGeometry(area.left() + 50, area.top() + 50, area.width() - 100, area.height() - 100);
}

void Tseccari::SepetSayisiYaz()
{
    int sayi = 0;
    {
        DirectConnection call(bag);
        TServerMethods1Client proxy(bag);
        sayi = proxy.SepetSayisi(kopya(bilgim));
    }
    // A count below 1 leaves the button text blank instead of showing 0.
    m_durumTuslari[0]->setText(sayi < 1 ? QString() : QString::number(sayi));
}

void Tseccari::TusSonuclari()
{
    TTusSonuclari tus;
    {
        DirectConnection call(bag);
        TServerMethods1Client proxy(bag);
        // When the server returns no result, `tus` keeps its default values and those are written.
        if (const TTusSonuclari* sonuc = proxy.TusSonuclariVer(kopya(bilgim)))
            tus.Kopyala(*sonuc);
    }
    // This order matches `Durumlar` entries 1 to 6, the buttons after the basket.
    const int sayilar[] = {tus.Alindi(),     tus.Onaylandi(),
                           tus.Goruldu(),    tus.ParcaliHazirlandi(),
                           tus.Hazirlandi(), tus.SevkEdildi()};
    for (int i = 0; i < 6; ++i)
        m_durumTuslari[i + 1]->setText(QString::number(sayilar[i]));
}

QString Tseccari::AramaMetniDuzelt(const QString& text)
{
    QString duz = text;
    // Replaces the dotless ı with i and trims the ends, so " ışık " is sent as "işik".
    duz.replace(QChar(0x0131), QLatin1Char('i'));
    return duz.trimmed();
}

QString Tseccari::RaporYolu(int raporno, int carino)
{
    // The file name uses the sum of the two numbers: report 7 for account 15 gives `rapor22.pdf`.
    return BelgeDosyasi::yol(QStringLiteral("rapor") + QString::number(raporno + carino) +
                             QStringLiteral(".pdf"));
}

bool Tseccari::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return and Enter in the search box are consumed. Every other key and widget takes the
    // normal path.
    if (watched == NEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            NEdit1KeyDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tseccari::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the window: at the login that would end the program.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void Tseccari::NEdit1KeyDown()
{
    CariListele();
    aramayaDon();
}

void Tseccari::sBitBtn2Click()
{
    // Clearing first makes `CariListele` send an empty search text.
    NEdit1->clear();
    CariListele();
    aramayaDon();
}

void Tseccari::aramayaDon()
{
    NEdit1->selectAll();
    NEdit1->setFocus();
}

void Tseccari::CariListele()
{
    DataTable liste;
    {
        DirectConnection call(bag);
        TServerMethods1Client proxy(bag);
        liste = proxy.CariAra(kopya(bilgim), AramaMetniDuzelt(NEdit1->text())).Table();
    }
    listeYukle(liste);
}

void Tseccari::CariDurumListele(int n)
{
    DataTable liste;
    {
        DirectConnection call(bag);
        TServerMethods1Client proxy(bag);
        liste = proxy.CariSepetVer(kopya(bilgim), n).Table();
    }
    listeYukle(liste);
    // Only the basket list sends focus back to the search box.
    if (n == 1)
        aramayaDon();
}

void Tseccari::listeYukle(const DataTable& liste)
{
    CARILER->DisableControls();
    // The whole table is copied into the data set. It then gets amount formatting while the grid
    // is detached.
    CARILER->CopyFrom(liste);
    TutarBicimlendir(*CARILER);
    CARILER->EnableControls();
    cxGrid1->bestFit();
    // Focus moves to the first row only when rows exist. The panel is refreshed directly
    // afterwards, so an empty list hides it.
    if (CARILER->RecordCount() > 0)
        cxGrid1->focusRow(0);
    cxGrid1DBTableView1FocusedRecordChanged();
}

void Tseccari::cxGrid1DBTableView1FocusedRecordChanged()
{
    const RowValues row = cxGrid1->focusedValues();
    if (!row.isValid()) {
        GroupBox1->hide();
        return;
    }
    const auto yaz = [this](const char* label, const QString& text) {
        // Each label is looked up by the object name given in `deger`, so those names and the
        // entries below must match.
        findChild<QLabel*>(QLatin1String(label))->setText(text);
    };
    const auto alan = [&row](const char* field) { return row.text(QLatin1String(field)); };
    const std::pair<const char*, const char*> birebir[] = {
        {"carikod", "CARIKOD"}, {"cariadi", "CARIADI"}, {"yetkili", "YETKILI"},
        {"ozelkod", "OZELKOD"}, {"anagrup", "ANAGRUP"}, {"altgrup", "ALTGRUP"},
        {"adres1", "ADRES1"},   {"adres2", "ADRES2"},   {"telefon1", "TEL1"},
        {"telefon2", "TEL2"},   {"fax1", "FAX1"},       {"fax2", "FAX2"},
        {"gsm", "GSM"},         {"email", "EMAIL"},     {"vade", "VADE"},
        {"indirim", "INDIRIM"}};
    for (const auto& [label, field] : birebir)
        yaz(label, alan(field));
    // The district and city share one label as "ILCE/IL"; the tax office and number are joined the
    // same way.
    yaz("ilce", alan("ILCE") + u'/' + alan("IL"));
    yaz("vergi", alan("VERGIDAIRESI") + u'/' + alan("VERGINO"));
    // The balance is formatted with two decimals, followed by a space and the account's `DURUM`.
    yaz("bakiye", DisplayFormat::format(QStringLiteral("#,###,##0.00"),
                                        row.number(QStringLiteral("TLBAKIYE"))) +
                      u' ' + alan("DURUM"));
    GroupBox1->show();
}

void Tseccari::CariSec()
{
    const RowValues row = cxGrid1->focusedValues();
    if (!row.isValid())
        return;
    const int carino = row.value(QStringLiteral("CARINO")).toInt();
    // Rows whose `CARINO` is 0 or below, or not a number, cannot be chosen, and the window stays
    // open.
    if (carino <= 0)
        return;
    // This writes into the caller's session object before closing, so the caller sees the choice
    // after `exec`.
    bilgim.SetCARINO(carino);
    bilgim.Setcarikod(row.text(QStringLiteral("CARIKOD")));
    bilgim.SetCariAdi(row.text(QStringLiteral("CARIADI")));
    accept();
}

void Tseccari::Button2Click()
{
    // Ends the whole process with code 0 instead of rejecting; `CariSecimAc` never returns in this
    // case.
    ProcessEnd::now(0);
}

// Gives the focused account's number and salesman, or nothing for no row or a number of 0 or
// below. `C1Click` and `CariAlSatTablosuSatcl1Click` start from it.
std::optional<std::pair<int, QString>> Tseccari::odaktakiCari() const
{
    const RowValues row = cxGrid1->focusedValues();
    if (!row.isValid())
        return std::nullopt;
    const int carino = row.value(QStringLiteral("CARINO")).toInt();
    if (carino <= 0)
        return std::nullopt;
    return std::pair{carino, row.text(QStringLiteral("SATICISI"))};
}

void Tseccari::B1Click()
{
    const RowValues row = cxGrid1->focusedValues();
    if (!row.isValid())
        return;
    // Passes `CARINO` as read, without the positive check used by the other menu actions.
    Tbakiyesiparisler::CariBakiyeleri(this, bag, bilgim,
                                      row.value(QStringLiteral("CARINO")).toInt());
}

std::optional<std::pair<QDate, QDate>> Tseccari::tarihSor(bool ikiTarih)
{
    Ttarihsec tarihsec(this);
    tarihsec.setIkinciTarihVisible(ikiTarih);
    if (tarihsec.exec() != QDialog::Accepted)
        return std::nullopt;
    // With one date asked, both ends of the range are that date.
    return std::pair{tarihsec.tarih1(), ikiTarih ? tarihsec.tarih2() : tarihsec.tarih1()};
}

void Tseccari::C1Click()
{
    const auto cari = odaktakiCari();
    if (!cari)
        return;
    if (const auto tarih = tarihSor(false))
        RaporPdfAc(6, cari->first, cari->second, tarih->first, tarih->second);
}

void Tseccari::CariAlSatTablosuSatcl1Click()
{
    // The table of the account the user pointed at, as the summary is.
    const auto cari = odaktakiCari();
    if (!cari)
        return;
    if (const auto tarih = tarihSor(true))
        RaporPdfAc(7, cari->first, cari->second, tarih->first, tarih->second);
}

void Tseccari::CariTopluAlacakVadeleri1Click()
{
    const auto tarih = tarihSor(false);
    if (!tarih)
        return;
    // A salesman sees his own accounts' terms; the manager everyone's.
    const QString satici = bilgim.MusteriTipi() == 1 ? bilgim.ADI() : QStringLiteral(".");
    RaporPdfAc(6, 0, satici, tarih->first, tarih->second);
}

void Tseccari::RaporPdfAc(int raporno, int carino, const QString& saticiadi, const QDate& tarih1,
                          const QDate& tarih2)
{
    const QString yol = RaporYolu(raporno, carino);
    // `getirAc` runs this callback, which captures by reference. A failure of `DirectConnection`
    // leaves the callback; exceptions from the fetch or the save are swallowed inside.
    BelgeDosyasi::getirAc(yol, [&] {
        // Failing to connect is an error of the handler; what goes wrong after that
        // leaves the report unwritten without a word.
        DirectConnection call(bag);
        try {
            TServerMethods1Client proxy(bag);
            qint64 boy = 0;
            QIODevice* stream =
                proxy.RaporGetir(raporno, raporno, bilgim.Sirano(), carino, saticiadi,
                                 DayNumber::fromDate(tarih1), DayNumber::fromDate(tarih2), boy);
            BelgeDosyasi::kaydet(stream, boy, yol);
        } catch (const std::exception&) {
        }
    });
}
