/*
 * Tests the payment tab SanalPos. OdemeAdresi builds the payment page address from the site base,
 * account number, company name and balance. TarayiciSec picks the embedded view, Chrome or no
 * browser from a version number and a Chrome path. Showing the tab then either loads the address
 * in the embedded view sitem, hands it to Chrome through the fixture's seams, or shows a warning.
 * setTarayiciBulucu replaces the system browser lookup so that each branch can be reached on one
 * machine. When the balance cannot be read, the tab shows BaglantiHatasi and the stock list comes
 * back.
 */
#include "BildirimTestleri.h"
#include "OtoKorvelB2B.h"
#include "SanalPos.h"
#include "TabSheet.h"
#include "WebEngineTestMain.h"

#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace ui;
using namespace BildirimTestleri;

namespace {

using Shown = ScriptedPresenter::Shown;
using Tarayici = SanalPos::Tarayici;

// The tests compare this text exactly, including its \r\n line break.
const QString BaglantiHatasi =
    QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !");

SanalPos& sanalPos(TForm1& w)
{
    return *part<SanalPos>(w, "ss");
}

void sanalPosGoster(TForm1& w)
{
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    // Tests check the outcome right after this returns, so the balance read and the browser choice
    // happen during the switch.
    tabs.setActiveSheet(tabs.ss);
}

/// The text the embedded browser shows, once its page has loaded.
QString sayfaMetni(QWebEngineView& view)
{
    QString text;
    // The caller checks the text; an empty one tells that the page never came.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // toPlainText answers through a callback, so each poll asks again and waits 50 ms for
            // the answer. The loop ends when the text contains "bakiye", or after 20 seconds.
            view.page()->toPlainText([&](const QString& t) { text = t; });
            QTest::qWait(50);
            return text.contains(QStringLiteral("bakiye"));
        },
        20000));
    return text;
}

} // namespace

/// The payment tab: the payment page's address, the choice of browser, and the page the
/// wholesaler's site shows for what it received.
class TestSanalPos : public QObject
{
    Q_OBJECT

private slots:
    void address_data();
    void address();
    void browserChoice_data();
    void browserChoice();
    void pageReceivesTheAccount();
    void chromeOpensThePage();
    void noBrowserWarns();
    void noBalanceGoesBackToTheStockList_data();
    void noBalanceGoesBackToTheStockList();
};

void TestSanalPos::address_data()
{
    QTest::addColumn<QString>("firma");
    QTest::addColumn<QString>("bakiye");
    QTest::addColumn<QString>("adres");

    const QString base = "https://www.example.com.tr/nivakart.html?carino=1200&sube=MERKEZ";
    // Spaces become %20 and non-ASCII letters become their UTF-8 bytes, so Ç is %C3%87. The dots
    // and the comma in the balance stay as they are.
    QTest::newRow("blanks and Turkish letters")
        << "KORKMAZ OTO YEDEK PARÇA LTD. ŞTİ."
        << "175.484,55 TL"
        << base + "&firmasi=KORKMAZ%20OTO%20YEDEK%20PAR%C3%87A%20LTD.%20%C5%9ET%C4%B0."
                  "&bakiye=175.484,55%20TL";
    // & and = in the name are escaped as %26 and %3D, so they do not split the query into extra
    // items.
    QTest::newRow("ampersand and equals sign")
        << "A&B Oto=Parça"
        << "-12,50 TL" << base + "&firmasi=A%26B%20Oto%3DPar%C3%A7a&bakiye=-12,50%20TL";
    // + and # are escaped, but an existing %25 is kept as it is, not turned into %2525.
    QTest::newRow("plus, hash and an existing escape")
        << "Oto+Parça #1 %25"
        << "0,00 TL" << base + "&firmasi=Oto%2BPar%C3%A7a%20%231%20%25&bakiye=0,00%20TL";
}

void TestSanalPos::address()
{
    QFETCH(QString, firma);
    QFETCH(QString, bakiye);
    QFETCH(QString, adres);
    const QString built =
        SanalPos::OdemeAdresi("https://www.example.com.tr/", 1200, firma, bakiye);
    QCOMPARE(built, adres);
    // The page gets each value whole, whatever characters the company name has.
    const QUrlQuery query(QUrl(built).query());
    // The four items are carino, sube, firmasi and bakiye, and none is split off by the name's
    // characters.
    QCOMPARE(query.queryItems().size(), 4);
    // Because %25 passes through unescaped, decoding turns it into %, and the expected value
    // mirrors that.
    QCOMPARE(query.queryItemValue("firmasi", QUrl::FullyDecoded),
             firma.endsWith("%25") ? QString(firma).replace("%25", "%") : firma);
    QCOMPARE(query.queryItemValue("bakiye", QUrl::FullyDecoded), bakiye);
}

void TestSanalPos::browserChoice_data()
{
    QTest::addColumn<int>("ie");
    QTest::addColumn<QString>("chrome");
    QTest::addColumn<Tarayici>("secim");

    const QString chrome = "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe";
    // The threshold is compared with the major version itself: Internet Explorer 11 does not
    // qualify, so Chrome opens the page.
    QTest::newRow("IE 11 and Chrome") << 11 << chrome << Tarayici::Chrome;
    QTest::newRow("IE 11 without Chrome") << 11 << "" << Tarayici::Yok;
    QTest::newRow("nothing") << 0 << "" << Tarayici::Yok;
    // A Chrome path made of blanks counts as no Chrome.
    QTest::newRow("blank Chrome path") << 0 << "  " << Tarayici::Yok;
    // A version high enough to pass the threshold makes the embedded view win, even with Chrome
    // present.
    QTest::newRow("version 400") << 400 << chrome << Tarayici::Gomulu;
}

void TestSanalPos::browserChoice()
{
    QFETCH(int, ie);
    QFETCH(QString, chrome);
    QFETCH(Tarayici, secim);
    const SanalPos::TarayiciSecimi s = SanalPos::TarayiciSec(ie, chrome);
    QCOMPARE(s.tarayici, secim);
    // chromeYolu is filled only when Chrome is chosen.
    QCOMPARE(s.chromeYolu, secim == Tarayici::Chrome ? chrome : QString());
}

void TestSanalPos::pageReceivesTheAccount()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    const QString firma = QStringLiteral("A&B Oto=Parça Ltd. Şti.");
    // The & and = in the name test the encoding end to end, through the real page.
    f.cariSec(1200, firma);
    QCOMPARE(SanalPos::sistemTarayicisi().tarayici, Tarayici::Gomulu); // on this system
    sanalPosGoster(f.w());
    auto* sitem = part<QWebEngineView>(f.w(), "sitem");
    const QString metin = sayfaMetni(*sitem);
    // The page lists each query item as name, tab, value, so the decoded company name must come
    // back whole.
    QVERIFY2(metin.contains("firmasi\t" + firma), qPrintable(metin));
    QVERIFY(metin.contains("carino\t1200"));
    QVERIFY(metin.contains("sube\tMERKEZ"));
    QVERIFY(metin.contains("bakiye\t" + sanalPos(f.w()).CariDurumAl()));
    QCOMPARE(MainWindowParts(f.w()).sPageControl1->activeSheet()->objectName(), "ss");
    QVERIFY(f.presenter.entries().isEmpty());
    // The embedded view was used, so nothing was launched outside the program.
    QVERIFY(f.seams.opened().isEmpty());
}

void TestSanalPos::chromeOpensThePage()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    sanalPos(f.w()).setTarayiciBulucu([] {
        return SanalPos::TarayiciSecimi{Tarayici::Chrome, "/opt/google/chrome/chrome"};
    });
    sanalPosGoster(f.w());
    // Exactly one launch happens: the chosen path, with the payment address as its only argument.
    QCOMPARE(f.seams.opened().size(), 1);
    QCOMPARE(f.seams.opened()[0].target, QStringLiteral("/opt/google/chrome/chrome"));
    // The test builds the expected address from OTOKORVEL_WEB_BASE, so the tab must use the same
    // base.
    const QString adres =
        SanalPos::OdemeAdresi(qEnvironmentVariable("OTOKORVEL_WEB_BASE"), 1200,
                              f.w().sbilgi.CariAdi(), sanalPos(f.w()).CariDurumAl());
    QCOMPARE(f.seams.opened()[0].parameters, QStringList{adres});
    // The tab stays, its browser untouched.
    QCOMPARE(MainWindowParts(f.w()).sPageControl1->activeSheet()->objectName(), "ss");
    // On this path the embedded view is never created.
    QVERIFY(f.w().findChild<QWebEngineView*>("sitem") == nullptr);
    QVERIFY(f.presenter.entries().isEmpty());
}

void TestSanalPos::noBrowserWarns()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    // A default TarayiciSecimi chooses no browser, so only the warning appears.
    sanalPos(f.w()).setTarayiciBulucu([] { return SanalPos::TarayiciSecimi{}; });
    sanalPosGoster(f.w());
    QCOMPARE(f.presenter.entries().size(), 1);
    const ScriptedPresenter::Entry& e = f.presenter.entries()[0];
    QCOMPARE(e.text, QStringLiteral("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\n"
                                    "Lütfen Windows'u güncelleyiniz"));
    QCOMPARE(e.kind, 0);
    QCOMPARE(e.buttons, 4);
    // Unlike a failed balance read, the warning leaves the payment tab active.
    QCOMPARE(MainWindowParts(f.w()).sPageControl1->activeSheet()->objectName(), "ss");
    QVERIFY(f.seams.opened().isEmpty());
    QVERIFY(f.w().findChild<QWebEngineView*>("sitem") == nullptr);
}

void TestSanalPos::noBalanceGoesBackToTheStockList_data()
{
    QTest::addColumn<QStringList>("hata");
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("denemeler");

    QTest::newRow("unknown account: empty balance") << QStringList() << 9999 << 0;
    QTest::newRow("server error") << QStringList{"--fault", "error:CariDurumVer:Kayıt yok"} << 1200
                                  << 0;
    // -1 switches to the unreachable port instead of choosing an account, and the tab shows eleven
    // plain messages before its dialog.
    QTest::newRow("no connection") << QStringList() << -1 << 11;
}

void TestSanalPos::noBalanceGoesBackToTheStockList()
{
    QFETCH(QStringList, hata);
    QFETCH(int, carino);
    QFETCH(int, denemeler);
    MainWindowFixture f(hata);
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    if (carino > 0)
        f.cariSec(carino, f.w().sbilgi.CariAdi());
    else
        f.w().bagc.Port = QStringLiteral("1"); // nothing listens there
    sanalPosGoster(f.w());
    // Only the connection case shows retry messages, and in every case exactly one dialog carries
    // BaglantiHatasi.
    QCOMPARE(f.presenter.count(Shown::Message), denemeler);
    QCOMPARE(f.presenter.count(Shown::Dialog), 1);
    const ScriptedPresenter::Entry& e = f.presenter.entries().last();
    QCOMPARE(e.text, BaglantiHatasi);
    QCOMPARE(e.kind, 1);
    QCOMPARE(e.buttons, 4);
    // Without a balance, the tab gives way to the stock list and launches nothing.
    QCOMPARE(MainWindowParts(f.w()).sPageControl1->activeSheet()->objectName(), "sstoklistesi");
    QVERIFY(f.seams.opened().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestSanalPos, OtoKorvelB2B)
#include "tst_sanalpos.moc"
