/*
 * Tests the stock detail dialog Tstokayarinti on its own, with no server. It is filled from a
 * StokSatiri through Doldur and shown modelessly, then its captions, editable boxes, amounts and
 * keys are checked. ornek gives one fixed item, with price 100, VAT 20 and rates 10 and 5, which
 * the amount checks trace by hand. ShownDialog builds the dialog and its Ayrinti view of the
 * parts, fills it for a source and role, and waits until the window is active so that key clicks
 * reach it.
 */
#include "Ayrinti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Lets StokKaynagi values be used as QTest data columns.
Q_DECLARE_METATYPE(StokKaynagi)

namespace {

/// An item as the lists and the cart deliver it: price 100, VAT 20, rates 10 and 5.
StokSatiri ornek(int k = 0, const QString& indirimYazi = QStringLiteral("10+5"))
{
    // k selects the campaign rows, and indirimYazi is the discount text the captions build on.
    StokSatiri s;
    s.stokno = 17;
    s.barkod = QStringLiteral("8690000000170");
    s.adi = QStringLiteral("FREN BALATASI ÖN");
    s.finishkod = QStringLiteral("FB-017");
    s.marka = QStringLiteral("BOSCH");
    s.model = QStringLiteral("DOBLO");
    s.kdv = 20;
    s.k = k;
    s.fiyat = 100;
    s.oranlar = {10, 5, 0, 0};
    s.indirimYazi = indirimYazi;
    return s;
}

/// The dialog filled and shown (not modally), as its opener leaves it.
struct ShownDialog
{
    // d is declared before a, and a is constructed from it. Swapping the two members would hand
    // Ayrinti a dialog that is not yet built.
    Tstokayarinti d{nullptr, 17};
    const Ayrinti a{d};

    explicit ShownDialog(const StokSatiri& satir, StokKaynagi kaynak = StokKaynagi::StokListesi,
                         bool satici = false)
    {
        // Doldur runs before show, so the dialog appears already filled for the given source and
        // role.
        d.Doldur(satir, kaynak, satici);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    // Select all, then Backspace, then type, so an empty text leaves the quantity box empty.
    void typeQuantity(const QString& text)
    {
        a.adet->selectAll();
        QTest::keyClick(a.adet, Qt::Key_Backspace);
        QTest::keyClicks(a.adet, text);
    }
};

} // namespace

/// The stock detail dialog on its own: captions by source, the salesman's rights, the price
/// arithmetic, its keys and the quantity check on confirmation.
class TestStokayarinti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parts();
    void captions_data();
    void captions();
    void rights_data();
    void rights();
    void discountShownAboveOne_data();
    void discountShownAboveOne();
    void workedExample();
    void quantityRecomputes_data();
    void quantityRecomputes();
    void enterInQuantityConfirms();
    void enterInPriceDoesNothing();
    void f4DividesThePriceInEveryAmountBox();
    void impossibleQuantityIsNotConfirmed_data();
    void impossibleQuantityIsNotConfirmed();
    void vazgecCancels();
};

void TestStokayarinti::initTestCase()
{
    // The Turkish default locale is why amounts read with a decimal comma, such as "100,00".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Nothing listens there: the web picture stays as it is.
    qputenv("OTOKORVEL_WEB_BASE", "http://127.0.0.1:9/");
}

void TestStokayarinti::parts()
{
    ShownDialog s(ornek());
    Tstokayarinti& d = s.d;
    const Ayrinti& a = s.a;
    QCOMPARE(d.windowTitle(), QStringLiteral("Sepete Ekle"));
    QCOMPARE(d.size(), QSize(662, 631));
    QCOMPARE(a.barkod->text(), QStringLiteral("8690000000170"));
    QCOMPARE(a.adi->text(), QStringLiteral("FREN BALATASI ÖN"));
    QCOMPARE(a.finishkod->text(), QStringLiteral("FB-017"));
    QCOMPARE(a.marka->text(), QStringLiteral("BOSCH"));
    QCOMPARE(a.model->text(), QStringLiteral("DOBLO"));
    QCOMPARE(d.kdvoran, 20.0);
    QCOMPARE(a.adet->minimum(), 1);
    QCOMPARE(a.adet->maximum(), 10000);
    QCOMPARE(a.ParcaliTus1->text(), QStringLiteral("Sipariş ekle"));
    QCOMPARE(a.ParcaliTus2->text(), QStringLiteral("Vazgeç"));
    QCOMPARE(a.AsyncResim1->Url(), QStringLiteral("http://127.0.0.1:9/resimgoster.ashx?id=17"));
    QCOMPARE(a.birimfiyat->font().pixelSize(), 20);
    QCOMPARE(a.birimfiyat->font().family(), QStringLiteral("Tahoma"));
    // The quantity has the focus, its text selected so that typing replaces it.
    QVERIFY(a.adet->hasFocus());
    QCOMPARE(a.adet->text(), QStringLiteral("1"));
    QTest::keyClicks(a.adet, "4");
    QCOMPARE(a.adet->text(), QStringLiteral("4"));
}

void TestStokayarinti::captions_data()
{
    QTest::addColumn<StokKaynagi>("kaynak");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<QString>("fiyatBasligi");
    QTest::addColumn<QString>("indirimBasligi");

    // The stock list joins "İndirim: %" to the text, new products add extra blanks around "%",
    // campaign items show "Kampanyalı" with the text as given, and a cart line shows "İndirim:"
    // alone.
    QTest::newRow("stock list") << StokKaynagi::StokListesi << 0 << "30+10"
                                << "Fiyat:"
                                << "İndirim: %30+10";
    QTest::newRow("stock list, campaign") << StokKaynagi::StokListesi << 1 << "%20"
                                          << "Kampanyalı Fiyat:"
                                          << "Kampanyalı %20";
    QTest::newRow("new products") << StokKaynagi::YeniStoklar << 0 << "30+10"
                                  << "Fiyat:"
                                  << "İndirim:  % 30+10";
    QTest::newRow("new products, campaign") << StokKaynagi::YeniStoklar << 1 << "%20"
                                            << "Kampanyalı Fiyat:"
                                            << "Kampanyalı %20";
    QTest::newRow("campaign products") << StokKaynagi::Kampanyali << 1 << "%20"
                                       << "Kampanyalı Fiyat:"
                                       << "Kampanyalı %20";
    QTest::newRow("cart line") << StokKaynagi::SepetSatiri << 0 << "30+10"
                               << "Fiyat:"
                               << "İndirim:";
}

void TestStokayarinti::captions()
{
    QFETCH(StokKaynagi, kaynak);
    QFETCH(int, k);
    QFETCH(QString, yazi);
    QFETCH(QString, fiyatBasligi);
    QFETCH(QString, indirimBasligi);

    ShownDialog s(ornek(k, yazi), kaynak);
    QCOMPARE(s.a.Label2->text(), fiyatBasligi);
    QCOMPARE(s.a.indirimoran->text(), indirimBasligi);
}

void TestStokayarinti::rights_data()
{
    QTest::addColumn<StokKaynagi>("kaynak");
    QTest::addColumn<bool>("satici");
    QTest::addColumn<bool>("fiyatDegisir");
    QTest::addColumn<bool>("oranlarDegisir");
    QTest::addColumn<bool>("panelGorunur");

    // A customer edits neither price nor rates and sees no panel, whatever the source.
    QTest::newRow("customer") << StokKaynagi::StokListesi << false << false << false << false;
    QTest::newRow("customer, cart line")
        << StokKaynagi::SepetSatiri << false << false << false << false;
    QTest::newRow("salesman") << StokKaynagi::StokListesi << true << true << true << true;
    QTest::newRow("salesman, new products")
        << StokKaynagi::YeniStoklar << true << true << true << true;
    QTest::newRow("salesman, campaign: no rates panel")
        << StokKaynagi::Kampanyali << true << true << true << false;
    // A changed line keeps its stored rates; the boxes show them but take no typing.
    QTest::newRow("salesman, cart line: stored rates")
        << StokKaynagi::SepetSatiri << true << true << false << true;
}

void TestStokayarinti::rights()
{
    QFETCH(StokKaynagi, kaynak);
    QFETCH(bool, satici);
    QFETCH(bool, fiyatDegisir);
    QFETCH(bool, oranlarDegisir);
    QFETCH(bool, panelGorunur);

    ShownDialog s(ornek(), kaynak, satici);
    // The computed amount boxes below are read-only for every source and role.
    QCOMPARE(!s.a.birimfiyat->isReadOnly(), fiyatDegisir);
    for (TutarKutusu* box : {s.a.edindirim1, s.a.edindirim2, s.a.edindirim3, s.a.edindirim4})
        QCOMPARE(!box->isReadOnly(), oranlarDegisir);
    for (TutarKutusu* box : {s.a.indtutar, s.a.kdvdahiltutar, s.a.geneltutar})
        QVERIFY(box->isReadOnly());
    QCOMPARE(s.a.GridPanel2->isVisible(), panelGorunur);
}

void TestStokayarinti::discountShownAboveOne_data()
{
    QTest::addColumn<FiyatHesabi::Oranlar>("oranlar");
    QTest::addColumn<bool>("gorunur");

    QTest::newRow("none") << FiyatHesabi::Oranlar{0, 0, 0, 0} << false;
    // Rates 0.5 and 0.5 keep the discount hidden while 0.5 and 0.6 show it, so the boundary lies
    // between the two.
    QTest::newRow("exactly 1") << FiyatHesabi::Oranlar{0.5, 0.5, 0, 0} << false;
    QTest::newRow("1.1") << FiyatHesabi::Oranlar{0.5, 0.6, 0, 0} << true;
    QTest::newRow("30+10") << FiyatHesabi::Oranlar{30, 10, 0, 0} << true;
}

void TestStokayarinti::discountShownAboveOne()
{
    QFETCH(FiyatHesabi::Oranlar, oranlar);
    QFETCH(bool, gorunur);

    StokSatiri satir = ornek();
    satir.oranlar = oranlar;
    ShownDialog s(satir);
    QCOMPARE(s.d.IndirimVarmi(), gorunur);
    QCOMPARE(s.a.indirimoran->isVisible(), gorunur);
    QCOMPARE(s.a.indtutar->isVisible(), gorunur);
}

void TestStokayarinti::workedExample()
{
    StokSatiri satir = ornek();
    satir.miktar = 3;
    // Opened as a cart line with stored quantity 3.
    ShownDialog s(satir, StokKaynagi::SepetSatiri);
    QCOMPARE(s.a.birimfiyat->text(), QStringLiteral("100,00"));
    // 100 × 0.90 × 0.95 = 85.50 net per unit, so the discount is 14.50 per unit and 43.50 for 3.
    QCOMPARE(s.a.indtutar->text(), QStringLiteral("43,50"));
    // 85.50 × 1.20 = 102.60 with VAT, and 102.60 × 3 = 307.80 in total.
    QCOMPARE(s.a.kdvdahiltutar->text(), QStringLiteral("102,60"));
    QCOMPARE(s.a.geneltutar->text(), QStringLiteral("307,80"));
}

void TestStokayarinti::quantityRecomputes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kdvDahil");
    QTest::addColumn<QString>("genel");

    QTest::newRow("3") << "3"
                       << "102,60"
                       << "307,80";
    // A quantity of 0 gives zero totals, while an empty box is computed as quantity 1, giving
    // 102.60 both per unit and in total.
    QTest::newRow("0 gives nothing") << "0"
                                     << "0,00"
                                     << "0,00";
    QTest::newRow("empty counts as 1") << ""
                                       << "102,60"
                                       << "102,60";
}

void TestStokayarinti::quantityRecomputes()
{
    QFETCH(QString, typed);
    QFETCH(QString, kdvDahil);
    QFETCH(QString, genel);

    ShownDialog s(ornek());
    s.typeQuantity(typed);
    QCOMPARE(s.a.adet->text(), typed);
    QCOMPARE(s.a.kdvdahiltutar->text(), kdvDahil);
    QCOMPARE(s.a.geneltutar->text(), genel);
}

void TestStokayarinti::enterInQuantityConfirms()
{
    ShownDialog s(ornek());
    s.typeQuantity(QStringLiteral("12"));
    QTest::keyClick(s.a.adet, Qt::Key_Return);
    // Enter in the quantity box accepts the dialog and hides it.
    QCOMPARE(s.d.result(), int(QDialog::Accepted));
    QVERIFY(!s.d.isVisible());
    // After acceptance the dialog reports the typed 12, the listed price and the item's own rates
    // unchanged.
    QCOMPARE(s.d.miktar(), std::optional<int>(12));
    QCOMPARE(s.d.fiyat(), 100.0);
    QCOMPARE(s.d.oranlar(), (FiyatHesabi::Oranlar{10, 5, 0, 0}));
}

void TestStokayarinti::enterInPriceDoesNothing()
{
    // As a salesman the price box is editable, yet Enter there neither accepts nor closes the
    // dialog.
    ShownDialog s(ornek(), StokKaynagi::StokListesi, true);
    s.a.birimfiyat->setFocus();
    QTest::keyClick(s.a.birimfiyat, Qt::Key_Return);
    QVERIFY(s.d.isVisible());
    QCOMPARE(s.d.result(), int(QDialog::Rejected));
}

void TestStokayarinti::f4DividesThePriceInEveryAmountBox()
{
    // A customer: the price box is read-only, and F4 still divides.
    ShownDialog s(ornek());
    QTest::keyClick(s.a.birimfiyat, Qt::Key_F4);
    // F4 divides the current price by 1.18: 100 / 1.18 = 84.745…, shown as 84,75.
    QCOMPARE(s.d.fiyat(), 100 / 1.18);
    QCOMPARE(s.a.birimfiyat->text(), QStringLiteral("84,75"));
    // F4 in another amount box divides again: 84.745… / 1.18 = 71.818…, shown as 71,82.
    QTest::keyClick(s.a.geneltutar, Qt::Key_F4);
    QCOMPARE(s.d.fiyat(), 100 / 1.18 / 1.18);
    QCOMPARE(s.a.birimfiyat->text(), QStringLiteral("71,82"));
    // 71.8184… × 0.9 × 0.95 = 61.40 net; × 1.2 = 73.68.
    QCOMPARE(s.a.kdvdahiltutar->text(), QStringLiteral("73,68"));
    // Another key released in an amount box recomputes; a salesman's typed price counts.
    ShownDialog satici(ornek(), StokKaynagi::StokListesi, true);
    satici.a.birimfiyat->selectAll();
    QTest::keyClicks(satici.a.birimfiyat, "200");
    QCOMPARE(satici.d.fiyat(), 200.0);
    // 200 × 0.90 × 0.95 = 171 net, and 171 × 1.2 = 205.20.
    QCOMPARE(satici.a.kdvdahiltutar->text(), QStringLiteral("205,20"));
}

void TestStokayarinti::impossibleQuantityIsNotConfirmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");

    QTest::newRow("empty, Enter") << "" << true;
    QTest::newRow("0, Enter") << "0" << true;
    // 10001 is one above the quantity box's maximum of 10000, checked in parts.
    QTest::newRow("above 10000, Enter") << "10001" << true;
    QTest::newRow("empty, button") << "" << false;
}

void TestStokayarinti::impossibleQuantityIsNotConfirmed()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);

    ShownDialog s(ornek());
    s.typeQuantity(typed);
    if (byEnter)
        QTest::keyClick(s.a.adet, Qt::Key_Return);
    else
        s.a.ParcaliTus1->click();
    // Nothing is confirmed; the quantity box has the focus with its text selected.
    QVERIFY(s.d.isVisible());
    QCOMPARE(s.d.result(), int(QDialog::Rejected));
    QVERIFY(s.a.adet->hasFocus());
    // A refused confirmation leaves miktar() without a value.
    QVERIFY(!s.d.miktar());
    QCOMPARE(s.a.adet->text(), typed);
    // The selection lives in the spin box's inner line edit, so typing there replaces the refused
    // text.
    QCOMPARE(s.a.adet->findChild<QLineEdit*>()->selectedText(), typed);
}

void TestStokayarinti::vazgecCancels()
{
    ShownDialog s(ornek());
    // ParcaliTus2 is the button captioned "Vazgeç".
    QTest::mouseClick(s.a.ParcaliTus2, Qt::LeftButton);
    QCOMPARE(s.d.result(), int(QDialog::Rejected));
    QVERIFY(!s.d.isVisible());
}

QTEST_MAIN(TestStokayarinti)
#include "tst_stokayarinti.moc"
