/*
 * Tests for sending the cart as an order and for the TONAYSIP confirmation dialog. End-to-end
 * tests click the cart's Button1. A ModalWatcher callback then drives the dialog that opens,
 * through the Onay handles: it picks options with `choose`, moves through the carrier combo and
 * clicks Button1 (confirm) or Button2 (cancel). The tests then check the messages, the refetched
 * cart and the new order on the server. The other tests build the dialog directly with
 * `confirmation`, so carrier lists and validation are checked without a cart. initTestCase sets a
 * Turkish default locale once, so amounts such as "1.234,56" format as expected.
 */
#include "CartHelpers.h"
#include "CartTab.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "OptionGroup.h"
#include "OtoKorvelB2B.h"
#include "Parts.h"
#include "TForm1.h"
#include "TONAYSIP.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace remote;

namespace {

using Shown = ScriptedPresenter::Shown;

// The expected option texts, in order. Their position in the list is the option's index.
const QStringList DeliveryTypes{"Kargo ile Gönderim", "Depodan Teslim", "Servis Aracı ile"};
const QStringList CargoTypes{"Anlaşmalı Kargo", "Alıcı Ödemeli", "Ambar"};
// The list starts with a single-space blank entry, so index 0 means no carrier is chosen.
const QStringList ContractCarriers{" ", "ARAS KARGO", "YURTİÇİ KARGO"};

QStringList optionTexts(const OptionGroup& group)
{
    QStringList texts;
    for (int i = 0; i < group.count(); ++i)
        texts << group.option(i)->text();
    return texts;
}

QStringList comboTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

/// The stock numbers of the lines marked with 1, in line order.
QList<int> markedStock(const DataTable& cart)
{
    // Two parallel lists indexed by row. Only the rows whose SEC value is exactly 1 are kept.
    const QList<int> marks = intsOf(cart, "SEC");
    const QList<int> stock = intsOf(cart, "STOKNO");
    QList<int> marked;
    for (int row = 0; row < marks.size(); ++row) {
        if (marks[row] == 1)
            marked << stock[row];
    }
    return marked;
}

int orderCount(MainWindowFixture& s)
{
    int count = 0;
    onServer(s, [&](TServerMethods1Client& p) {
        // Uses the logged-in account's CARINO instead of a fixed number.
        count = p.OncekiSiparisler(s.w().sbilgi.CARINO()).Table().rowCount();
    });
    return count;
}

/// Chooses an option with a click on its round button.
void choose(OptionGroup& group, int index)
{
    QRadioButton* option = group.option(index);
    // Clicks 8 pixels from the left edge, at half the button's height, so the click lands on the
    // round indicator. For a height of 20, the click goes to (8,10).
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

/// The widgets of the order confirmation, found by their names.
struct Onay
{
    // Each widget is looked up once by object name. The pointers are valid only while `d` exists.
    explicit Onay(const TONAYSIP& d)
        : teslimbox(part<OptionGroup>(d, QStringLiteral("teslimbox"))),
          boxkargo(part<OptionGroup>(d, QStringLiteral("boxkargo"))),
          kargocombo(part<QComboBox>(d, QStringLiteral("kargocombo"))),
          uyarikargo(part<QLabel>(d, QStringLiteral("uyarikargo"))),
          aciklamagir(part<QPlainTextEdit>(d, QStringLiteral("aciklamagir"))),
          Label2(part<QLabel>(d, QStringLiteral("Label2"))),
          Label3(part<QLabel>(d, QStringLiteral("Label3"))),
          Button1(part<QPushButton>(d, QStringLiteral("Button1"))),
          Button2(part<QPushButton>(d, QStringLiteral("Button2")))
    {
    }

    OptionGroup* teslimbox;
    OptionGroup* boxkargo;
    QComboBox* kargocombo;
    QLabel* uyarikargo;
    QPlainTextEdit* aciklamagir;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* Button2;
};

/// A confirmation dialog on the window, shown and active, as "Gönder" would open it.
std::unique_ptr<TONAYSIP> confirmation(TForm1& w)
{
    // The main window first, so that its activation cannot come after the dialog's.
    if (!QTest::qWaitForWindowActive(&w))
        return nullptr;
    // Label3 shows the warning text "uyarı", and Label2 ends with the amount "1.234,56".
    // carrierChoice checks both.
    auto dialog = std::make_unique<TONAYSIP>(&w, w.bagc, QStringLiteral("uyarı"), w.sbilgi,
                                             QStringLiteral("1.234,56"));
    dialog->show();
    dialog->activateWindow();
    // Returns null if the dialog never becomes active. Callers check the result with QVERIFY(d).
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

} // namespace

/// "Gönder" and the order confirmation, on a main window logged in as the demo dealer.
class TestOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void sendOrderEndToEnd();
    void nothingMarkedNothingToSend();
    void cancelledConfirmationSendsNothing();
    void carrierChoice();
    void missingChoices();
    void carriersThatCannotBeLoaded();
};

void TestOrder::sendOrderEndToEnd()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    onServer(s, [&](TServerMethods1Client& p) {
        // Adds a line for account 1200 to the server cart. The call is expected to return 1. After
        // it, the cart holds three lines, two of them with SEC 1.
        QCOMPARE(p.SepetEkle2(kopya(s.w().sbilgi), 1200, 11, "x", "x", 3, 20, 10, 0,
                              w.sbilgi.Sirano(), 0, 0, 0, 0),
                 1);
    });
    QVERIFY(showCart(w));
    // Waits until the warning label is filled, because it is filled after the cart is shown.
    QTRY_VERIFY(!warningLabel(w)->text().isEmpty());
    const DataTable before = s.sunucuSepeti();
    QCOMPARE(before.rowCount(), 3);
    const QList<int> marked = markedStock(before);
    QCOMPARE(marked.size(), 2);
    const QString note = QStringLiteral("Cuma öğlene kadar lütfen.\nTeşekkürler");

    QStringList seen;
    // Ignores any modal that is not a TONAYSIP. It records the dialog's state into `seen` after
    // each step, and the order of those steps matches the expected list.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* d = qobject_cast<TONAYSIP*>(modal);
        if (!d)
            return;
        const Onay o(*d);
        // Records the title, both labels, the delivery options and their index, and the cargo
        // options and their index, before anything is chosen.
        seen << d->windowTitle() << o.Label2->text() << o.Label3->text()
             << optionTexts(*o.teslimbox).join('|') << QString::number(o.teslimbox->itemIndex())
             << optionTexts(*o.boxkargo).join('|') << QString::number(o.boxkargo->itemIndex());
        // Choosing cargo type 0 loads the carriers. The blank entry starts out chosen, with no
        // warning.
        choose(*o.boxkargo, 0);
        seen << comboTexts(*o.kargocombo).join('|') << o.kargocombo->currentText()
             << o.uyarikargo->text();
        o.kargocombo->setFocus();
        // The first Down moves from the blank entry to the first carrier and shows its warning.
        // The second moves to the next carrier.
        QTest::keyClick(o.kargocombo, Qt::Key_Down);
        seen << o.uyarikargo->text();
        QTest::keyClick(o.kargocombo, Qt::Key_Down);
        seen << o.kargocombo->currentText() << o.uyarikargo->text();
        o.aciklamagir->setPlainText(note);
        o.Button1->click();
    });
    // Read before the click, because Label2 must contain this total.
    const QString total = totalLabel(w, "geneltoplaml")->text();
    cartButton(w, "Button1")->click();

    // The expected delivery index is 1 and the cargo index is -1: a delivery type is preselected,
    // a cargo type is not.
    QCOMPARE(seen, QStringList({"Sipariş Onay",
                                "Kullanıcı: " + w.sbilgi.ADI() +
                                    "\nCari     : " + w.sbilgi.CariAdi() + "\nTutar    : " + total,
                                warningLabel(w)->text(), DeliveryTypes.join('|'), "1",
                                CargoTypes.join('|'), "-1", ContractCarriers.join('|'), " ", "",
                                "Cumartesi teslimat yapılmaz.", "YURTİÇİ KARGO",
                                "16:00'ya kadar verilen siparişler aynı gün çıkar."}));
    QCOMPARE(s.presenter.texts(), QStringList{"Siparişiniz Gönderildi !"});
    // Kind 2 for the success message. The "nothing to send" message uses kind 0.
    QCOMPARE(s.presenter.entries()[0].kind, 2);
    // The cart was fetched again: only the unmarked line is left.
    QCOMPARE(m.sPageControl1->ssepet->caption(), QStringLiteral("1=Sepet"));
    QCOMPARE(m.sepet->RecordCount(), 1);

    // The newest order of the account holds exactly the marked lines, with the choices.
    onServer(s, [&](TServerMethods1Client& p) {
        RecordSetReader& orders = p.OncekiSiparisler(1200);
        // The first record is the newest order, which is the one just sent.
        QVERIFY(orders.Next());
        const int idno = orders.Value("IDNO").toInt();
        // The order holds exactly the marked stock, in line order.
        QCOMPARE(intsOf(p.SiparisAyrintisi2(1200, idno).Table(), "STOKNO"), marked);
        const TSiparisDipAyrinti* dip = p.SiparisAytintisiDip(0, idno);
        QVERIFY(dip);
        QCOMPARE(dip->SizinMesaj(), note);
        QCOMPARE(dip->Kargo(), QStringLiteral("YURTİÇİ KARGO"));
        QCOMPARE(dip->KargoCinsi(), QStringLiteral("Anlaşmalı Kargo"));
        // "Depodan Teslim" is the preselected delivery option (index 1), which the watcher left
        // unchanged.
        QCOMPARE(dip->TeslimCinsi(), QStringLiteral("Depodan Teslim"));
    });
}

void TestOrder::nothingMarkedNothingToSend()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    bool opened = false;
    ModalWatcher watcher([&](QWidget* modal) {
        opened = true;
        modal->close();
    });
    // Before the cart was ever fetched, and with every line unmarked.
    cartOf(w).Button1Click();
    QVERIFY(showCart(w));
    // Button5 leaves every line unmarked, per the test's comment, so the second send also has
    // nothing to send.
    cartButton(w, "Button5")->click();
    cartButton(w, "Button1")->click();
    // The same message once for each of the two attempts.
    QCOMPARE(s.presenter.texts(), QStringList(2, "Gönderilecek Parça Yok "));
    const ScriptedPresenter::Entry& e = s.presenter.entries().last();
    QCOMPARE(e.kind, 0);
    // Bit 2 is the only button offered, and it is also the default.
    QCOMPARE(e.buttons, 1 << 2);
    QCOMPARE(e.defaultButton, 2);
    QVERIFY(!opened);
}

void TestOrder::cancelledConfirmationSendsNothing()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showCart(w));
    const int orders = orderCount(s);
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* d = qobject_cast<TONAYSIP*>(modal)) {
            const Onay o(*d);
            // Picks a cargo type and then cancels with Button2.
            choose(*o.boxkargo, 1);
            o.Button2->click();
        }
    });
    cartButton(w, "Button1")->click();
    QCOMPARE(orderCount(s), orders);
    // The cart keeps both of its lines and no order is added.
    QCOMPARE(s.sunucuSepeti().rowCount(), 2);
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestOrder::carrierChoice()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    auto d = confirmation(s.w());
    QVERIFY(d);
    const Onay o(*d);
    QCOMPARE(o.Label3->text(), QStringLiteral("uyarı"));
    QVERIFY(o.Label2->text().endsWith("Tutar    : 1.234,56"));
    // A fixed-pitch font keeps the padded "Kullanıcı:", "Cari     :" and "Tutar    :" prefixes
    // aligned.
    QVERIFY(o.Label2->font().fixedPitch());

    // A lone carrier is chosen at once, with its warning.
    choose(*o.boxkargo, 1);
    // When the list has one carrier besides the blank, that carrier is chosen at once (index 1).
    QCOMPARE(comboTexts(*o.kargocombo), QStringList({" ", "MNG KARGO"}));
    QCOMPARE(o.kargocombo->currentIndex(), 1);
    QCOMPARE(o.uyarikargo->text(),
             QStringLiteral("Alıcı ödemeli gönderilerde ücret kapıda ödenir."));
    // Another cargo type: the warning goes, the list is reloaded, the blank stays chosen.
    choose(*o.boxkargo, 0);
    QCOMPARE(comboTexts(*o.kargocombo), ContractCarriers);
    QCOMPARE(o.kargocombo->currentIndex(), 0);
    QVERIFY(o.uyarikargo->text().isEmpty());
    // Back to the blank: no warning.
    o.kargocombo->setFocus();
    QTest::keyClick(o.kargocombo, Qt::Key_Down);
    // Moving onto a carrier shows its warning. Moving back to the blank entry clears it.
    QVERIFY(!o.uyarikargo->text().isEmpty());
    QTest::keyClick(o.kargocombo, Qt::Key_Up);
    QVERIFY(o.uyarikargo->text().isEmpty());

    choose(*o.boxkargo, 2);
    o.Button1->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // Here td is 2 with delivery index 1, and kt is 3 with cargo index 2: in both cases the index
    // plus one.
    QCOMPARE(d->td, 2);
    QCOMPARE(d->kt, 3);
    QCOMPARE(d->KN, 4); // ANKARA AMBARI, the lone carrier of "Ambar"
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestOrder::missingChoices()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    auto d = confirmation(s.w());
    QVERIFY(d);
    const Onay o(*d);
    // The first click has no cargo type and gives the first message. After type 0 is chosen, the
    // blank carrier gives the second message.
    o.Button1->click();
    choose(*o.boxkargo, 0);
    o.Button1->click();
    QVERIFY(d->isVisible());
    // Focus moves to the carrier combo, and the dialog stays open.
    QCOMPARE(d->focusWidget(), o.kargocombo);
    QCOMPARE(s.presenter.texts(),
             QStringList({"Lütfen Kargo Türünü Seçiniz !", "Lütfen Kargo  Seçiniz !"}));
    for (const ScriptedPresenter::Entry& e : s.presenter.entries())
        QCOMPARE(e.kind, 0);
    // The choices made so far are kept.
    QCOMPARE(o.teslimbox->itemIndex(), 1);
    QCOMPARE(o.boxkargo->itemIndex(), 0);
}

void TestOrder::carriersThatCannotBeLoaded()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    auto d = confirmation(s.w());
    QVERIFY(d);
    const Onay o(*d);
    choose(*o.boxkargo, 0);
    QCOMPARE(comboTexts(*o.kargocombo), ContractCarriers);

    // Points the connection at a port where nothing listens, so the next carrier load fails.
    s.w().bagc.Port = deadPort();
    choose(*o.boxkargo, 1);
    // The number of Message entries is compared exactly.
    QCOMPARE(s.presenter.count(Shown::Message), 11);
    QCOMPARE(s.presenter.texts().last(),
             QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    // The carriers of the other cargo type are not offered for this one.
    QCOMPARE(o.kargocombo->count(), 0);
    QVERIFY(o.uyarikargo->text().isEmpty());
    o.Button1->click();
    // Confirming with no carrier is refused, and the dialog stays open.
    QCOMPARE(s.presenter.texts().last(), QStringLiteral("Lütfen Kargo  Seçiniz !"));
    QVERIFY(d->isVisible());
}

WEBENGINE_TEST_MAIN_WITH(TestOrder, OtoKorvelB2B)
#include "tst_order.moc"
