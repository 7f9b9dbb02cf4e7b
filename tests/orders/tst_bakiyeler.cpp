/*
 * Runs the order balances window end to end against the fixture's server: a test logs in as a
 * workstation, shows the tab that embeds a Tbakiyesiparisler, and compares its ClientDataSet with
 * what BakiyelerVer2 returns over a separate connection. A CallRecorder, attached to the window's
 * connection after the first fetch, captures the remote calls and their parameters. The fixture's
 * presenter answers questions in scripted order and records each message shown, and SQL on the
 * server reads back what an update left in SIPARIS_SATIR. Modal dialogs the window opens are
 * driven through duringModal.
 */
#include "BakiyelerSekmesi.h"
#include "CallRecorder.h"
#include "CartHelpers.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "HistoryHelpers.h"
#include "IkiHaneYuvarla.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "OtoKorvelB2B.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tbakiyesiparisler.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

using Entry = ScriptedPresenter::Entry;
using Shown = ScriptedPresenter::Shown;

// Answers handed to s.presenter.answer, one per question asked.
constexpr int Yes = 6;
constexpr int No = 7;

/// Shows the tab "Bakiyeler" anew; its embedded window.
Tbakiyesiparisler* showBalances(TForm1& w)
{
    // showSheet passes through the stock list first, so the tab's window is created anew; the
    // previous one is destroyed when the tab is hidden.
    showSheet(w, MainWindowParts(w).sPageControl1->sTabbakiyeler);
    return w.findChild<BakiyelerSekmesi*>()->pencere();
}

ClientDataSet& balancesOf(Tbakiyesiparisler& b)
{
    return *part<ClientDataSet>(b, "bakiyesepet");
}

DataGrid& gridOf(Tbakiyesiparisler& b)
{
    return *part<DataGrid>(b, "cxGrid2");
}

DataTable serverBalances(MainWindowFixture& s, int carino)
{
    DataTable t;
    // Runs on a connection of its own, without going through the window's data set.
    onServer(s, [&](TServerMethods1Client& p) { t = p.BakiyelerVer2(carino).Table(); });
    return t;
}

/// Focuses the first balance of a partly delivered line (its quantity and balance differ).
int focusPartlyDelivered(Tbakiyesiparisler& b)
{
    const ClientDataSet& data = balancesOf(b);
    // Any delivered quantity above zero marks a line as partly delivered; the first such row is
    // focused and returned, or -1 when there is none.
    const int delivered = data.FieldIndex("TESLIMEDILEN");
    for (int row = 0; row < data.RecordCount(); ++row) {
        if (data.value(row, delivered).toDouble() > 0) {
            gridOf(b).focusRow(row);
            return row;
        }
    }
    return -1;
}

/// The line's ordered and delivered quantities as the server holds them.
QVariantList lineOnServer(MainWindowFixture& s, int sirano)
{
    // Columns in this order: the tests read [0] MIKTAR, [1] TESLIMEDILEN, [2] BIRIMFIYAT and [3]
    // IND1.
    const QList<QVariantList> rows = s.server.sql(
        "SELECT MIKTAR, TESLIMEDILEN, BIRIMFIYAT, IND1 FROM SIPARIS_SATIR WHERE SIRANO = ?",
        {sirano});
    // QList::value gives an empty list when the line is not found.
    return rows.value(0);
}

/// The calls of the balances and their updates, without the footers of focused lines.
QStringList balanceCalls(const CallRecorder& calls)
{
    // Keeps BakiyeDuzenle, BakiyeDegistir, BakiyeFiyatDegistir and BakiyelerVer2, and drops
    // SiparisAytintisiDip.
    return calls.methods().filter(QRegularExpression("^Bakiye"));
}

Entry question(const QString& text, int defaultButton)
{
    return {Shown::Dialog, text, 3, 0b11, defaultButton};
}

Entry information(const QString& text)
{
    return {Shown::Dialog, text, 2, 1 << 2, 2};
}

bool sameEntry(const Entry& a, const Entry& b)
{
    // Only these five fields are compared.
    return a.shown == b.shown && a.text == b.text && a.kind == b.kind && a.buttons == b.buttons &&
           a.defaultButton == b.defaultButton;
}

/// The keys of the focused balance line and what a delete or change sends.
struct Keys
{
    int stokno;
    int sirano;
    int stokharNo;
    double miktar;
    double kalan;
    QString barkod;
};

Keys keysOf(Tbakiyesiparisler& b, int row)
{
    // Read through the grid's row values, at the row index the test focused.
    const RowValues v = gridOf(b).rowValues(row);
    return {v.value("STOK_STOKNO").toInt(),
            v.value("SIRANO").toInt(),
            v.value("STOKHAR_NO").toInt(),
            v.number("MIKTAR"),
            v.number("KALAN"),
            v.text("BARKOD")};
}

/// The parameters after the session record: stokno, sepetsirano, siparissirano, Adet,
/// Bakiye, barkod (and for a price fiyat, ind).
void compareSent(const WireCodec::Call& call, const Keys& k, double adet, double bakiye)
{
    // params[0] is the session record and is not compared.
    QCOMPARE(call.params[1].toInt32(), k.stokno);
    QCOMPARE(call.params[2].toInt32(), k.sirano);
    QCOMPARE(call.params[3].toInt32(), k.stokharNo);
    QCOMPARE(call.params[4].toDouble(), adet);
    QCOMPARE(call.params[5].toDouble(), bakiye);
    QCOMPARE(call.params[6].toString(), k.barkod);
}

} // namespace

/// The order balances: embedded in the tab "Bakiyeler", their updates with what they send
/// and what the server then holds, the columns by user type, the footer and the totals.
class TestBakiyeler : public QObject
{
    Q_OBJECT

private slots:
    void tabFetchesAgainWhenShownAgain();
    void deleteSendsQuantityAndBalance();
    void deleteAnsweredNoSendsNothing();
    void changeSendsTheNewBalanceTwice();
    void changeCancelledSendsNothing();
    void priceChangeOfTheSalesManager();
    void columnsByUserType_data();
    void columnsByUserType();
    void footerFollowsTheFocusedLine();
    void totalsTakeTheLinesTax();
    void salesmanDeskOpensAnAccountsBalances();
    void serverErrorsAreShown_data();
    void serverErrorsAreShown();
};

void TestBakiyeler::tabFetchesAgainWhenShownAgain()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // A QPointer turns null once the window is deleted, which the check after leaving the tab
    // relies on.
    QPointer<Tbakiyesiparisler> first = showBalances(w);
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), MainWindowParts(w).sPageControl1->sTabbakiyeler);
    QVERIFY(first->isVisible());
    QVERIFY(!part<QPushButton>(*first, "Button1")->isVisible()); // nothing to close
    const DataTable before = serverBalances(s, 1200);
    QCOMPARE(intsOf(balancesOf(*first).Data(), "SIRANO"), intsOf(before, "SIRANO"));

    // Delivered meanwhile: the balance is gone on the server.
    const int gone = intsOf(before, "SIRANO").front();
    // Makes the first line fully delivered, so the next fetch no longer lists it.
    s.server.sql("UPDATE SIPARIS_SATIR SET TESLIMEDILEN = MIKTAR WHERE SIRANO = ?", {gone});
    MainWindowParts(w).sPageControl1->setActiveSheet(MainWindowParts(w).sPageControl1->ssepet);
    QVERIFY(!first); // hiding the tab destroys its window
    Tbakiyesiparisler* again = showBalances(w);
    // One row fewer shows the window fetched again instead of keeping its old data.
    QCOMPARE(balancesOf(*again).RecordCount(), before.rowCount() - 1);
    QVERIFY(!intsOf(balancesOf(*again).Data(), "SIRANO").contains(gone));
}

void TestBakiyeler::deleteSendsQuantityAndBalance()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    Tbakiyesiparisler* b = showBalances(w);
    const int rows = balancesOf(*b).RecordCount();
    const int row = focusPartlyDelivered(*b);
    QVERIFY(row >= 0);
    const Keys k = keysOf(*b, row);
    QVERIFY(k.miktar != k.kalan);
    // Created after the tab's first fetch, so only calls from the delete on are recorded.
    CallRecorder calls(w.bagc, s.server.port());

    s.presenter.answer({Yes});
    // The presenter answers the confirmation with Yes before any call is sent.
    part<QAction>(*b, "B1")->trigger();
    QVERIFY(sameEntry(s.presenter.entries().value(0),
                      question("Sipariş Bakiyesini Silmek İstiyor musunuz ?", 1)));
    QCOMPARE(s.presenter.entries().size(), 1); // no message after a delete
    const QList<WireCodec::Call> sent = calls.calls("BakiyeDuzenle");
    QCOMPARE(sent.size(), 1);
    // The delete sends the line's ordered quantity as Adet and its remaining balance as Bakiye.
    compareSent(sent[0], k, k.miktar, k.kalan);
    // The server has nothing more to deliver, and the list is fetched again.
    const QVariantList line = lineOnServer(s, k.sirano);
    // Delivered now equals ordered, so MIKTAR - TESLIMEDILEN is 0.
    QCOMPARE(line[0].toDouble(), line[1].toDouble());
    QCOMPARE(balanceCalls(calls), QStringList({"BakiyeDuzenle", "BakiyelerVer2"}));
    QCOMPARE(balancesOf(*b).RecordCount(), rows - 1);
}

void TestBakiyeler::deleteAnsweredNoSendsNothing()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    Tbakiyesiparisler* b = showBalances(w);
    const int rows = balancesOf(*b).RecordCount();
    gridOf(*b).focusRow(0);
    CallRecorder calls(w.bagc, s.server.port());
    // No to the confirmation: neither an update nor a refetch may follow.
    s.presenter.answer({No});
    part<QAction>(*b, "B1")->trigger();
    QCOMPARE(balanceCalls(calls), QStringList());
    QCOMPARE(balancesOf(*b).RecordCount(), rows);
}

void TestBakiyeler::changeSendsTheNewBalanceTwice()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    Tbakiyesiparisler* b = showBalances(w);
    const int row = focusPartlyDelivered(*b);
    QVERIFY(row >= 0);
    const Keys k = keysOf(*b, row);
    CallRecorder calls(w.bagc, s.server.port());

    s.presenter.answer({Yes});
    QString eskiBakiye;
    const int opened = duringModal([&] { part<QAction>(*b, "B2")->trigger(); },
                                   [&](QWidget& d) {
                                       eskiBakiye = part<QLabel>(d, "eskibakiye")->text();
                                       auto* adet = part<QSpinBox>(d, "adet");
                                       adet->setFocus();
                                       // Ctrl+A selects the old quantity, so typing 3 replaces it
                                       // rather than appending.
                                       QTest::keyClick(adet, Qt::Key_A, Qt::ControlModifier);
                                       QTest::keyClicks(adet, "3");
                                       part<QPushButton>(d, "Button1")->click();
                                   });
    QCOMPARE(opened, 1);
    // The old balance shown is the line's KALAN before the change.
    QCOMPARE(eskiBakiye, QLocale().toString(k.kalan, 'g', 15));
    const QList<WireCodec::Call> sent = calls.calls("BakiyeDegistir");
    QCOMPARE(sent.size(), 1);
    // The new balance 3 goes both as Adet and as Bakiye.
    compareSent(sent[0], k, 3, 3);
    const QVariantList line = lineOnServer(s, k.sirano);
    // After the change the server holds 3 left to deliver: MIKTAR less TESLIMEDILEN is 3.
    QCOMPARE(line[0].toDouble() - line[1].toDouble(), 3.0);
    // The list is fetched again, so the line is looked up by SIRANO rather than by its old row.
    const int reloaded = intsOf(balancesOf(*b).Data(), "SIRANO").indexOf(k.sirano);
    QCOMPARE(gridOf(*b).rowValues(reloaded).number("KALAN"), 3.0);
    // Two entries: the confirmation with default button 0, then a notice.
    QCOMPARE(s.presenter.entries().size(), 2);
    QVERIFY(sameEntry(s.presenter.entries()[0],
                      question("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", 0)));
    QVERIFY(sameEntry(s.presenter.entries()[1], information("Bakiye Değiştirildi !")));
}

void TestBakiyeler::changeCancelledSendsNothing()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    Tbakiyesiparisler* b = showBalances(w);
    gridOf(*b).focusRow(0);
    CallRecorder calls(w.bagc, s.server.port());
    // "No" to the question: no dialog; "Vazgeç" in the dialog: nothing sent.
    s.presenter.answer({No, Yes});
    const int opened = duringModal(
        [&] {
            part<QAction>(*b, "B2")->trigger();
            part<QAction>(*b, "B2")->trigger();
        },
        [&](QWidget& d) { part<QPushButton>(d, "Button2")->click(); });
    // Only the second trigger opened a modal.
    QCOMPARE(opened, 1);
    QCOMPARE(balanceCalls(calls), QStringList());
    QCOMPARE(s.presenter.entries().size(), 2); // the two questions, no message
}

void TestBakiyeler::priceChangeOfTheSalesManager()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-YONETICI"), qPrintable(s.error()));
    // cariSec picks account 1200 before the tab is shown.
    s.cariSec(1200);
    TForm1& w = s.w();
    Tbakiyesiparisler* b = showBalances(w);
    QVERIFY(part<QAction>(*b, "F1")->isVisible());
    gridOf(*b).focusRow(1);
    const Keys k = keysOf(*b, 1);
    // The line's own tax rate, needed for the expected preview.
    const double kdv = gridOf(*b).rowValues(1).number("KDV");
    CallRecorder calls(w.bagc, s.server.port());

    QString preview;
    duringModal([&] { part<QAction>(*b, "F1")->trigger(); },
                [&](QWidget& d) {
                    // setValue rather than typing: only the resulting preview and what is sent are
                    // checked.
                    part<QDoubleSpinBox>(d, "_fiyat")->setValue(80);
                    part<QDoubleSpinBox>(d, "_iskonto")->setValue(12.5);
                    preview = part<QLabel>(d, "LABELKDV")->text();
                    part<QPushButton>(d, "Button1")->click();
                });
    // 80 less 12.5 % is 70, with the line's own VAT.
    QCOMPARE(preview, amount(70 * (1 + kdv / 100)));
    const QList<WireCodec::Call> sent = calls.calls("BakiyeFiyatDegistir");
    QCOMPARE(sent.size(), 1);
    // The price change is checked with stokno 0 and with the line's ordered quantity as both Adet
    // and Bakiye.
    compareSent(sent[0], Keys{0, k.sirano, k.stokharNo, 0, 0, k.barkod}, k.miktar, k.miktar);
    // params[7] is the price and params[8] the discount rate.
    QCOMPARE(sent[0].params[7].toDouble(), 80.0);
    QCOMPARE(sent[0].params[8].toDouble(), 12.5);
    const QVariantList line = lineOnServer(s, k.sirano);
    // BIRIMFIYAT and IND1 on the server now hold the new price and rate.
    QCOMPARE(line[2].toDouble(), 80.0);
    QCOMPARE(line[3].toDouble(), 12.5);
    QVERIFY(sameEntry(s.presenter.entries().value(0), information("Fiyat Değiştirildi !")));
}

void TestBakiyeler::columnsByUserType_data()
{
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("priceChange");

    // Each row gives the workstation, the columns that must be visible, the columns that must be
    // hidden, and whether F1 is visible.
    QTest::newRow("dealer") << "DEMO-BAYI" << QStringList{}
                            << QStringList{"DURUM", "ILKFIYAT", "ELDEKI", "ALINANSIPARIS",
                                           "VERILENSIPARIS"}
                            << false;
    QTest::newRow("dealer with the reduced view")
        << "DEMO-USTA" << QStringList{"DURUM"}
        << QStringList{"ILKFIYAT", "ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS"} << false;
    QTest::newRow("salesman") << "DEMO-SATICI"
                              << QStringList{"DURUM", "ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS"}
                              << QStringList{"ILKFIYAT"} << false;
    QTest::newRow("sales manager")
        << "DEMO-YONETICI"
        << QStringList{"DURUM", "ILKFIYAT", "ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS"}
        << QStringList{} << true;
}

void TestBakiyeler::columnsByUserType()
{
    QFETCH(QString, workstation);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(bool, priceChange);

    MainWindowFixture s;
    QVERIFY2(s.login(workstation), qPrintable(s.error()));
    // A session whose CARINO is 0 picks 1200, so the list has lines to check.
    if (s.w().sbilgi.CARINO() == 0)
        s.cariSec(1200);
    Tbakiyesiparisler* b = showBalances(s.w());
    QVERIFY(balancesOf(*b).RecordCount() > 0);
    for (const QString& key : shown)
        QVERIFY2(gridOf(*b).isColumnVisible(key), qPrintable(key));
    for (const QString& key : hidden)
        QVERIFY2(!gridOf(*b).isColumnVisible(key), qPrintable(key));
    QCOMPARE(part<QAction>(*b, "F1")->isVisible(), priceChange);
}

void TestBakiyeler::footerFollowsTheFocusedLine()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    Tbakiyesiparisler* b = showBalances(s.w());
    const ClientDataSet& data = balancesOf(*b);
    const QList<int> orders = intsOf(data.Data(), "IDNO");
    // The first row index holding the last row's IDNO, an order other than row 0's, as the check
    // below requires.
    const int other = orders.indexOf(orders.back());
    QVERIFY(orders.front() != orders.back());
    // Focusing the other order first and then row 0 makes each focus a change of order.
    for (const int row : {other, 0}) {
        gridOf(*b).focusRow(row);
        TSiparisDipAyrinti dip;
        onServer(s, [&](TServerMethods1Client& p) {
            // The expected footer is fetched from the server for the focused row's IDNO.
            dip.Kopyala(*p.SiparisAytintisiDip(0, orders[row]));
        });
        // QTRY_COMPARE retries until the label matches or its timeout passes, since the footer may
        // arrive after the focus.
        QTRY_COMPARE(part<QLabel>(*b, "_sipdurun")->text(), dip.Durumu());
        QTRY_COMPARE(part<QLabel>(*b, "_kargo")->text(), dip.Kargo());
        QTRY_COMPARE(part<QLabel>(*b, "_teslimcinsi")->text(), dip.TeslimCinsi());
    }
}

void TestBakiyeler::totalsTakeTheLinesTax()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    Tbakiyesiparisler* b = showBalances(s.w());
    double tax = 0;
    double net = 0;
    const DataTable balances = serverBalances(s, 1200);
    for (const double v : numbersOf(balances, "VERGITUTARI"))
        tax = IkiHaneYuvarla(tax + v);
    for (const double v : numbersOf(balances, "NETTUTAR"))
        net = IkiHaneYuvarla(net + v);
    QCOMPARE(part<QLabel>(*b, "vergil")->text(), amount(tax));
    QCOMPARE(part<QLabel>(*b, "nettutarl")->text(), amount(net));
    // The grand total rounds net plus tax once more.
    QCOMPARE(part<QLabel>(*b, "geneltoplaml")->text(), amount(IkiHaneYuvarla(net + tax)));
}

void TestBakiyeler::salesmanDeskOpensAnAccountsBalances()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-YONETICI"), qPrintable(s.error()));
    TForm1& w = s.w();
    s.cariSec(1200);
    // Account 1201, not the session's 1200, so the dialog's rows must come from the account passed
    // in.
    const int expected = serverBalances(s, 1201).rowCount();
    int rows = -1;
    bool maximised = false;
    QStringList visible;
    duringModal(
        [&] { Tbakiyesiparisler::CariBakiyeleri(&w, w.bagc, w.sbilgi, 1201); },
        [&](QWidget& d) {
            rows = part<ClientDataSet>(d, "bakiyesepet")->RecordCount();
            maximised = d.isMaximized();
            for (const char* key : {"ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "ILKFIYAT"})
                if (part<DataGrid>(d, "cxGrid2")->isColumnVisible(key))
                    visible << key;
        });
    QCOMPARE(rows, expected);
    QVERIFY(maximised);
    QCOMPARE(visible, QStringList({"ELDEKI", "ALINANSIPARIS", "VERILENSIPARIS", "ILKFIYAT"}));
    QCOMPARE(w.sbilgi.CARINO(), 1200); // the session itself stays with its account
}

void TestBakiyeler::serverErrorsAreShown_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("listed");
    // listed tells whether the list is still filled when that method fails.
    QTest::newRow("the list") << "BakiyelerVer2" << false;
    QTest::newRow("the footer") << "SiparisAytintisiDip" << true;
}

void TestBakiyeler::serverErrorsAreShown()
{
    QFETCH(QString, method);
    QFETCH(bool, listed);

    // The fixture's server is started with a fault that makes this method fail with the given
    // message.
    MainWindowFixture s({"--fault", "error:" + method + ":sunucu meşgul"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // As a click on the tab would: the program's display of errors takes what escapes.
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    QTimer::singleShot(0, &w, [&] { tabs.setActiveSheet(tabs.sTabbakiyeler); });
    // Waits until exactly one error has reached the presenter.
    QTRY_COMPARE(s.presenter.count(Shown::Error), 1);
    QVERIFY(s.presenter.texts().front().contains("sunucu meşgul"));
    Tbakiyesiparisler* b = w.findChild<BakiyelerSekmesi*>()->pencere();
    // The window is shown even though one of its calls failed.
    QVERIFY(b && b->isVisible());
    QCOMPARE(balancesOf(*b).RecordCount() > 0, listed);
    // After a short wait there is still one entry: the failure is shown once, with no message
    // after it.
    QTest::qWait(50);
    QCOMPARE(s.presenter.entries().size(), 1);
}

WEBENGINE_TEST_MAIN_WITH(TestBakiyeler, OtoKorvelB2B)
#include "tst_bakiyeler.moc"
