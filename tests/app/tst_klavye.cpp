/*
 * Tests the keyboard path of the main window, both TarayiciOkuma's decision on whether keys came
 * as a scanner burst and its end-to-end effect in a logged-in dealer's window. Klavye installs a
 * clock that the test moves into the SearchBar, so the interval between keys is exact rather than
 * real time. ModalWatcher handlers answer or count the item dialogs that keys open. Results are
 * read back through SQL on the fixture's server, its per-method call counts, and the presenter's
 * message list.
 */
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "SearchBar.h"
#include "TForm1.h"
#include "TarayiciOkuma.h"
#include "Tstokayarinti.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

/// A logged-in dealer's window whose search bar times keys on a clock the test moves.
struct Klavye
{
    MainWindowFixture f;
    // The clock moves only when yaz advances it; the search bar reads it at every key.
    qint64 saat = 1000;
    QLineEdit* araedit = nullptr;

    Klavye()
    {
        // If the login fails, araedit stays null, and each test checks it before typing.
        if (!f.login(QStringLiteral("DEMO-BAYI")))
            return;
        // The window is made active so that key events and focus checks behave as they do for a
        // user.
        QApplication::setActiveWindow(&f.w());
        araedit = MainWindowParts(f.w()).araedit;
        // The lambda reads this struct's `saat`, so the intervals yaz adds are exactly what the
        // search bar sees.
        part<SearchBar>(f.w(), QStringLiteral("Panel2"))->setKeyClock([this] { return saat; });
    }

    /// Types `text` and Enter into the empty search box, `ara` ms between keys.
    void yaz(const QString& text, int ara)
    {
        araedit->setFocus();
        // Selecting everything first lets the first key replace old text, so the box ends up
        // holding exactly `text`.
        araedit->selectAll();
        for (const QChar c : text) {
            // The clock moves before each key: "ABC" at 3 ms gives keys at +3, +6 and +9, and
            // Enter at +12.
            saat += ara;
            QTest::sendKeyEvent(QTest::Click, araedit, Qt::Key_unknown, QString(c), {});
        }
        saat += ara;
        QTest::keyClick(araedit, Qt::Key_Return);
    }

    QString barkod(int stokno)
    {
        // Reads the first column of the first row, so the item must exist in the server data.
        return f.server.sql("SELECT BARKOD FROM STOK WHERE STOKNO = ?", {stokno})
            .front()
            .front()
            .toString();
    }

    /// The quantity of stock item `stokno` in the dealer's cart on the server.
    double sepetteki(int stokno)
    {
        // COALESCE turns an empty cart into 0 instead of null, so the before/after difference
        // still works.
        return f.server
            .sql("SELECT COALESCE(SUM(MIKTAR), 0) FROM SEPET WHERE CARINO = 1200 AND STOKNO = ?",
                 {stokno})
            .front()
            .front()
            .toDouble();
    }

    int cagri(const char* method) { return f.server.callCount(QString::fromLatin1(method)); }
};

} // namespace

/// The keys of a counter clerk: scanner bursts in the search box, Enter on a list row, the
/// window's shortcuts.
class TestKlavye : public QObject
{
    Q_OBJECT

private slots:
    void burstOrTyping_data();
    void burstOrTyping();
    void scannedCodeOpensItsItemAndAddsItWithEnter();
    void typedCodeOnlySearches();
    void enterOnAStockRowOpensTheDialog();
    void shortcutsMoveTheFocusAndFetchAgain();
};

void TestKlavye::burstOrTyping_data()
{
    QTest::addColumn<QList<int>>("aralar"); // ms before each key after the first, Enter last
    QTest::addColumn<int>("uzunluk");       // characters in the box at Enter
    QTest::addColumn<bool>("tarandi");

    // Thirteen intervals mean thirteen keys in all: twelve gaps between characters, with the last
    // interval falling before Enter.
    const QList<int> tarayici(13, 3);
    QTest::newRow("scanner, 3 ms a key") << tarayici << 13 << true;
    // Eight keys at 30 ms count as a scan, and at 31 ms they do not, so 30 ms itself is still
    // inside the limit.
    QTest::newRow("scanner at the limit") << QList<int>(8, 30) << 8 << true;
    QTest::newRow("just over the limit") << QList<int>(8, 31) << 8 << false;
    QTest::newRow("typist, 120 ms") << QList<int>(13, 120) << 13 << false;
    QTest::newRow("fast typist, 45 ms") << QList<int>(13, 45) << 13 << false;
    QTest::newRow("one slow key in the middle")
        << QList<int>{3, 3, 3, 200, 3, 3, 3, 3} << 8 << false;
    QTest::newRow("Enter pressed by hand") << QList<int>{3, 3, 3, 3, 3, 3, 3, 400} << 8 << false;
    // Three keys are too few for a code; the next row shows that four keys are the fewest
    // accepted.
    QTest::newRow("too short for a code") << QList<int>{3, 3, 3} << 3 << false;
    QTest::newRow("shortest code") << QList<int>{3, 3, 3, 3} << 4 << true;
    // The burst timing is the same as the first row, but the box holds 16 characters, three more
    // than the burst typed, so it is not taken as a scan.
    QTest::newRow("burst after typed text") << tarayici << 16 << false;
}

void TestKlavye::burstOrTyping()
{
    QFETCH(QList<int>, aralar);
    QFETCH(int, uzunluk);
    QFETCH(bool, tarandi);
    qint64 saat = 5000;
    TarayiciOkuma okuma([&saat] { return saat; });
    // The first key has no interval before it.
    okuma.harf();
    // The loop stops one entry short because the last interval belongs to Enter.
    for (int i = 0; i + 1 < aralar.size(); ++i) {
        saat += aralar[i];
        okuma.harf();
    }
    saat += aralar.back();
    QCOMPARE(okuma.enter(uzunluk), tarandi);
    // Each Enter starts afresh.
    QVERIFY(!okuma.enter(uzunluk));
}

void TestKlavye::scannedCodeOpensItsItemAndAddsItWithEnter()
{
    Klavye k;
    QVERIFY(k.araedit);
    const int stokno = 250;
    const double once = k.sepetteki(stokno);
    int acilan = 0;
    QString adet;
    bool secili = false;
    {
        // Only the item dialog is answered; any other modal window is closed unseen.
        ModalWatcher watcher([&](QWidget* modal) {
            auto* d = qobject_cast<Tstokayarinti*>(modal);
            if (d == nullptr) {
                modal->close();
                return;
            }
            ++acilan;
            auto* kutu = part<QSpinBox>(*d, QStringLiteral("adet"));
            adet = kutu->text();
            // The whole quantity must be selected, so that typing a number replaces it.
            secili = kutu->findChild<QLineEdit*>()->selectedText() == kutu->text();
            QTest::keyClick(kutu, Qt::Key_Return);
        });
        k.yaz(k.barkod(stokno), 3);
        // The long timeout covers the server search that the scan triggers before the dialog
        // opens.
        QTRY_COMPARE_WITH_TIMEOUT(acilan, 1, 20000);
        QVERIFY(k.f.bosta());
    }
    QCOMPARE(adet, QStringLiteral("1"));
    QVERIFY(secili);
    const double sonra = k.sepetteki(stokno);
    // Accepting with Return adds exactly the default quantity of 1.
    QCOMPARE(sonra, once + 1);
    // Focus goes back to the search box with its text selected, so the next scan replaces it.
    QTRY_COMPARE(k.f.w().focusWidget(), k.araedit);
    QCOMPARE(k.araedit->selectedText(), k.araedit->text());
}

void TestKlavye::typedCodeOnlySearches()
{
    Klavye k;
    QVERIFY(k.araedit);
    int acilan = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        ++acilan;
        modal->close();
    });
    // At 150 ms a key, the same code counts as typed: it only searches, and the list shows the one
    // matching row.
    k.yaz(k.barkod(250), 150);
    QVERIFY(k.f.bosta());
    QCOMPARE(MainWindowParts(k.f.w()).stok->RecordCount(), 1);
    // This wait gives a late dialog time to appear before the test checks that none did.
    QTest::qWait(100);
    QCOMPARE(acilan, 0);
}

void TestKlavye::enterOnAStockRowOpensTheDialog()
{
    Klavye k;
    QVERIFY(k.araedit);
    const MainWindowParts m(k.f.w());
    k.yaz(QStringLiteral("BOSCH"), 150);
    QVERIFY(k.f.bosta());
    QVERIFY(m.stok->RecordCount() > 1);
    // Row 1 rather than 0 shows that the dialog follows the focused row, not the first one.
    m.cxGrid1->focusRow(1);
    const int stokno = qRound(m.cxGrid1->focusedValues().number(QStringLiteral("STOK_STOKNO")));
    int acilan = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* d = qobject_cast<Tstokayarinti*>(modal); d && d->stokno == stokno)
            ++acilan;
        modal->close();
    });
    QTest::keyClick(m.cxGrid1->view(), Qt::Key_Return);
    QTRY_COMPARE(acilan, 1);
    QVERIFY(k.f.bosta());
}

void TestKlavye::shortcutsMoveTheFocusAndFetchAgain()
{
    Klavye k;
    QVERIFY(k.araedit);
    const MainWindowParts m(k.f.w());
    k.yaz(QStringLiteral("VALEO"), 150);
    QVERIFY(k.f.bosta());

    // Both shortcuts must move focus from the grid to the search box and select its text.
    for (const QKeySequence& tus :
         {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)}) {
        m.cxGrid1->setFocus();
        QCOMPARE(QApplication::focusWidget(), m.cxGrid1->view());
        QTest::keySequence(QApplication::focusWidget(), tus);
        QCOMPARE(QApplication::focusWidget(), k.araedit);
        QCOMPARE(k.araedit->selectedText(), QStringLiteral("VALEO"));
    }
    m.cxGrid1->setFocus();
    QTest::keyClick(m.cxGrid1->view(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), k.araedit);

    // F5 on the stock list searches the box again; on the cart it fetches the cart.
    const int aramalar = k.cagri("StokAraGetir");
    QTest::keyClick(k.araedit, Qt::Key_F5);
    QVERIFY(k.f.bosta());
    QCOMPARE(k.cagri("StokAraGetir"), aramalar + 1);
    m.sPageControl1->setActiveSheet(m.sPageControl1->ssepet);
    QVERIFY(k.f.bosta());
    const int sepetler = k.cagri("SepetVer2");
    QTest::keyClick(k.araedit, Qt::Key_F5);
    QVERIFY(k.f.bosta());
    QCOMPARE(k.cagri("SepetVer2"), sepetler + 1);
    // The whole sequence shows no message at all.
    QVERIFY(k.f.presenter.entries().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestKlavye, OtoKorvelB2B)
#include "tst_klavye.moc"
