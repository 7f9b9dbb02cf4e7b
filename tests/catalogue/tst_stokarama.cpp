/*
 * Exercises the main window's stock search: how the search box converts letters, the three-letter
 * minimum, filling and clearing the stock list, the busy state while a search runs, a failing
 * server and the list's popup menu. Most tests log in through MainWindowFixture against a test
 * server and read the window through MainWindowParts. The letter and menu tests build a bare
 * TForm1 with no server. f.presenter records the messages the window would show, so tests can
 * check that none, or exactly one, appeared.
 */
#include "AnimatedPicture.h"
#include "KatalogTestleri.h"
#include "OtoKorvelB2B.h"
#include "StokArama.h"
#include "TabSheet.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QToolButton>

using namespace remote;
using namespace ui;

using namespace KatalogTestleri;

namespace {

// The message failedSearchEmptiesTheList expects as the only one shown after the broken server's
// error.
const QString Baglanti = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Separators become "-", so a menu's whole layout can be compared as one string list.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

/// The stock search against a real server, driven through the main window's search bar.
class TestStokArama : public QObject
{
    Q_OBJECT

private slots:
    void typedTurkishLetters_data();
    void typedTurkishLetters();
    void pastedTextIsNotConverted();
    void tooShortIsRefused_data();
    void tooShortIsRefused();
    void searchFillsTheList_data();
    void searchFillsTheList();
    void noMatchGivesAnEmptyList();
    void araButtonSearchesAsEnter();
    void whileSearchingAraAndTemizleDoNothing();
    void failedSearchEmptiesTheList();
    void temizle();
    void popupMenu();
};

void TestStokArama::typedTurkishLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Typed Turkish letters become plain ASCII capitals, so "ğ" shows as "G" and "ı" as "I".
    QTest::newRow("small letters") << "ğüşöçı"
                                   << "GUSOCI";
    QTest::newRow("capitals") << "ĞÜŞİÖÇ"
                              << "GUSIOC";
    QTest::newRow("dotted i is upper-cased plainly") << "fren i"
                                                     << "FREN I";
    // Letters outside the Turkish set are only upper-cased, so "é" becomes "É".
    QTest::newRow("other letters stay") << "aé-1"
                                        << "AÉ-1";
}

void TestStokArama::typedTurkishLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TForm1 w;
    const MainWindowParts m(w);
    harfYaz(m.araedit, typed);
    QCOMPARE(m.araedit->text(), shown);
}

void TestStokArama::pastedTextIsNotConverted()
{
    TForm1 w;
    const MainWindowParts m(w);
    // Pasted text is only upper-cased: "ş" keeps its cedilla as "Ş", while "i" becomes a plain
    // "I".
    QApplication::clipboard()->setText(QStringLiteral("şişe"));
    m.araedit->paste();
    QCOMPARE(m.araedit->text(), QStringLiteral("ŞIŞE"));
}

void TestStokArama::tooShortIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("two letters") << "ab";
    // The limit counts letters after trimming, so "  ab  " still has only two.
    QTest::newRow("two letters between blanks") << "  ab  ";
    QTest::newRow("blanks only") << "     ";
}

void TestStokArama::tooShortIsRefused()
{
    QFETCH(QString, text);

    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    // Another tab is made active first, so the check below shows that even a refused search brings
    // the stock tab forward.
    m.sPageControl1->setActiveSheet(m.sPageControl1->syeniler);
    QVERIFY(f.bosta());
    // Messages left over from login are dropped, so only the search's warning is counted.
    f.presenter.clear();
    yazVeAra(w, text);
    QCOMPARE(f.presenter.texts(), QStringList{"Lütfen en az 3 harf giriniz !"});
    const ScriptedPresenter::Entry& uyari = f.presenter.entries().first();
    QCOMPARE(uyari.kind, 0);
    QCOMPARE(uyari.buttons, 1 << 2);
    QCOMPARE(uyari.defaultButton, 2);
    // The stock tab came to the front; nothing else changed.
    QCOMPARE(m.sPageControl1->activeSheet(), m.sPageControl1->sstoklistesi);
    QVERIFY(m.araedit->isEnabled());
    QVERIFY(m.cxGrid1->isAttached());
    // The refused text never reached the server.
    QCOMPARE(cagriSayisi(f.server, "StokAraGetir"), 0);
}

void TestStokArama::searchFillsTheList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onlyTheBrand");
    QTest::newRow("a brand") << "BOSCH" << true;
    // Three letters with a leading blank search; the text goes as typed.
    QTest::newRow("leading blank") << " BOS" << false;
}

void TestStokArama::searchFillsTheList()
{
    QFETCH(QString, text);
    QFETCH(bool, onlyTheBrand);

    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    QVERIFY(ara(f, text));
    // Every tenth item of the demo catalogue is a BOSCH.
    const int rows = m.stok->RecordCount();
    // BOSCH matches exactly its 30 items, while " BOS" may match more.
    QVERIFY(onlyTheBrand ? rows == 30 : rows >= 30);
    // The stock tab's caption puts the row count before "=Stok Listesi".
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QString::number(rows) + "=Stok Listesi");
    QCOMPARE(m.cxGrid1->rowCount(), rows);
    QVERIFY(f.presenter.entries().isEmpty());
    // Sorted by status; amounts formatted; the box ready for the next search.
    double previous = -1;
    // orderedRows follows the grid's displayed order, and DURUM must never decrease along it.
    for (int row : m.cxGrid1->orderedRows()) {
        const double durum = m.cxGrid1->rowValues(row).number(QStringLiteral("DURUM"));
        QVERIFY(durum >= previous);
        previous = durum;
    }
    QCOMPARE(m.stok->DisplayFormat(m.stok->FieldIndex(QStringLiteral("NETFIYAT"))),
             QStringLiteral("#,###,##0.00"));
    QVERIFY(m.araedit->hasFocus());
    // The whole text, leading blank included, stays selected, so typing starts the next search.
    QCOMPARE(m.araedit->selectedText(), text);
    QVERIFY(part<AnimatedPicture>(w, "gifstokara")->isHidden());
    // The footer counts the rows under "Oem1" once that column is shown.
    m.cxGrid1->setColumnVisible(QStringLiteral("OEM1"), true);
    QCOMPARE(m.cxGrid1->footerText(QStringLiteral("OEM1")), QString::number(rows));
}

void TestStokArama::noMatchGivesAnEmptyList()
{
    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    QVERIFY(ara(f, QStringLiteral("BOSCH")));
    // The first search fills the list, so the empty result shows that old rows are cleared rather
    // than kept.
    QVERIFY(ara(f, QStringLiteral("XQZWV")));
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("0=Stok Listesi"));
    QCOMPARE(m.cxGrid1->rowCount(), 0);
    QVERIFY(f.presenter.entries().isEmpty());
}

void TestStokArama::araButtonSearchesAsEnter()
{
    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    QTest::keyClicks(m.araedit, "VALEO");
    // SpeedButton2 searches as Enter does, giving the 30 VALEO rows.
    m.SpeedButton2->click();
    QVERIFY(f.bosta());
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("30=Stok Listesi"));
}

void TestStokArama::whileSearchingAraAndTemizleDoNothing()
{
    // The server holds each StokAraGetir answer for 1500 ms, which keeps the search running while
    // the buttons are clicked.
    MainWindowFixture f({QStringLiteral("--fault"), QStringLiteral("delay:StokAraGetir:1500")});
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    yazVeAra(w, QStringLiteral("MANN"));
    QVERIFY(!m.araedit->isEnabled());
    const AnimatedPicture* busy = part<AnimatedPicture>(w, "gifstokara");
    QVERIFY(busy->isVisible());
    QVERIFY(busy->isRunning());
    QVERIFY(!m.cxGrid1->isAttached());
    QVERIFY(w.findChild<StokArama*>()->calisiyor());
    // During the search, neither button changes the text or sends a second request, as the checks
    // below confirm.
    m.SpeedButton2->click();
    m.SpeedButton1->click();
    QCOMPARE(m.araedit->text(), QStringLiteral("MANN"));
    // bosta waits for the delayed answer, after which the busy picture has stopped and the list is
    // back.
    QVERIFY(f.bosta());
    QCOMPARE(cagriSayisi(f.server, "StokAraGetir"), 1);
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("30=Stok Listesi"));
    QVERIFY(busy->isHidden());
    QVERIFY(!busy->isRunning());
    QVERIFY(!w.findChild<StokArama*>()->calisiyor());
}

void TestStokArama::failedSearchEmptiesTheList()
{
    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    QVERIFY(ara(f, QStringLiteral("BOSCH")));
    QCOMPARE(m.cxGrid1->rowCount(), 30);
    // The next search reaches a server whose search fails.
    TestServer bozuk({QStringLiteral("--seed-stock"), QStringLiteral("50"),
                      QStringLiteral("--fault"),
                      QStringLiteral("error:StokAraGetir:Arama servisi kapalı")});
    QVERIFY2(bozuk.started(), qPrintable(bozuk.error()));
    // Pointing the window's port at the second server makes the next search hit a StokAraGetir
    // that fails.
    w.bagc.Port = QString::number(bozuk.port());
    QVERIFY(ara(f, QStringLiteral("BOSCH")));
    // Exactly one message appears, and it is the fixed connection text, not the server's own error
    // text.
    QCOMPARE(f.presenter.texts(), QStringList{Baglanti});
    QCOMPARE(f.presenter.entries().first().kind, 1);
    QCOMPARE(m.stok->RecordCount(), 0);
    QCOMPARE(m.cxGrid1->rowCount(), 0);
    // With no result, the caption loses its count prefix.
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("Stok Listesi"));
    QVERIFY(m.araedit->isEnabled());
}

void TestStokArama::temizle()
{
    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    QVERIFY(ara(f, QStringLiteral("BOSCH")));
    // Starting from the cart tab shows that SpeedButton1 also brings the stock tab back.
    m.sPageControl1->setActiveSheet(m.sPageControl1->ssepet);
    m.SpeedButton1->click();
    QCOMPARE(m.stok->RecordCount(), 0);
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("Stok Listesi"));
    QCOMPARE(m.sPageControl1->activeSheet(), m.sPageControl1->sstoklistesi);
    QVERIFY(m.araedit->text().isEmpty());
    QVERIFY(m.araedit->hasFocus());
}

void TestStokArama::popupMenu()
{
    TForm1 w;
    const QMenu* popstok = part<QMenu>(w, "popstok");
    QCOMPARE(menuTexts(popstok), QStringList({"Sepete Ekle", "-", "Sipariş Bakiyeleriniz", "-",
                                              "Siparişleri Göster", "-", "Stok Hareketleri"}));
    // Each item's action, found by its object name, must be visible.
    for (const char* item : {"S2", "B1", "S3", "StokHareketleri1"})
        QVERIFY(part<QAction>(*popstok, item)->isVisible());
}

WEBENGINE_TEST_MAIN_WITH(TestStokArama, OtoKorvelB2B)
#include "tst_stokarama.moc"
