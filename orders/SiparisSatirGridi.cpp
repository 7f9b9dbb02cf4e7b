/*
 * Declares the column sets of the three order-line grids and builds those grids. kolonlar joins
 * four lists in a fixed order: the columns shown, those the opener may reveal, those the user may
 * reveal, and the internal keys, each list varying by Tur. olustur hands the result to
 * DocumentGrid::create and adds Tahoma, the shared image list and the footer summaries.
 */
#include "SiparisSatirGridi.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DocumentGrid.h"
#include "GridColumns.h"
#include "PixelFont.h"
#include "UiPictures.h"

using namespace ui;

namespace {

using Tur = SiparisSatirGridi::Tur;

/// Hidden, offered, weight 1, the header showing the field name.
GridColumn offered(const char* field)
{
    return bare(QString::fromLatin1(field), 1, true);
}

/// Hidden and not offered (unless an opener offers it), with a caption.
GridColumn never(const char* field, const QString& caption = QString())
{
    return col(QString::fromLatin1(field), caption, 1, false, false);
}

QList<GridColumn> shown(Tur tur)
{
    // These are shown in every kind, in this order; the discount and status columns added below
    // depend on Tur.
    QList<GridColumn> c{
        col(QStringLiteral("VERILISTARIHI"), QStringLiteral("Sipariş Tarihi"), 1, true),
        col(QStringLiteral("BARKOD"), QStringLiteral("Barkod"), 2, true),
        col(QStringLiteral("FINISHKOD"), QStringLiteral("FinishKod"), 2, true),
        col(QStringLiteral("OEMNO"), QStringLiteral("OEMNo"), 2, true),
        col(QStringLiteral("STOKADI"), QStringLiteral("Stok Açıklama"), 3, true),
        col(QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 1, true),
        col(QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat"), 1, true),
        col(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 1, true)};
    // The order lines show the first discount rate, the others the rates as one text.
    if (tur == Tur::Tumu)
        c << col(QStringLiteral("INDIRIMORANI1"), QStringLiteral("İn.Oranı%"), 1, true);
    else
        c << centred(col(QStringLiteral("INDIRIMYAZI"), QStringLiteral("İn.Oranı%"), 2, true));
    c << col(QStringLiteral("NETBIRIMFIYAT"), QStringLiteral("Net Fiyat"), 1, true)
      << col(QStringLiteral("KDV"), QString(), 1, true)
      << col(QStringLiteral("VERGITUTARI"), QStringLiteral("Vergi Tutarı"), 1, true)
      << col(QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), 1, true)
      << col(QStringLiteral("VEREN"), QStringLiteral("Veren"), 1, true)
      << col(QStringLiteral("TESLIMEDILEN"), QStringLiteral("Teslim Edilen"), 1, true)
      << col(QStringLiteral("KALAN"), QStringLiteral("Kalan Bakiye"), 1, true);
    // Bakiye and Tumu end with the durum() column; Ayrinti has none.
    if (tur != Tur::Ayrinti)
        c << durum();
    return c;
}

/// Hidden until the opener shows them for the user type.
QList<GridColumn> forTheOpener(Tur tur)
{
    // Tumu gives the opener ELDEKI only, Ayrinti nothing, and Bakiye ILKFIYAT, ELDEKI,
    // ALINANSIPARIS and VERILENSIPARIS; Tumu declares those three others as internal instead.
    const GridColumn eldeki = never("ELDEKI", QStringLiteral("Eldeki"));
    if (tur == Tur::Tumu)
        return {eldeki};
    if (tur == Tur::Ayrinti)
        return {};
    return {never("ILKFIYAT", QStringLiteral("İlk Fiyat")), eldeki, never("ALINANSIPARIS"),
            never("VERILENSIPARIS")};
}

/// Hidden; the user may show them.
QList<GridColumn> forTheUser(Tur tur)
{
    QList<GridColumn> c;
    // Only Ayrinti lets the user show SIPARISNO; the other kinds declare it as internal, captioned
    // Sipariş No.
    if (tur == Tur::Ayrinti)
        c << col(QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No"), 1, false);
    c << col(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 1, false);
    // Outside Tumu, the user is offered all four discount rates; Tumu declares INDIRIMORANI2 and
    // INDIRIMORANI3 as internal.
    if (tur != Tur::Tumu) {
        c << col(QStringLiteral("INDIRIMORANI1"), QStringLiteral("İn.Oranı%"), 1, false)
          << offered("INDIRIMORANI2") << offered("INDIRIMORANI3") << offered("INDIRIMORANI4");
    }
    c << col(QStringLiteral("KUR"), QStringLiteral("Kur"), 1, false)
      << col(QStringLiteral("SAAT"), QStringLiteral("Saat"), 1, false)
      << col(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 1, false) << offered("OEM1")
      << offered("OEM2") << offered("OEM3") << offered("OEM4") << offered("DIGERADI")
      << offered("DPKOD") << col(QStringLiteral("MARKA"), QStringLiteral("Marka"), 1, false)
      << col(QStringLiteral("MODEL"), QStringLiteral("Model"), 1, false)
      << col(QStringLiteral("ANAGRUP"), QStringLiteral("Ana Grup"), 1, false)
      << col(QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod"), 1, false) << offered("PKOD");
    return c;
}

/// The keys and numbers of the lines, never offered.
QList<GridColumn> internal(Tur tur)
{
    QList<GridColumn> c{never("SIRANO")};
    // Ayrinti declares CARINO here and the others SIPARISNO, which Ayrinti offers to the user
    // instead.
    if (tur == Tur::Ayrinti)
        c << never("CARINO");
    else
        c << never("SIPARISNO", QStringLiteral("Sipariş No"));
    c << never("AKTAR") << never("STOKNO");
    if (tur == Tur::Tumu) {
        c << never("ILKFIYAT", QStringLiteral("İlk Fiyat")) << never("INDIRIMORANI2")
          << never("INDIRIMORANI3");
    }
    c << never("INDIRIMTUTAR", QStringLiteral("İndirim Tutar")) << never("KURTL")
      << never("VERENIDNO") << never("TESLIMID") << never("KARGOID") << never("IDNO")
      << never("VERENSIRANO") << never("CARIKOD", QStringLiteral("Cari Kod"))
      << never("CARIADI", QStringLiteral("Cari Adı")) << never("STOK_STOKNO")
      << never("URETICIKODU") << never("TESLIM") << never("KARGO");
    // STOKHAR_NO exists only in Bakiye and Tumu.
    if (tur != Tur::Ayrinti)
        c << never("STOKHAR_NO");
    if (tur == Tur::Tumu)
        c << never("ALINANSIPARIS") << never("VERILENSIPARIS");
    return c;
}

} // namespace

QList<GridColumn> SiparisSatirGridi::kolonlar(Tur tur)
{
    // The order of concatenation is the declared column order.
    return shown(tur) + forTheOpener(tur) + forTheUser(tur) + internal(tur);
}

DataGrid* SiparisSatirGridi::olustur(Tur tur, const QString& name, QWidget* parent)
{
    // Every kind gets the same font, images and footer; only the column list depends on tur.
    DataGrid* grid = DocumentGrid::create(name, kolonlar(tur), parent);
    grid->setFont(pixelFont(QStringLiteral("Tahoma"), 13));
    grid->setImageList(UiPictures::gridImages());
    grid->setFooterSummaries({{QStringLiteral("VERILISTARIHI"), SummaryKind::Count},
                              {QStringLiteral("MIKTAR"), SummaryKind::Sum},
                              {QStringLiteral("KALAN"), SummaryKind::Sum}});
    return grid;
}
