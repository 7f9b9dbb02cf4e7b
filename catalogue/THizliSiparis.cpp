/*
 * The quick order and reorder dialog. Lines come from typed "kod; miktar" text, from a file, or
 * from an earlier order's lines; each becomes a `HizliSatir` in `m_satirlar`. The grid's data set
 * `hizlisatirlar` mirrors that list row for row, with line i as record i+1. Searches and adds run
 * through `m_isler`, which reports results in batches through `bulundu` and `eklendi`, then
 * signals the end with `aramaBitti` or `eklemeBitti`. Each batch updates the statuses, rewrites
 * its rows and advances the progress bar. Buttons are disabled while work runs, and the dialog
 * cannot be closed during an add.
 */
#include "THizliSiparis.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "GridColumns.h"
#include "GridStyleSet.h"
#include "MesajGoster.h"
#include "PixelFont.h"
#include "SaveFileChooser.h"
#include "TAdaySec.h"
#include "XlsxReader.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QtMath>

using namespace remote;
using namespace ui;

namespace {

using Durum = HizliSatir::Durum;

// The name of the check box column; `satirSecildi` compares a clicked column with it to decide
// whether to toggle the mark.
const QString Sec = QStringLiteral("SEC");

// `SATIR` and `KOD` get `!tekrar` in the same argument where `ESKIFIYAT` and `FIYAT` get `tekrar`,
// so the two kinds of dialog set those columns the opposite way.
QList<GridColumn> kolonlar(bool tekrar)
{
    GridColumn sec = col(Sec, QStringLiteral("Seç"), 1, true, false);
    sec.kind = CellKind::CheckBox;
    sec.incrementalSearch = false;
    return {sec,
            col(QStringLiteral("SATIR"), QStringLiteral("Satır"), 1, !tekrar),
            col(QStringLiteral("KOD"), QStringLiteral("Girilen Kod"), 3, !tekrar),
            col(QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 1, true),
            col(QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 3, true),
            col(QStringLiteral("FINISHKOD"), QStringLiteral("Kod"), 2, true),
            col(QStringLiteral("ADI"), QStringLiteral("Açıklama"), 4, true),
            col(QStringLiteral("MARKA"), QStringLiteral("Marka"), 2, true),
            col(QStringLiteral("ESKIFIYAT"), QStringLiteral("Eski Fiyat"), 2, tekrar, tekrar),
            col(QStringLiteral("FIYAT"), QStringLiteral("Bugünkü Fiyat"), 2, tekrar),
            col(QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyat"), 2, true),
            col(QStringLiteral("KDVDAHIL"), QStringLiteral("KDV Dahil"), 2, true),
            col(QStringLiteral("STOK"), QStringLiteral("Stok"), 2, true),
            col(QStringLiteral("SONUC"), QStringLiteral("Durum"), 4, true)};
}

// The order here must match `degerler`, because `satirYaz` writes each value into the field at the
// same position.
std::vector<DataColumn> tabloKolonlari()
{
    std::vector<DataColumn> c;
    c.emplace_back(Sec, FieldType::Integer);
    for (const char* ad : {"SATIR", "KOD", "MIKTAR", "BARKOD", "FINISHKOD", "ADI", "MARKA"})
        c.emplace_back(QString::fromLatin1(ad), FieldType::String);
    for (const char* ad : {"ESKIFIYAT", "FIYAT", "NETFIYAT", "KDVDAHIL"})
        c.emplace_back(QString::fromLatin1(ad), FieldType::Float);
    c.emplace_back(QStringLiteral("STOK"), FieldType::String);
    c.emplace_back(QStringLiteral("SONUC"), FieldType::String);
    return c;
}

/// The values of a line in the columns of `tabloKolonlari`.
QVariantList degerler(const HizliSatir& s, bool tekrar)
{
    QStringList satirNo;
    // A line merged from several input lines lists all of them; for example {3, 7} becomes "3, 7".
    for (int n : s.girdi.satirlar)
        satirNo << QString::number(n);
    // Prices are null while no item is chosen, so the cells stay empty instead of showing 0.
    const auto fiyat = [&](double d) { return s.urun ? QVariant(d) : QVariant(); };
    const HizliUrun u = s.urun.value_or(HizliUrun{});
    // The mark is stored as the integer 1 or 0, matching the `Integer` field of `SEC`.
    return {s.secili ? 1 : 0,
            satirNo.join(QStringLiteral(", ")),
            s.girdi.kod,
            s.girdi.miktarMetni,
            u.satir.barkod,
            u.satir.finishkod,
            u.satir.adi,
            u.satir.marka,
            tekrar ? QVariant(s.eskiFiyat) : QVariant(),
            fiyat(u.satir.fiyat),
            fiyat(u.netFiyat),
            fiyat(u.kdvDahil),
            s.urun ? HizliSatir::stokDurumMetni(u.stokDurumu) : QString(),
            s.durumMetni()};
}

/// A CSV file's text: UTF-8, or the Turkish Windows code page that Excel writes.
QString csvMetni(const QByteArray& bytes)
{
    // UTF-8 is tried first. Any decoding error falls back to windows-1254, or to Latin-1 when that
    // codec is not available.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8(bytes);
    if (!utf8.hasError())
        return metin;
    QStringDecoder turkce("windows-1254");
    return turkce.isValid() ? turkce(bytes) : QString::fromLatin1(bytes);
}

QPushButton* dugme(const QString& ad, const QString& yazi, QWidget* parent)
{
    auto* d = new QPushButton(yazi, parent);
    d->setObjectName(ad);
    // With autoDefault off, Enter in the text box or the grid does not press a button.
    d->setAutoDefault(false);
    return d;
}

} // namespace

THizliSiparis::THizliSiparis(QWidget* owner, const RemoteConnection& bagc,
                             const TSonucBilgisi& sbilgi, Tur tur)
    : QDialog(owner), m_tur(tur), cxHizli(new DataGrid(this)),
      hizlisatirlar(new ClientDataSet(this)), m_okunan(new ClientDataSet(this)),
      m_isler(bagc, sbilgi)
{
    const bool tekrar = m_tur == Tur::TekrarSiparis;
    setObjectName(tekrar ? QStringLiteral("TekrarSiparis") : QStringLiteral("HizliSiparis"));
    setWindowTitle(tekrar ? QStringLiteral("Tekrar Sipariş Ver")
                          : QStringLiteral("Hızlı Sipariş"));
    hizlisatirlar->setObjectName(QStringLiteral("hizlisatirlar"));
    cxHizli->setObjectName(QStringLiteral("cxHizli"));
    cxHizli->setFont(pixelFont(QStringLiteral("Tahoma"), 13));
    cxHizli->setColumns(kolonlar(tekrar));
    cxHizli->setStyles(GridStyleSet::shared(false));
    cxHizli->setRowHeight(28);
    cxHizli->setHeaderHeight(32);
    cxHizli->setDataSet(hizlisatirlar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ustKisim());
    layout->addWidget(cxHizli, 1);
    layout->addWidget(altKisim());
    // The size is capped by the screen's free area; on a 1366×728 area, for example, the dialog
    // becomes 1200×668.
    const QRect alan = screen()->availableGeometry();
    resize(std::min(1200, alan.width() - 40), std::min(720, alan.height() - 60));

    connect(cxHizli, &DataGrid::doubleClicked, this, &THizliSiparis::satirSecildi);
    connect(cxHizli, &DataGrid::rowEntered, this, &THizliSiparis::satirSecildi);
    // Column widths are recomputed on every resize, so the weights given in `kolonlar` still hold.
    connect(cxHizli, &DataGrid::resized, cxHizli, [this] { cxHizli->applyWeightedWidths(); });
    connect(&m_isler, &HizliIsler::bulundu, this, &THizliSiparis::bulgularGeldi);
    // The buttons are re-enabled before the end of the search is passed on.
    connect(&m_isler, &HizliIsler::aramaBitti, this, [this] {
        dugmeleriAyarla();
        emit aramaBitti();
    });
    connect(&m_isler, &HizliIsler::eklendi, this, &THizliSiparis::eklenenlerGeldi);
    connect(&m_isler, &HizliIsler::eklemeBitti, this, &THizliSiparis::eklemeTamam);
    // With no lines yet, this builds an empty table that still has all its columns.
    tabloKur();
}

QWidget* THizliSiparis::ustKisim()
{
    auto* ust = new QWidget(this);
    auto* layout = new QHBoxLayout(ust);
    layout->setContentsMargins(0, 0, 0, 0);
    // A reorder has no text box, no "Listele" button and no file button; those members are not
    // created on this path.
    if (m_tur == Tur::TekrarSiparis) {
        layout->addWidget(new QLabel(
            QStringLiteral("Siparişin satırları bugünkü fiyatlarıyla. Eklenmeyecek satırların "
                           "\"Seç\" işaretini çift tıklayarak kaldırınız."),
            ust));
        return ust;
    }
    kodlar = new QPlainTextEdit(ust);
    kodlar->setObjectName(QStringLiteral("kodlar"));
    kodlar->setPlaceholderText(
        QStringLiteral("Her satıra bir stok: kod; miktar\n(kod: barkod, stok kodu ya da OEM "
                       "numarası; miktar yazılmazsa 1)"));
    kodlar->setFixedHeight(120);
    kodlar->setTabChangesFocus(true);
    ListeleTus = dugme(QStringLiteral("ListeleTus"), QStringLiteral("Listele"), ust);
    DosyaTus = dugme(QStringLiteral("DosyaTus"), QStringLiteral("Dosyadan Al..."), ust);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(ListeleTus);
    dugmeler->addWidget(DosyaTus);
    dugmeler->addStretch();
    layout->addWidget(kodlar, 1);
    layout->addLayout(dugmeler);
    connect(ListeleTus, &QPushButton::clicked, this, &THizliSiparis::ListeleClick);
    connect(DosyaTus, &QPushButton::clicked, this, &THizliSiparis::DosyaAlClick);
    return ust;
}

QWidget* THizliSiparis::altKisim()
{
    auto* alt = new QWidget(this);
    ilerleme = new QProgressBar(alt);
    ilerleme->setObjectName(QStringLiteral("ilerleme"));
    // A range of 0 to 1 at value 0 shows an empty bar until the first run starts.
    ilerleme->setRange(0, 1);
    ilerleme->setValue(0);
    ozetlbl = new QLabel(alt);
    ozetlbl->setObjectName(QStringLiteral("ozetlbl"));
    AdaySecTus = dugme(QStringLiteral("AdaySecTus"), QStringLiteral("Stok Seç"), alt);
    EkleTus = dugme(QStringLiteral("EkleTus"), QStringLiteral("Sepete Ekle"), alt);
    KapatTus = dugme(QStringLiteral("KapatTus"), QStringLiteral("Kapat"), alt);
    auto* layout = new QHBoxLayout(alt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ilerleme);
    layout->addWidget(ozetlbl, 1);
    for (QPushButton* d : {AdaySecTus, EkleTus, KapatTus})
        layout->addWidget(d);
    connect(AdaySecTus, &QPushButton::clicked, this, &THizliSiparis::AdaySecClick);
    connect(EkleTus, &QPushButton::clicked, this, &THizliSiparis::SepeteEkleClick);
    connect(KapatTus, &QPushButton::clicked, this, &THizliSiparis::reject);
    return alt;
}

void THizliSiparis::ListeleClick()
{
    // An add's results refer to lines by index, so the lines are not replaced while an add runs.
    if (m_isler.ekleniyor())
        return;
    QList<HizliSatir> satirlar;
    for (const HizliGirdi& g : HizliSiparisListesi::metinden(kodlar->toPlainText())) {
        HizliSatir satir;
        satir.girdi = g;
        satirlar << satir;
    }
    baslat(std::move(satirlar));
}

void THizliSiparis::SiparisSatirlariYukle(const DataTable& siparis)
{
    // A missing column gives -1, which the helpers below read as empty text or 0.
    const auto kolon = [&](const char* ad) { return siparis.indexOf(QString::fromLatin1(ad)); };
    const int stokno = kolon("STOKNO"), barkod = kolon("BARKOD"), kod = kolon("FINISHKOD"),
              miktar = kolon("MIKTAR"), fiyat = kolon("BIRIMFIYAT");
    QList<HizliSatir> satirlar;
    for (int row = 0; row < siparis.rowCount(); ++row) {
        const auto metin = [&](int c) {
            return c < 0 ? QString() : siparis.column(c).stringAt(row);
        };
        const auto sayi = [&](int c) { return c < 0 ? 0.0 : siparis.column(c).numberAt(row); };
        HizliSatir s;
        // The barcode is preferred; the stock code is used only when the barcode is blank.
        s.girdi.kod = metin(barkod).trimmed().isEmpty() ? metin(kod) : metin(barkod);
        // The quantity is turned back into text and parsed by the same reader as typed lines, so
        // it passes the same check.
        s.girdi.miktarMetni = QString::number(sayi(miktar));
        const std::optional<int> adet = HizliSiparisListesi::miktarOku(s.girdi.miktarMetni);
        s.girdi.miktar = adet.value_or(0);
        s.girdi.miktarHatali = !adet;
        // Line numbers count from 1.
        s.girdi.satirlar = {row + 1};
        // The order's stock number travels with the query as `arananStok`.
        s.arananStok = qRound(sayi(stokno));
        s.eskiFiyat = sayi(fiyat);
        satirlar << s;
    }
    baslat(std::move(satirlar));
}

void THizliSiparis::baslat(QList<HizliSatir> satirlar)
{
    m_satirlar = std::move(satirlar);
    QList<HizliIsler::Sorgu> sorgular;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        HizliSatir& s = m_satirlar[i];
        // A bad quantity or a blank code sets the final status at once, and such a line gets no
        // query.
        if (s.girdi.miktarHatali)
            s.durum = Durum::HataliMiktar;
        else if (s.girdi.kod.trimmed().isEmpty())
            s.durum = Durum::Bulunamadi;
        else
            sorgular << HizliIsler::Sorgu{i, s.girdi.kod, s.arananStok};
        // A line is marked only while its status is `Araniyor`.
        s.secili = s.durum == Durum::Araniyor;
    }
    // The table is rebuilt before the search starts, so `satirYaz` finds a record for every line.
    tabloKur();
    m_adim = 0;
    // The progress total counts queries, not lines.
    m_toplam = static_cast<int>(sorgular.size());
    ozetYaz();
    m_isler.ara(std::move(sorgular));
    dugmeleriAyarla();
}

void THizliSiparis::tabloKur()
{
    DataTable tablo(tabloKolonlari());
    const bool tekrar = m_tur == Tur::TekrarSiparis;
    for (const HizliSatir& s : std::as_const(m_satirlar))
        tablo.appendRow(degerler(s, tekrar));
    hizlisatirlar->SetData(std::move(tablo));
    TutarBicimlendir(*hizlisatirlar);
}

void THizliSiparis::satirYaz(int i)
{
    const QVariantList d = degerler(m_satirlar[i], m_tur == Tur::TekrarSiparis);
    hizlisatirlar->SetRecNo(i + 1);
    hizlisatirlar->Edit();
    for (int c = 0; c < d.size(); ++c)
        hizlisatirlar->Fields(c).SetValue(d[c]);
    hizlisatirlar->Post();
}

void THizliSiparis::bulgularGeldi(const QList<HizliIsler::Bulgu>& bulgular)
{
    for (const HizliIsler::Bulgu& b : bulgular) {
        HizliSatir& s = m_satirlar[b.satir];
        s.adaylar.clear();
        if (!b.eslesen) {
            s.durum = Durum::Aranamadi;
            s.hata = b.hata;
        } else {
            // Each result's rows are read through the one reused data set `m_okunan`.
            m_okunan->SetData(*b.eslesen);
            for (int row = 0; row < m_okunan->RecordCount(); ++row)
                s.adaylar << HizliUrun::oku(RowValues(m_okunan, row));
            // No candidates gives `Bulunamadi`. One candidate gives `Bulundu` and becomes the
            // item. More than one gives `Secenekli`, which waits for `AdaySecClick`.
            s.durum = s.adaylar.isEmpty()     ? Durum::Bulunamadi
                      : s.adaylar.size() == 1 ? Durum::Bulundu
                                              : Durum::Secenekli;
            if (s.durum == Durum::Bulundu)
                s.urun = s.adaylar.front();
        }
        // Only a line with a single match is marked; failed and multi-match lines are left
        // unmarked.
        s.secili = s.durum == Durum::Bulundu;
        satirYaz(b.satir);
    }
    m_adim += static_cast<int>(bulgular.size());
    ozetYaz();
}

void THizliSiparis::ozetYaz()
{
    // The range's upper end is at least 1. With no queries the bar shows full: range 0 to 1, value
    // 1.
    ilerleme->setRange(0, std::max(1, m_toplam));
    ilerleme->setValue(m_toplam == 0 ? 1 : m_adim);
    QMap<Durum, int> sayi;
    for (const HizliSatir& s : std::as_const(m_satirlar))
        ++sayi[s.durum];
    // A status with a count of zero is left out; for example "Satır: 5   Bulunan: 3   Bulunamayan:
    // 2".
    const auto parca = [&](const char* ad, Durum d) {
        return sayi.value(d)
                   ? QStringLiteral("   %1: %2").arg(QString::fromUtf8(ad)).arg(sayi.value(d))
                   : QString();
    };
    ozetlbl->setText(
        QStringLiteral("Satır: %1").arg(m_satirlar.size()) + parca("Bulunan", Durum::Bulundu) +
        parca("Birden çok", Durum::Secenekli) + parca("Bulunamayan", Durum::Bulunamadi) +
        parca("Aranamayan", Durum::Aranamadi) + parca("Hatalı miktar", Durum::HataliMiktar) +
        parca("Eklenen", Durum::Eklendi) + parca("Eklenemeyen", Durum::Eklenemedi));
}

void THizliSiparis::satirSecildi(int row, const QString& column)
{
    // Clicks are ignored while a search or an add runs.
    if (row < 0 || row >= m_satirlar.size() || calisiyor())
        return;
    HizliSatir& s = m_satirlar[row];
    // A click on "Seç" toggles the mark. A click elsewhere on a multi-match line opens the
    // candidate choice.
    if (column == Sec) {
        s.secili = !s.secili;
        satirYaz(row);
    } else if (s.durum == Durum::Secenekli) {
        AdaySecClick();
    }
}

void THizliSiparis::AdaySecClick()
{
    const int row = cxHizli->focusedRow();
    // The choice opens only for a line with at least two candidates.
    if (row < 0 || row >= m_satirlar.size() || m_satirlar[row].adaylar.size() < 2 || calisiyor())
        return;
    HizliSatir& s = m_satirlar[row];
    TAdaySec secim(this, s.girdi.kod, s.adaylar);
    secim.exec();
    // A cancelled choice leaves the line as it was.
    if (secim.secilen() < 0)
        return;
    s.urun = s.adaylar[secim.secilen()];
    s.durum = Durum::Bulundu;
    s.secili = true;
    satirYaz(row);
    ozetYaz();
}

void THizliSiparis::SepeteEkleClick()
{
    if (calisiyor())
        return;
    QList<HizliIsler::Eklenecek> eklenecekler;
    m_eklenecek.clear();
    for (int i = 0; i < m_satirlar.size(); ++i) {
        HizliSatir& s = m_satirlar[i];
        // `eklenecek()` decides which lines are sent. Only those are recorded in `m_eklenecek`, so
        // the report counts just this run.
        if (!s.eklenecek())
            continue;
        m_eklenecek << i;
        eklenecekler << HizliIsler::Eklenecek{i, s.urun->satir, s.girdi.miktar};
        // Lines show `Ekleniyor` before the add starts.
        s.durum = Durum::Ekleniyor;
        satirYaz(i);
    }
    // When no line qualifies, only the warning is shown; statuses and progress stay unchanged.
    if (eklenecekler.isEmpty()) {
        MesajGoster(QStringLiteral("Sepete eklenecek satır yok."), MessageKind::Warning,
                    MessageButton::OkOnly, MessageButton::Ok);
        return;
    }
    m_adim = 0;
    m_toplam = static_cast<int>(eklenecekler.size());
    ozetYaz();
    m_isler.ekle(std::move(eklenecekler));
    dugmeleriAyarla();
}

void THizliSiparis::eklenenlerGeldi(const QList<HizliIsler::Eklenen>& eklenenler)
{
    for (const HizliIsler::Eklenen& e : eklenenler) {
        HizliSatir& s = m_satirlar[e.satir];
        // The error is copied on success as well, so an earlier failure's text is replaced.
        s.durum = e.tamam ? Durum::Eklendi : Durum::Eklenemedi;
        s.hata = e.hata;
        satirYaz(e.satir);
    }
    m_adim += static_cast<int>(eklenenler.size());
    ozetYaz();
}

void THizliSiparis::eklemeTamam()
{
    dugmeleriAyarla();
    int eklenen = 0, eklenemeyen = 0;
    // Any line of this run that did not end as `Eklendi` counts as not added.
    for (int i : std::as_const(m_eklenecek)) {
        if (m_satirlar[i].durum == Durum::Eklendi)
            ++eklenen;
        else
            ++eklenemeyen;
    }
    // `kalan` counts every line that is neither added nor failed. For example, with 10 lines, 6
    // sent, 5 added and 1 failed, the report gives 5, 1 and 4.
    const int kalan = static_cast<int>(
        std::count_if(m_satirlar.cbegin(), m_satirlar.cend(), [](const HizliSatir& s) {
            return s.durum != Durum::Eklendi && s.durum != Durum::Eklenemedi;
        }));
    // The cart is refreshed only when at least one line went in.
    if (eklenen > 0)
        emit sepetYenilensin();
    QString rapor = QStringLiteral("%1 satır sepete eklendi.").arg(eklenen);
    if (eklenemeyen > 0)
        rapor += QStringLiteral("\r\n%1 satır eklenemedi; \"Sepete Ekle\" ile yeniden "
                                "denenebilir.")
                     .arg(eklenemeyen);
    if (kalan > 0)
        rapor += QStringLiteral("\r\n%1 satır eklenmedi (bulunamadı, hatalı miktar, stok "
                                "seçilmedi ya da işaretli değil).")
                     .arg(kalan);
    // The box shows a warning when any line failed, and information otherwise.
    MesajGoster(rapor, eklenemeyen > 0 ? MessageKind::Warning : MessageKind::Information,
                MessageButton::OkOnly, MessageButton::Ok);
    emit eklemeBitti();
}

void THizliSiparis::dugmeleriAyarla()
{
    const bool bos = !calisiyor();
    // On a reorder these buttons do not exist, hence the null check.
    for (QPushButton* d : {ListeleTus, DosyaTus}) {
        if (d)
            d->setEnabled(bos);
    }
    AdaySecTus->setEnabled(bos);
    EkleTus->setEnabled(bos);
    // "Kapat" stays enabled during a search and is disabled only during an add, matching `reject`.
    KapatTus->setEnabled(!m_isler.ekleniyor());
}

void THizliSiparis::reject()
{
    // Closing during an add would leave the user without its report.
    if (!m_isler.ekleniyor())
        QDialog::reject();
}

void THizliSiparis::DosyaAlClick()
{
    // The filter's text and its patterns are separated by "|".
    const QString yol = SaveFileChooser::current().chooseOpenFile(
        this, QStringLiteral("Excel ya da CSV|*.xlsx *.csv *.txt"));
    if (yol.isEmpty())
        return;
    if (!DosyaYukle(yol))
        MesajGoster(QStringLiteral("Dosya okunamadı: ") + yol, MessageKind::Error,
                    MessageButton::OkOnly, MessageButton::Ok);
}

bool THizliSiparis::DosyaYukle(const QString& yol)
{
    QString metin;
    // From the first sheet of an .xlsx file, columns A and B are joined as "kod;miktar" lines, so
    // the same text parser handles them; missing cells become empty text.
    if (yol.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        const std::optional<QList<QStringList>> hucreler = XlsxReader::firstSheet(yol);
        if (!hucreler)
            return false;
        QStringList satirlar;
        for (const QStringList& h : *hucreler)
            satirlar << h.value(0) + QStringLiteral(";") + h.value(1);
        metin = satirlar.join(QLatin1Char('\n'));
    } else {
        // Any other extension is read as text through `csvMetni`.
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly))
            return false;
        metin = csvMetni(dosya.readAll());
    }
    // The text goes into the box before listing, so the user sees the loaded lines and can edit
    // them.
    kodlar->setPlainText(metin);
    ListeleClick();
    return true;
}
