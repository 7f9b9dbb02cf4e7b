/*
 * Tests the salesman's customer selection dialog (Tseccari) against a logged-in main window and a
 * real server. A Desk logs in through MainWindowFixture, then builds the dialog over the window's
 * connection and session, and its helpers reach the dialog's named parts. Tests create a
 * CallRecorder just before the steps whose wire calls they inspect, then check the calls'
 * parameters. Expected counts and values come from SQL run on the same server. Modal dialogs (date
 * choice, balances, the selection itself) are driven by withModal with a callback that acts while
 * the dialog is open.
 */
#include "CallRecorder.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DayNumber.h"
#include "DisplayFormat.h"
#include "DocumentsFolder.h"
#include "JsonRecordReader.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "Parts.h"
#include "TForm1.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"
#include "Tbakiyesiparisler.h"
#include "Tseccari.h"
#include "Ttarihsec.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace remote;
using namespace ui;

namespace {

/// MEHMET's salesman number in the demo data, and accounts of his.
constexpr int Mehmet = 1;
// An account of his that the tests expect to have cart lines on the server;
// switchingDealerInTheMainWindow requires a non-empty cart after choosing it.
constexpr int HisAccountWithCart = 1210;
// An account of his with a positive balance (accountPanel checks it) that the report tests focus.
constexpr int HisFirstAccount = 1200;

// Reads the named field of every row as an int, in row order; an empty data set gives an empty
// list, and a value that is not a number gives 0 by QVariant::toInt.
QList<int> columnOf(const ClientDataSet& data, const QString& field)
{
    QList<int> values;
    for (int row = 0; row < data.RecordCount(); ++row)
        values << data.value(row, data.FieldIndex(field)).toInt();
    return values;
}

/// Focuses the selection's row of account `carino`; false when it is not listed.
bool focusAccount(const Tseccari& d, int carino)
{
    // indexOf gives the first row when the account is listed twice and -1 when it is absent.
    const int row =
        columnOf(*part<ClientDataSet>(d, "CARILER"), QStringLiteral("CARINO")).indexOf(carino);
    if (row >= 0)
        part<DataGrid>(d, "cxGrid1")->focusRow(row);
    return row >= 0;
}

/// The customer selection over a salesman's logged-in main window, shown but not modal.
struct Desk
{
    // Owns the login and the server connection; open must log in through it before the dialog can
    // be built.
    MainWindowFixture s;
    // Empty until open succeeds. Declared after s, so it is destroyed first, while the main window
    // it hangs from still exists.
    std::unique_ptr<Tseccari> d;

    // Fails without building the dialog when the login fails, and callers then print s.error().
    // Otherwise the result is whether the shown dialog got exposed.
    bool open(const QString& workstation = QStringLiteral("DEMO-SATICI"))
    {
        if (!s.login(workstation))
            return false;
        // The dialog gets the main window as its parent, along with the window's connection (bagc)
        // and its session record (sbilgi).
        d = std::make_unique<Tseccari>(&s.w(), s.w().bagc, s.w().sbilgi);
        d->show();
        return QTest::qWaitForWindowExposed(d.get());
    }
    ClientDataSet& cariler() const { return *part<ClientDataSet>(*d, "CARILER"); }
    DataGrid& grid() const { return *part<DataGrid>(*d, "cxGrid1"); }
    QToolButton* button(const QString& name) const { return part<QToolButton>(*d, name); }
    QLineEdit* edit() const { return part<QLineEdit>(*d, "NEdit1"); }
    QString label(const char* name) const { return part<QLabel>(*d, name)->text(); }
    QAction* item(const char* name) const
    {
        // Menu actions are looked up inside the popup menu PopupMenu1, not on the dialog itself.
        return part<QAction>(*part<QMenu>(*d, "PopupMenu1"), name);
    }
    QList<int> column(const QString& field) const { return columnOf(cariler(), field); }
    bool focus(int carino) const { return focusAccount(*d, carino); }
    int scalar(const QString& sql, const QVariantList& binds = {}) const
    {
        // First column of the first row, as an int. Where the demo data must supply rows, callers
        // check that the count is positive before relying on it.
        return s.server.sql(sql, binds).value(0).value(0).toInt();
    }
};

/// The session record a recorded call carried as its parameter `index`.
std::unique_ptr<TSonucBilgisi> sentSession(const WireCodec::Call& call, int index)
{
    // Parses the JSON record of the recorded parameter back into a session object, so tests can
    // compare the fields the client actually sent.
    return JsonRecordReader::read<TSonucBilgisi>(call.params[index].recordJson());
}

/// Answers the date dialog with `first` (and `second`) and "Seç"; false: closes it.
std::function<void(Ttarihsec&)> dates(bool choose, QDate first = {}, QDate second = {})
{
    // Captures by value because the lambda runs later, inside withModal. An invalid date leaves
    // its picker as the dialog set it. For example, dates(true, from, to) sets both pickers and
    // then clicks Button1.
    return [=](Ttarihsec& t) {
        if (!choose)
            return;
        if (first.isValid())
            part<QDateEdit>(t, "DateTimePicker1")->setDate(first);
        if (second.isValid())
            part<QDateEdit>(t, "DateTimePicker2")->setDate(second);
        QTest::mouseClick(part<QPushButton>(t, "Button1"), Qt::LeftButton);
    };
}

} // namespace

/// The salesman's customer selection against a real server: the search, the order-state
/// buttons and their lists, the account panel, choosing an account (in place in the session,
/// and what the main window does after it), the balances and the three report documents.
class TestSeccari : public QObject
{
    Q_OBJECT

private slots:
    // Formatted numbers and labels are compared with Turkish separators, so the default locale
    // must be set before any window is built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void aramaMetniDuzelt_data();
    void aramaMetniDuzelt();
    void searchSendsTheMendedText();
    void stateButtons_data();
    void stateButtons();
    void emptyStates();
    void accountPanel();
    void rowWithoutAccountIsIgnored_data();
    void rowWithoutAccountIsIgnored();
    void switchingDealerInTheMainWindow();
    void closingWithoutChoice_data();
    void closingWithoutChoice();
    void raporYolu_data();
    void raporYolu();
    void reports_data();
    void reports();
    void balancesOfTheFocusedAccount();
};

// Each row maps typed text to the mended text. Every dotless ı becomes i, blanks around the text
// are trimmed while inner runs stay, the other i forms pass unchanged, and text made only of
// blanks becomes empty.
void TestSeccari::aramaMetniDuzelt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::newRow("dotless i anywhere") << "ıSIK KILIÇ ı"
                                        << "iSIK KILIÇ i";
    QTest::newRow("blanks around go, inside stay") << "  ÇAKIR  OTO \t"
                                                   << "ÇAKIR  OTO";
    QTest::newRow("other i forms stay") << "I İ i"
                                        << "I İ i";
    QTest::newRow("only blanks") << "   "
                                 << "";
}

void TestSeccari::aramaMetniDuzelt()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    // The static mender is checked directly, with no window or server.
    QCOMPARE(Tseccari::AramaMetniDuzelt(typed), sent);
}

void TestSeccari::searchSendsTheMendedText()
{
    Desk k;
    QVERIFY2(k.open(), qPrintable(k.s.error()));
    // Created after the dialog opens, because the test expects exactly one CariAra, the one caused
    // by the Return press below.
    CallRecorder calls(k.s.w().bagc, k.s.server.port());
    // Pasted text becomes capitals (a dotless i becomes I); the blanks around are not sent.
    k.edit()->setText(QStringLiteral("  korkmaz "));
    QTest::keyClick(k.edit(), Qt::Key_Return);

    const QList<WireCodec::Call> sent = calls.calls(QStringLiteral("CariAra"));
    QCOMPARE(sent.size(), 1);
    // Parameter 1 of CariAra is the search text, upper-cased and trimmed; parameter 0 is the
    // session record, whose Sirano must match the window's.
    QCOMPARE(sent[0].params[1].toString(), QStringLiteral("KORKMAZ"));
    QCOMPARE(sentSession(sent[0], 0)->Sirano(), k.s.w().sbilgi.Sirano());
    // The salesman's own KORKMAZ accounts, the first focused and shown in the panel.
    const int his = k.scalar("SELECT COUNT(*) FROM CARI WHERE SATICINO = ? AND CARIADI LIKE ?",
                             {Mehmet, QStringLiteral("KORKMAZ%")});
    QVERIFY(his > 0);
    QCOMPARE(k.cariler().RecordCount(), his);
    QCOMPARE(k.grid().focusedRow(), 0);
    QVERIFY(part<QGroupBox>(*k.d, "GroupBox1")->isVisible());
    // The box keeps its surrounding blanks after upper-casing, while only the trimmed text went
    // out; the whole text is selected, so the next typing replaces it.
    QCOMPARE(k.edit()->text(), QStringLiteral("  KORKMAZ "));
    QCOMPARE(k.edit()->selectedText(), k.edit()->text());

    // The button for all accounts empties the box first.
    QTest::mouseClick(k.button("sBitBtn2"), Qt::LeftButton);
    // The second recorded CariAra comes from the all-accounts button, and its empty text lists
    // every account of the salesman.
    QCOMPARE(calls.calls(QStringLiteral("CariAra")).value(1).params[1].toString(), QString());
    QCOMPARE(k.cariler().RecordCount(),
             k.scalar("SELECT COUNT(*) FROM CARI WHERE SATICINO = ?", {Mehmet}));
    // The CARIKOD column's footer shows the number of listed rows.
    QCOMPARE(k.grid().footerText(QStringLiteral("CARIKOD")),
             QString::number(k.cariler().RecordCount()));
}

// Each row gives the button's object name, its tooltip, the number sent as CariSepetVer's second
// parameter, the column that must be positive in each listed row, and the order state. For
// example, "received" sends 2 and lists accounts that have SIPARIS rows with DURUM = 1.
void TestSeccari::stateButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("countColumn");
    QTest::addColumn<int>("orderState"); // 0: the cart

    QTest::newRow("cart") << "sepettus"
                          << "Sipariş sepetinde \r\nstok olan carileri listeler." << 1 << "SEPET"
                          << 0;
    QTest::newRow("received") << "alinditus"
                              << "Yeni Alınan \r\nSiparişleri Listeler" << 2 << "ALINDI" << 1;
    QTest::newRow("approved") << "onaylanditus"
                              << "Onaylanan Siparişler" << 3 << "ONAYLANDI" << 2;
    QTest::newRow("seen") << "goruldutus"
                          << "Görülen Siparişler" << 4 << "GORULDU" << 3;
    QTest::newRow("partly prepared")
        << "parcalihazirlandi"
        << "Eksik Hazırlanan siparişler" << 5 << "PARCALIHAZIRLANDI" << 4;
    QTest::newRow("prepared") << "hazirlanditus"
                              << "Hazırlanan Siparişler" << 6 << "HAZIRLANDI" << 5;
    QTest::newRow("shipped") << "sevktus"
                             << "Sevk Edilen Siparişler" << 7 << "SEVKEDILDI" << 6;
}

void TestSeccari::stateButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(int, n);
    QFETCH(QString, countColumn);
    QFETCH(int, orderState);

    Desk k;
    QVERIFY2(k.open(), qPrintable(k.s.error()));
    // Called directly so that the counters and hints the test reads are filled before it reads
    // them.
    k.d->SepetSayisiYaz();
    k.d->TusSonuclari();
    QCOMPARE(k.button(button)->toolTip(), hint);

    // The counter: carts count accounts, states count orders; the list has the accounts.
    const QString from =
        orderState == 0
            ? QStringLiteral("FROM SEPET x JOIN CARI c ON c.CARINO = x.CARINO WHERE ")
            : QStringLiteral("FROM SIPARIS x JOIN CARI c ON c.CARINO = x.CARINO WHERE x.DURUM = "
                             "%1 AND ")
                  .arg(orderState);
    const int accounts = k.scalar(QStringLiteral("SELECT COUNT(DISTINCT x.CARINO) ") + from +
                                      QStringLiteral("c.SATICINO = ?"),
                                  {Mehmet});
    // For the cart the number on the button equals the account count. Otherwise COUNT(*) counts
    // orders, so an account with two received orders adds 2 to the button but only one row to the
    // list.
    const int counted = orderState == 0 ? accounts
                                        : k.scalar(QStringLiteral("SELECT COUNT(*) ") + from +
                                                       QStringLiteral("c.SATICINO = ?"),
                                                   {Mehmet});
    QVERIFY(counted > 0); // the demo data has a number on every button
    QCOMPARE(k.button(button)->text(), QString::number(counted));

    CallRecorder calls(k.s.w().bagc, k.s.server.port());
    QTest::mouseClick(k.button(button), Qt::LeftButton);
    // The clicked button's number n travels as parameter 1 of the list call.
    QCOMPARE(calls.calls(QStringLiteral("CariSepetVer")).value(0).params[1].toInt32(), n);
    QCOMPARE(k.cariler().RecordCount(), accounts);
    // Each listed account has a positive count in the column for that state.
    for (int waiting : k.column(countColumn))
        QVERIFY(waiting > 0);
    QCOMPARE(k.grid().focusedRow(), 0);
}

void TestSeccari::emptyStates()
{
    Desk k;
    QVERIFY2(k.open(), qPrintable(k.s.error()));
    // Empties every cart and every order in state 3, so both the cart button and the seen button
    // have nothing to show.
    k.s.server.sql(QStringLiteral("DELETE FROM SEPET"));
    k.s.server.sql(QStringLiteral("DELETE FROM SIPARIS WHERE DURUM = 3"));
    k.d->SepetSayisiYaz();
    k.d->TusSonuclari();

    // No cart anywhere: the cart button shows no number; the other states show 0.
    QCOMPARE(k.button("sepettus")->text(), QString());
    QCOMPARE(k.button("goruldutus")->text(), QStringLiteral("0"));
    // Received orders remain, so a non-empty list and a visible panel can be set up before the
    // empty states are clicked.
    QVERIFY(k.button("alinditus")->text().toInt() > 0);

    QTest::mouseClick(k.button("alinditus"), Qt::LeftButton);
    QVERIFY(k.cariler().RecordCount() > 0);
    QVERIFY(part<QGroupBox>(*k.d, "GroupBox1")->isVisible());
    // A state with nothing in it still lists: nothing, and the panel goes.
    for (const char* empty : {"goruldutus", "sepettus"}) {
        QTest::mouseClick(k.button(empty), Qt::LeftButton);
        QCOMPARE(k.cariler().RecordCount(), 0);
        QVERIFY(part<QGroupBox>(*k.d, "GroupBox1")->isHidden());
    }
}

void TestSeccari::accountPanel()
{
    Desk k;
    QVERIFY2(k.open(), qPrintable(k.s.error()));
    // Sets a known second phone and a NULL fax, so the panel's phone label and its empty fax label
    // can be compared exactly.
    k.s.server.sql(
        QStringLiteral("UPDATE CARI SET TEL2 = '0212 999', FAX2 = NULL WHERE CARINO = ?"),
        {HisFirstAccount});
    // Lists all his accounts, so the account can be focused by its number.
    k.d->sBitBtn2Click();
    QVERIFY(k.focus(HisFirstAccount));

    const QVariantList c =
        k.s.server
            .sql(QStringLiteral("SELECT CARIKOD, CARIADI, ILCE, IL, VERGIDAIRESI, VERGINO, VADE, "
                                "IND1 FROM CARI WHERE CARINO = ?"),
                 {HisFirstAccount})
            .value(0);
    // The balance is debit minus credit over his movements; it is positive here, which is the case
    // the " (B)" suffix below marks.
    const double balance =
        k.s.server
            .sql(QStringLiteral("SELECT SUM(BORC - ALACAK) FROM CARIHAREKET WHERE CARINO = ?"),
                 {HisFirstAccount})
            .value(0)
            .value(0)
            .toDouble();
    QVERIFY(balance > 0);
    QCOMPARE(k.label("carikod"), c[0].toString());
    QCOMPARE(k.label("cariadi"), c[1].toString());
    // District and province share one label joined by a slash, and so do tax office and tax
    // number.
    QCOMPARE(k.label("ilce"), c[2].toString() + "/" + c[3].toString());
    QCOMPARE(k.label("vergi"), c[4].toString() + "/" + c[5].toString());
    QCOMPARE(k.label("vade"), c[6].toString());
    // The discount is shown through QString::number of a double, so 10.0 shows as "10".
    QCOMPARE(k.label("indirim"), QString::number(c[7].toDouble()));
    QCOMPARE(k.label("telefon2"), QStringLiteral("0212 999"));
    QCOMPARE(k.label("fax2"), QString());
    QCOMPARE(k.label("bakiye"),
             DisplayFormat::format(QStringLiteral("#,###,##0.00"), balance) + " (B)");
}

void TestSeccari::rowWithoutAccountIsIgnored_data()
{
    // Rows with an account number of zero or below, which the dialog must treat as no account.
    QTest::addColumn<int>("carino");
    QTest::newRow("0") << 0;
    QTest::newRow("below 0") << -5;
}

void TestSeccari::rowWithoutAccountIsIgnored()
{
    QFETCH(int, carino);
    Desk k;
    QVERIFY2(k.open(), qPrintable(k.s.error()));
    // Adds one of his rows with that account number and a unique ZZZ name, so that searching "ZZZ"
    // lists only this row.
    k.s.server.sql(QStringLiteral("INSERT INTO CARI (CARINO, CARIKOD, CARIADI, SATICINO, IND1, "
                                  "IND2, IND3, IND4, VADE, ARAMA) VALUES (?, '999', 'ZZZ TOPLAM', "
                                  "?, 0, 0, 0, 0, 0, 'ZZZ TOPLAM')"),
                   {carino, Mehmet});
    // Snapshot of the session, to prove that no choice reaches it.
    const TSonucBilgisi before = k.s.w().sbilgi;
    QTest::keyClicks(k.edit(), "ZZZ");
    QTest::keyClick(k.edit(), Qt::Key_Return);
    QCOMPARE(k.column(QStringLiteral("CARINO")), QList<int>{carino});

    // Button1 and CariSec both meet the non-account row. The dialog must stay open and unanswered,
    // and the session must stay equal to the snapshot.
    QTest::mouseClick(part<QPushButton>(*k.d, "Button1"), Qt::LeftButton);
    k.d->CariSec(); // as a double-click does
    QVERIFY(k.d->isVisible());
    QCOMPARE(k.d->result(), int(QDialog::Rejected));
    QVERIFY(k.s.w().sbilgi == before);
    // Nor are the account's reports offered for it.
    for (const char* item : {"C1", "CariAlSatTablosuSatcl1"})
        QCOMPARE(withModal<Ttarihsec>([&] { k.item(item)->trigger(); }, dates(false)), 0);
}

void TestSeccari::switchingDealerInTheMainWindow()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-SATICI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    const TSonucBilgisi before = w.sbilgi;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A stock list found for the salesman before he chooses.
    QTest::keyClicks(m.araedit, "BALATA");
    QTest::keyClick(m.araedit, Qt::Key_Return);
    QVERIFY(s.bosta());
    QVERIFY(m.stok->RecordCount() > 0);
    m.sPageControl1->setCurrentWidget(m.sPageControl1->ssepet);
    QVERIFY(s.bosta());

    CallRecorder calls(w.bagc, s.server.port());
    QString chosenName;
    // Runs while the selection is modal. It lists all accounts, focuses the account with a cart,
    // records the name shown in the panel, and accepts with Button1.
    const auto choose = [&](Tseccari& d) {
        QVERIFY(!part<QToolButton>(d, "alinditus")->text().isEmpty());
        QTest::mouseClick(part<QToolButton>(d, "sBitBtn2"), Qt::LeftButton);
        QVERIFY(focusAccount(d, HisAccountWithCart));
        chosenName = part<QLabel>(d, "cariadi")->text();
        QTest::mouseClick(part<QPushButton>(d, "Button1"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    };
    QCOMPARE(withModal<Tseccari>(
                 [&] { QTest::mouseClick(part<QPushButton>(w, "musteritus"), Qt::LeftButton); },
                 choose),
             1);

    // The session's customer, in place; the user and his salesman as they were.
    QCOMPARE(w.sbilgi.CARINO(), HisAccountWithCart);
    QCOMPARE(w.sbilgi.carikod(), QStringLiteral("120.01.011"));
    QCOMPARE(w.sbilgi.CariAdi(), chosenName);
    // Restores the three customer fields from the snapshot and requires equality, which proves
    // that the choice changed only CARINO, carikod and CariAdi in the session.
    TSonucBilgisi rest = w.sbilgi;
    rest.SetCARINO(before.CARINO());
    rest.Setcarikod(before.carikod());
    rest.SetCariAdi(before.CariAdi());
    QVERIFY(rest == before);
    QCOMPARE(part<QLabel>(w, "cariadilbl")->text(), chosenName);
    // The salesman header is rebuilt from the unchanged salesman fields of the session.
    QCOMPARE(part<QLabel>(w, "saticilbl")->text(), before.SaticiAdi() +
                                                       " Telefonu: " + before.SaticiTelefon() +
                                                       " email: " + before.SaticiMail());

    // The cart of the new customer, the stock list empty, the search box ready.
    QCOMPARE(calls.calls(QStringLiteral("SepetVer2")).value(0).params[0].toInt32(),
             HisAccountWithCart);
    const int lines = s.sunucuSepeti().rowCount();
    QVERIFY(lines > 0);
    QCOMPARE(m.sepet->RecordCount(), lines);
    // The cart tab caption is the line count followed by "=Sepet", and it must match the server's
    // cart.
    QCOMPARE(m.sPageControl1->ssepet->caption(), QString::number(lines) + "=Sepet");
    // The stock list is emptied and made current, and the search box takes focus with its text
    // selected.
    QCOMPARE(m.stok->RecordCount(), 0);
    QCOMPARE(m.sPageControl1->sstoklistesi->caption(), QStringLiteral("0=Stok Listesi"));
    QCOMPARE(m.sPageControl1->currentWidget(), m.sPageControl1->sstoklistesi);
    QCOMPARE(w.focusWidget(), m.araedit);
    QCOMPARE(m.araedit->selectedText(), m.araedit->text());

    // Later calls work for him: the search with its prices, and the statement.
    QTest::keyClick(m.araedit, Qt::Key_Return);
    QVERIFY(s.bosta());
    QVERIFY(m.stok->RecordCount() > 0);
    QCOMPARE(sentSession(calls.calls(QStringLiteral("StokAraGetir")).value(0), 1)->CARINO(),
             HisAccountWithCart);
    // Showing the statement tab fetches the statement for the new account.
    m.sPageControl1->setCurrentWidget(m.sPageControl1->sccariekstre);
    QVERIFY(s.bosta());
    QCOMPARE(calls.calls(QStringLiteral("CariEkstreVer")).value(0).params[0].toInt32(),
             HisAccountWithCart);
}

void TestSeccari::closingWithoutChoice_data()
{
    QTest::addColumn<bool>("vazgec");
    QTest::newRow("close box returns with the account as it was") << false;
    QTest::newRow("Vazgeç ends the program at once") << true;
}

void TestSeccari::closingWithoutChoice()
{
    QFETCH(bool, vazgec);
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-SATICI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // Sets the session to a known previous customer, so the test can check that nothing changes
    // when the user leaves without choosing.
    s.cariSec(HisFirstAccount, QStringLiteral("ÖNCEKİ BAYİ"));
    QList<int> endedInside;
    // Everything here runs while the dialog is still open. The exit codes are read before the
    // dialog closes, so for Vazgeç the exit must already be requested by the click itself.
    const auto leave = [&](Tseccari& d) {
        QTest::mouseClick(part<QToolButton>(d, "sBitBtn2"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape); // closes nothing
        QVERIFY(d.isVisible());
        if (vazgec)
            QTest::mouseClick(part<QPushButton>(d, "Button2"), Qt::LeftButton);
        endedInside = s.seams.exitCodes();
        QVERIFY(d.isVisible()); // no confirmation, and the window is not closed first
    };
    QCOMPARE(withModal<Tseccari>([&] { w.musteritusClick(); }, leave), 1);

    // Exit code 0 appears only on the Vazgeç path; closing the box requests no exit.
    QCOMPARE(endedInside, vazgec ? QList<int>{0} : QList<int>{});
    QCOMPARE(w.sbilgi.CARINO(), HisFirstAccount);
    // Back in the main window: the header is written anew all the same.
    QCOMPARE(part<QLabel>(w, "cariadilbl")->text(), QStringLiteral("ÖNCEKİ BAYİ"));
    QCOMPARE(MainWindowParts(w).sPageControl1->sstoklistesi->caption(),
             QStringLiteral("0=Stok Listesi"));
}

void TestSeccari::raporYolu_data()
{
    // The file name adds the report number to the account number: report 6 for 1200 gives
    // rapor1206.pdf, and report 7 for 1200 gives rapor1207.pdf, the same file as report 6 for
    // 1201. Account 0 leaves only the report number, as in rapor6.pdf.
    QTest::addColumn<int>("raporno");
    QTest::addColumn<int>("carino");
    QTest::addColumn<QString>("file");
    QTest::newRow("summary of 1200") << 6 << 1200 << "rapor1206.pdf";
    QTest::newRow("summary of 1201") << 6 << 1201 << "rapor1207.pdf";
    QTest::newRow("table of 1200: the numbers are added") << 7 << 1200 << "rapor1207.pdf";
    QTest::newRow("terms of all accounts") << 6 << 0 << "rapor6.pdf";
}

void TestSeccari::raporYolu()
{
    QFETCH(int, raporno);
    QFETCH(int, carino);
    QFETCH(QString, file);
    DocumentsFolder documents;
    // The expected path lies in the documents folder, written with native separators.
    QCOMPARE(Tseccari::RaporYolu(raporno, carino), QDir::toNativeSeparators(documents.file(file)));
}

void TestSeccari::reports_data()
{
    // Each row gives the workstation to log in from, the menu item, whether the date dialog shows
    // a second date, and the expected report number, account, fifth parameter and file name.
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("twoDates");
    QTest::addColumn<int>("raporno");
    QTest::addColumn<int>("carino");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QString>("file");

    QTest::newRow("account summary") << "DEMO-SATICI"
                                     << "C1" << false << 6 << HisFirstAccount << "MEHMET YILMAZ"
                                     << "rapor1206.pdf";
    QTest::newRow("purchases and sales")
        << "DEMO-SATICI"
        << "CariAlSatTablosuSatcl1" << true << 7 << HisFirstAccount << "MEHMET YILMAZ"
        << "rapor1207.pdf";
    QTest::newRow("terms of the salesman's accounts")
        << "DEMO-SATICI"
        << "CariTopluAlacakVadeleri1" << false << 6 << 0 << "MEHMET"
        << "rapor6.pdf";
    QTest::newRow("terms of all accounts for the manager")
        << "DEMO-YONETICI"
        << "CariTopluAlacakVadeleri1" << false << 6 << 0 << "."
        << "rapor6.pdf";
}

void TestSeccari::reports()
{
    QFETCH(QString, workstation);
    QFETCH(QString, item);
    QFETCH(bool, twoDates);
    QFETCH(int, raporno);
    QFETCH(int, carino);
    QFETCH(QString, salesman);
    QFETCH(QString, file);

    DocumentsFolder documents;
    const QString path = documents.file(file);
    Desk k;
    QVERIFY2(k.open(workstation), qPrintable(k.s.error()));
    k.d->sBitBtn2Click();
    QVERIFY(k.focus(HisFirstAccount));
    CallRecorder calls(k.s.w().bagc, k.s.server.port());
    const QDate from(2026, 1, 5);
    const QDate to(2026, 2, 7);

    // Cancelling the dates fetches nothing.
    bool secondShown = false;
    QCOMPARE(withModal<Ttarihsec>([&] { k.item(qPrintable(item))->trigger(); },
                                  [&](Ttarihsec& t) {
                                      secondShown =
                                          part<QDateEdit>(t, "DateTimePicker2")->isVisibleTo(&t);
                                  }),
             1);
    QCOMPARE(secondShown, twoDates);
    QVERIFY(calls.calls(QStringLiteral("RaporGetir")).isEmpty());

    // Writes a stale file at the target path, so the %PDF check below proves the server's document
    // replaced it.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older report");
    old.close();
    QCOMPARE(
        withModal<Ttarihsec>([&] { k.item(qPrintable(item))->trigger(); }, dates(true, from, to)),
        1);
    const QList<WireCodec::Call> sent = calls.calls(QStringLiteral("RaporGetir"));
    QCOMPARE(sent.size(), 1);
    // Parameters 0 and 1 both carry the report number, and parameter 2 carries the session's
    // Sirano.
    QCOMPARE(sent[0].params[0].toInt32(), raporno);
    QCOMPARE(sent[0].params[1].toInt32(), raporno);
    QCOMPARE(sent[0].params[2].toInt32(), k.s.w().sbilgi.Sirano());
    QCOMPARE(sent[0].params[3].toInt32(), carino);
    QCOMPARE(sent[0].params[4].toString(), salesman);
    // Dates travel as DayNumber values. A one-date report sends its single date as both the first
    // and the last date.
    QCOMPARE(sent[0].params[5].toDouble(), DayNumber::fromDate(from));
    QCOMPARE(sent[0].params[6].toDouble(), DayNumber::fromDate(twoDates ? to : from));
    // The server's document replaces the older file and opens.
    QFile report(path);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().startsWith("%PDF"));
    // Exactly one open request is made, and it points at the report's native path.
    QCOMPARE(k.s.seams.opened().size(), 1);
    QCOMPARE(k.s.seams.opened()[0].target, QDir::toNativeSeparators(path));
}

void TestSeccari::balancesOfTheFocusedAccount()
{
    Desk k;
    // Logs in from the manager workstation, whose balances window must offer the price action F1.
    QVERIFY2(k.open(QStringLiteral("DEMO-YONETICI")), qPrintable(k.s.error()));
    k.d->sBitBtn2Click();
    QVERIFY(k.focus(HisAccountWithCart));
    const TSonucBilgisi before = k.s.w().sbilgi;
    int balances = 0;
    QCOMPARE(withModal<Tbakiyesiparisler>(
                 [&] { k.item("B1")->trigger(); },
                 [&](Tbakiyesiparisler& b) {
                     // The balances window receives the focused account, not the session's
                     // customer.
                     QCOMPARE(b.bilgi.CARINO(), HisAccountWithCart);
                     QVERIFY(b.isMaximized());
                     balances = part<ClientDataSet>(b, "bakiyesepet")->RecordCount();
                     // The sales manager may change prices.
                     QVERIFY(part<QAction>(b, "F1")->isVisible());
                 }),
             1);
    QVERIFY(balances > 0);
    // Viewing balances leaves the main window's session untouched.
    QVERIFY(k.s.w().sbilgi == before);
}

WEBENGINE_TEST_MAIN(TestSeccari)
#include "tst_seccari.moc"
