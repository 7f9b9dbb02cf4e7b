/*
 * Tests the request dialog opened by the main window's N4 action: its layout, the fields filled
 * from the session and the account card, the tab order, the required-field checks, the mail it
 * queues, and what happens when the server cannot be reached or answers with an error. Each test
 * logs a ServiceSession in and opens the dialog over its TForm1 with the connection and session
 * info. It then reads what the ScriptedPresenter was asked to show and what reached the outbox.
 * Modal openings are observed through ModalWatcher, whose callback closes the dialog so that
 * trigger returns.
 */
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "Parts.h"
#include "ServiceSession.h"
#include "TForm1.h"
#include "Tkullanicikayit.h"
#include "WebEngineTestMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using Shown = ScriptedPresenter::Shown;

namespace {

// The text shown last when the connection attempts fail.
const QString NoConnection = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
// The confirmation shown after each request is queued.
const QString Sent = QStringLiteral("İsteğiniz Gönderildi!");

/// The fields in their tab order.
const QStringList Fields{"firmaadi",     "adres1", "adres2", "ilce",      "sehir",
                         "telefon",      "fax",    "vd",     "vn",        "yetkili",
                         "kullaniciadi", "sifre",  "mail",   "kargoambar"};

/// The dialog over the session's main window, shown and active.
struct RequestDialog
{
    // Built with the window as parent and with its connection and session info, so building it
    // already reads the account card.
    Tkullanicikayit d;

    // Shows the dialog modelessly and waits for it to become active; a failed wait records the
    // failure and returns only from this constructor.
    explicit RequestDialog(TForm1& w) : d(&w, w.bagc, w.sbilgi)
    {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    QLineEdit* alan(const QString& name) const { return part<QLineEdit>(d, name); }
    QPushButton* gonder() const { return part<QPushButton>(d, "Button2"); }
    // The texts of all fields in Fields order, so that a whole form can be compared at once.
    QStringList metinler() const
    {
        QStringList texts;
        for (const QString& name : Fields)
            texts << alan(name)->text();
        return texts;
    }
};

} // namespace

class TestKullanicikayit : public QObject
{
    Q_OBJECT

private slots:
    void openedFromTheMenuWithTheAccountCard();
    void tabOrder();
    void requiredFields_data();
    void requiredFields();
    void fieldsReachTheOutboxUntrimmed();
    void unreachableServer();
    void cardErrorKeepsTheDialogClosed();
    void sendErrorIsShownAndTheDialogStays();
};

// The watcher runs while the dialog is modal and copies the field texts; the dialog is closed from
// inside it, so trigger returns before they are compared.
void TestKullanicikayit::openedFromTheMenuWithTheAccountCard()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    TForm1& w = t.s.w();
    const TMobilCariBilgisi kart = t.kart();
    QStringList texts;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* d = qobject_cast<Tkullanicikayit*>(modal);
        if (!d)
            return;
        // Runs on leaving the lambda, also when a QCOMPARE returns early, so the modal dialog is
        // closed and trigger comes back.
        const auto kapanis = qScopeGuard(
            [d] { QTest::mouseClick(part<QPushButton>(*d, "Button1"), Qt::LeftButton); });
        QCOMPARE(d->windowTitle(), QStringLiteral("Şifre Değiştirme İsteği"));
        QCOMPARE(d->size(), QSize(705, 514));
        QCOMPARE(d->parentWidget(), &w);
        QCOMPARE(part<QLabel>(*d, "lblid")->text(), QStringLiteral("Bilgisayar ID: DEMO-BAYI"));
        QCOMPARE(part<QWidget>(*d, "Panel1")->height(), 41);
        QCOMPARE(part<QPushButton>(*d, "Button2")->text(), QStringLiteral("Gönder"));
        QCOMPARE(part<QPushButton>(*d, "Button1")->text(), QStringLiteral("Kapat"));
        // The password field shows its text instead of masking it.
        QCOMPARE(part<QLineEdit>(*d, "sifre")->echoMode(), QLineEdit::Normal);
        for (const QString& name : Fields)
            texts << part<QLineEdit>(*d, name)->text();
    });
    // Returns only after the watcher has closed the modal dialog, so texts is already filled for
    // the check below.
    part<QAction>(w, "N4")->trigger();

    // The session's company and user names, the address, phone and tax fields of the card;
    // the contact fields are the user's to fill.
    QCOMPARE(texts, QStringList({w.sbilgi.CariAdi(), kart.ADRES1(), kart.ADRES2(), kart.ILCE(),
                                 kart.SEHIR(), kart.TEL1(), kart.FAX1(), kart.VERGIDAIRESI(),
                                 kart.VERGINO(), "", w.sbilgi.ADI(), "", "", ""}));
    // Backs the comparison above: if ADRES2 or VERGINO were empty, those positions would match the
    // empty contact fields trivially.
    QVERIFY(!kart.ADRES2().isEmpty() && !kart.VERGINO().isEmpty());
    // Opening showed no message at all.
    QVERIFY(t.s.presenter.entries().isEmpty());
}

// Starts on firmaadi and presses Tab Fields.size()+1 times, that is 15 presses giving 16 names:
// the 14 fields, then Button2 and Button1.
void TestKullanicikayit::tabOrder()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    RequestDialog r(t.s.w());
    r.alan("firmaadi")->setFocus();
    QStringList order{r.d.focusWidget()->objectName()};
    for (int i = 0; i < Fields.size() + 1; ++i) {
        QTest::keyClick(r.d.focusWidget(), Qt::Key_Tab);
        order << r.d.focusWidget()->objectName();
    }
    QCOMPARE(order, Fields + QStringList({"Button2", "Button1"}));
}

// Each row blanks some fields and expects the warning and focus of the first blank one in Fields
// order; the last row blanks mail, telefon, adres1 and sifre and expects adres1, the earliest of
// them.
void TestKullanicikayit::requiredFields_data()
{
    QTest::addColumn<QStringList>("bos");
    QTest::addColumn<QString>("uyari");
    QTest::addColumn<QString>("odak");

    QTest::newRow("firmaadi") << QStringList{"firmaadi"} << "Firma Adı boş olamaz !"
                              << "firmaadi";
    QTest::newRow("adres1") << QStringList{"adres1"} << "Adres boş olamaz !"
                            << "adres1";
    QTest::newRow("ilce") << QStringList{"ilce"} << "İlçe Adı boş olamaz !"
                          << "ilce";
    QTest::newRow("sehir") << QStringList{"sehir"} << "Şehir Adı boş olamaz !"
                           << "sehir";
    QTest::newRow("telefon") << QStringList{"telefon"} << "Telefon  boş olamaz !"
                             << "telefon";
    QTest::newRow("yetkili") << QStringList{"yetkili"} << "Yetkili  boş olamaz !"
                             << "yetkili";
    QTest::newRow("kullaniciadi") << QStringList{"kullaniciadi"} << "Kullanıcı  boş olamaz !"
                                  << "kullaniciadi";
    QTest::newRow("sifre") << QStringList{"sifre"} << "Şifre  boş olamaz !"
                           << "sifre";
    QTest::newRow("mail") << QStringList{"mail"} << "Mail  boş olamaz !"
                          << "mail";
    QTest::newRow("several: the first in order")
        << QStringList{"mail", "telefon", "adres1", "sifre"} << "Adres boş olamaz !"
        << "adres1";
}

// Fills yetkili, sifre and mail, which opening leaves empty, then sets each of the row's fields to
// three blanks, so text made only of blanks counts as empty.
void TestKullanicikayit::requiredFields()
{
    QFETCH(QStringList, bos);
    QFETCH(QString, uyari);
    QFETCH(QString, odak);

    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    RequestDialog r(t.s.w());
    for (const QString& name : QStringList{"yetkili", "sifre", "mail"})
        r.alan(name)->setText(QStringLiteral("DOLU"));
    for (const QString& name : bos)
        r.alan(name)->setText(QStringLiteral("   "));
    QTest::mouseClick(r.gonder(), Qt::LeftButton);

    // Exactly one warning is shown: checking stops at the first blank field.
    QCOMPARE(t.s.presenter.entries().size(), 1);
    const ScriptedPresenter::Entry& e = t.s.presenter.entries()[0];
    QCOMPARE(e.shown, Shown::Dialog);
    QCOMPARE(e.text, uyari);
    QCOMPARE(e.kind, 0);
    QCOMPARE(e.buttons, 4);
    QCOMPARE(e.defaultButton, 2);
    QCOMPARE(r.d.focusWidget(), r.alan(odak));
    // Focus moves to that field, and its whole text, the three blanks, is selected.
    QCOMPARE(r.alan(odak)->selectedText(), QStringLiteral("   "));
    // Nothing is queued when a check fails.
    QVERIFY(t.outbox().isEmpty());
}

// Sends required values with blanks around them and checks that neither the dialog nor the mail
// body trims them.
void TestKullanicikayit::fieldsReachTheOutboxUntrimmed()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    RequestDialog r(t.s.w());
    // Required fields with blanks around them, the optional ones empty.
    const QStringList typed{"KORKMAZ OTO ",
                            " Sanayi Sitesi",
                            "",
                            "BAYRAMPAŞA ",
                            "İSTANBUL",
                            "0212 5000000 ",
                            "",
                            "",
                            "",
                            " ÇAKIR BEY",
                            "BAYI ",
                            "YENİ ŞİFRE ",
                            "bayi@ornek.com.tr ",
                            ""};
    // typed matches Fields index for index.
    for (int i = 0; i < Fields.size(); ++i)
        r.alan(Fields[i])->setText(typed[i]);
    QTest::mouseClick(r.gonder(), Qt::LeftButton);

    QCOMPARE(t.s.presenter.texts(), QStringList{Sent});
    QCOMPARE(t.s.presenter.entries()[0].kind, 2);
    // The dialog stays open after a successful send.
    QVERIFY(r.d.isVisible());
    QCOMPARE(r.metinler(), typed);
    const QList<ServiceSession::Mail> mails = t.outbox();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails[0].idsi, QStringLiteral("DEMO-BAYI"));
    QCOMPARE(mails[0].konu, QStringLiteral("Şifre Değiştirme İsteği"));
    QCOMPARE(mails[0].alici, t.kart().SATICIMAIL());
    // One label per field in Fields order; each body line is label, ": ", the typed text and a
    // newline, for example "Firma Adı: KORKMAZ OTO \n" with its trailing blank, and the ID line
    // ends the body.
    const QStringList labels{"Firma Adı",     "Adres", "Adres 2",       "İlçe",       "Şehir",
                             "Telefon",       "Fax",   "Vergi Dairesi", "Vergi No",   "Yetkili",
                             "Kullanıcı Adı", "Şifre", "Mail",          "Kargo Ambar"};
    QString govde;
    for (int i = 0; i < labels.size(); ++i)
        govde += labels[i] + QStringLiteral(": ") + typed[i] + u'\n';
    QCOMPARE(mails[0].govde, govde + QStringLiteral("Bilgisayar ID: DEMO-BAYI\n"));

    // Another request from the same opening.
    QTest::mouseClick(r.gonder(), Qt::LeftButton);
    // A second Gönder from the same opening shows a second confirmation and queues a second mail.
    QCOMPARE(t.s.presenter.texts(), QStringList({Sent, Sent}));
    QCOMPARE(t.outbox().size(), 2);
}

// Points the connection at a dead port before opening, so both the card read at opening and the
// send fail.
void TestKullanicikayit::unreachableServer()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    TForm1& w = t.s.w();
    // Set before RequestDialog is built, because building it already contacts the server.
    w.bagc.Port = TestServer::deadPort();
    RequestDialog r(w);
    // Opening: eleven attempts, the connection message, and only the session's names.
    QCOMPARE(t.s.presenter.count(Shown::Message), 11);
    QCOMPARE(t.s.presenter.texts().last(), NoConnection);
    // Twelve entries in all: eleven Message entries, and the NoConnection text last.
    QCOMPARE(t.s.presenter.entries().size(), 12);
    QCOMPARE(part<QLabel>(r.d, "lblid")->text(), QStringLiteral("Bilgisayar ID: DEMO-BAYI"));
    // Without the card, only firmaadi and kullaniciadi come from the session, and the other 12
    // fields stay empty.
    QStringList onlyNames(Fields.size());
    onlyNames[0] = w.sbilgi.CariAdi();
    onlyNames[Fields.indexOf("kullaniciadi")] = w.sbilgi.ADI();
    QCOMPARE(r.metinler(), onlyNames);

    // Sending: the same message, no confirmation.
    for (const QString& name : Fields)
        r.alan(name)->setText(QStringLiteral("X"));
    // Cleared so that the send's entries are counted on their own.
    t.s.presenter.clear();
    QTest::mouseClick(r.gonder(), Qt::LeftButton);
    QCOMPARE(t.s.presenter.count(Shown::Message), 11);
    QCOMPARE(t.s.presenter.entries().size(), 12);
    QCOMPARE(t.s.presenter.texts().last(), NoConnection);
    // Shown with kind 1, where the send confirmation in the test above has kind 2.
    QCOMPARE(t.s.presenter.entries().last().kind, 1);
    QVERIFY(r.d.isVisible());
    QVERIFY(t.outbox().isEmpty());
}

// The fault option makes the server answer MobilCariBilgisiGetir with an error, so opening fails
// before any dialog is shown.
void TestKullanicikayit::cardErrorKeepsTheDialogClosed()
{
    ServiceSession t({QStringLiteral("--fault"),
                      QStringLiteral("error:MobilCariBilgisiGetir:Cari kartı okunamadı")});
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    bool seen = false;
    ModalWatcher watcher([&](QWidget* modal) {
        // Notes whether the request dialog ever became modal; any modal that does appear is closed
        // so that nothing blocks.
        seen = seen || qobject_cast<Tkullanicikayit*>(modal);
        modal->close();
    });
    // From the event loop, as a click on the item comes, so the error reaches the display
    // of uncaught errors.
    QTimer::singleShot(0, part<QAction>(t.s.w(), "N4"), &QAction::trigger);
    // Waits until the error has been reported once; its text must carry the server's message.
    QTRY_COMPARE(t.s.presenter.count(Shown::Error), 1);
    QVERIFY(t.s.presenter.texts()[0].contains(QStringLiteral("Cari kartı okunamadı")));
    // A short wait lets a dialog that would open late appear before seen is checked.
    QTest::qWait(100);
    QVERIFY(!seen);
    // No dialog object is left under the main window either.
    QVERIFY(t.s.w().findChildren<Tkullanicikayit*>().isEmpty());
}

// An error from MailGonserCari gives one Error entry and no confirmation; the dialog stays open
// and nothing is queued.
void TestKullanicikayit::sendErrorIsShownAndTheDialogStays()
{
    ServiceSession t(
        {QStringLiteral("--fault"), QStringLiteral("error:MailGonserCari:Posta kuyruğu dolu")});
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    RequestDialog r(t.s.w());
    for (const QString& name : Fields)
        r.alan(name)->setText(QStringLiteral("X"));
    QTest::mouseClick(r.gonder(), Qt::LeftButton);
    QCOMPARE(t.s.presenter.count(Shown::Error), 1);
    QVERIFY(t.s.presenter.texts()[0].contains(QStringLiteral("Posta kuyruğu dolu")));
    QVERIFY(!t.s.presenter.texts().contains(Sent));
    QVERIFY(r.d.isVisible());
    QVERIFY(t.outbox().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestKullanicikayit, OtoKorvelB2B)
#include "tst_kullanicikayit.moc"
