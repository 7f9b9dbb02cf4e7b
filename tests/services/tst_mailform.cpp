/*
 * Tests the mail window opened by the main window's M1 action: its layout, tab order, the subject
 * and message checks before sending, and the mail queued with the account card followed by the
 * message. It also covers what happens while a send runs, when the server is unreachable and when
 * it answers with an error. A send runs with Gönder disabled, and the tests treat Gönder becoming
 * enabled again as the sign that the send has ended. Messages are read back from the session's
 * ScriptedPresenter and mails from its outbox.
 */
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "Parts.h"
#include "ServiceSession.h"
#include "TForm1.h"
#include "Tmailform.h"
#include "WebEngineTestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>

using Shown = ScriptedPresenter::Shown;

namespace {

// Shown after any failed send, following the connection message when there is one.
const QString SendFailed = QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !");
const QString NoConnection = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

/// A mail window over the session's main window, shown and active, with its parts.
struct MailWindow
{
    Tmailform d;
    // These lookups run after d is built, because members are initialised in declaration order and
    // d is declared first.
    QLineEdit* baslik = part<QLineEdit>(d, "baslik");
    QPlainTextEdit* konu = part<QPlainTextEdit>(d, "konu");
    QPushButton* Button2 = part<QPushButton>(d, "Button2");
    QPushButton* Button1 = part<QPushButton>(d, "Button1");

    // Shows the window modelessly and waits for it to become active; a failed wait records the
    // failure and returns only from this constructor.
    explicit MailWindow(TForm1& w) : d(&w, w.bagc)
    {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    void yaz(const QString& konuBasligi, const QString& mesaj)
    {
        baslik->setText(konuBasligi);
        konu->setPlainText(mesaj);
    }
    /// "Gönder", then the wait for the send to end.
    bool gonder(int timeoutMs = 20000)
    {
        // Returns whether Gönder became enabled again within the timeout; when a field check
        // fails, Gönder never gets disabled, so this returns true at once.
        QTest::mouseClick(Button2, Qt::LeftButton);
        return QTest::qWaitFor([this] { return Button2->isEnabled(); }, timeoutMs);
    }
};

// Checks one presenter entry as a dialog with the given text and kind and with buttons 4 and
// default 2; it is used for warnings, confirmations and failures alike.
void checkOkMessage(const ScriptedPresenter::Entry& e, const QString& text, int kind)
{
    QCOMPARE(e.shown, Shown::Dialog);
    QCOMPARE(e.text, text);
    QCOMPARE(e.kind, kind);
    QCOMPARE(e.buttons, 4);
    QCOMPARE(e.defaultButton, 2);
}

} // namespace

class TestMailform : public QObject
{
    Q_OBJECT

private slots:
    void openedFromTheMenu();
    void tabLeavesTheMessage();
    void fieldsAreCheckedBeforeSending_data();
    void fieldsAreCheckedBeforeSending();
    void mailsReachTheOutbox();
    void closingIsRefusedWhileSending();
    void unreachableServer();
    void serverErrorFailsTheSend_data();
    void serverErrorFailsTheSend();
};

// The watcher checks the modal window, and its scope guard clicks Kapat so that trigger returns;
// seen proves the window really opened modally.
void TestMailform::openedFromTheMenu()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    TForm1& w = t.s.w();
    bool seen = false;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* d = qobject_cast<Tmailform*>(modal);
        if (!d)
            return;
        seen = true;
        // Closed however the checks end, so a failed one does not leave the test waiting.
        const auto kapanis = qScopeGuard(
            [d] { QTest::mouseClick(part<QPushButton>(*d, "Button1"), Qt::LeftButton); });
        QCOMPARE(d->windowTitle(), QStringLiteral("Mail Gönder"));
        QCOMPARE(d->size(), QSize(671, 451));
        QCOMPARE(d->parentWidget(), &w);
        // The subject field has focus on opening.
        QCOMPARE(d->focusWidget(), part<QLineEdit>(*d, "baslik"));
        QVERIFY(part<QLineEdit>(*d, "baslik")->width() >= 560);
        const auto* konu = part<QPlainTextEdit>(*d, "konu");
        QVERIFY(konu->width() >= 560 && konu->height() >= 324);
        // Both scroll bars of the message field are visible from the start.
        QVERIFY(konu->verticalScrollBar()->isVisible());
        QVERIFY(konu->horizontalScrollBar()->isVisible());
        const auto* gonder = part<QPushButton>(*d, "Button2");
        const auto* kapat = part<QPushButton>(*d, "Button1");
        QCOMPARE(gonder->text(), QStringLiteral("Gönder"));
        QCOMPARE(kapat->text(), QStringLiteral("Kapat"));
        QCOMPARE(gonder->size(), QSize(131, 35));
        // Gönder sits to the left of Kapat.
        QVERIFY(gonder->x() < kapat->x());
    });
    part<QAction>(w, "M1")->trigger();
    QVERIFY(seen);
    // Opening shows no message.
    QVERIFY(t.s.presenter.entries().isEmpty());
}

// Three Tab presses move focus from baslik through konu, Gönder and Kapat; the message stays
// empty, so Tab moves focus instead of being typed into konu.
void TestMailform::tabLeavesTheMessage()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    MailWindow m(t.s.w());
    QStringList order{m.d.focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m.d.focusWidget(), Qt::Key_Tab);
        order << m.d.focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"baslik", "konu", "Button2", "Button1"}));
    QVERIFY(m.konu->toPlainText().isEmpty());
}

// The subject is checked before the message, and text made only of blanks or blank lines counts as
// empty; for example, "both empty" gives basliksiz with focus on baslik.
void TestMailform::fieldsAreCheckedBeforeSending_data()
{
    QTest::addColumn<QString>("konuBasligi");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("uyari");
    QTest::addColumn<QString>("odak");

    const QString basliksiz = QStringLiteral("Lütfen Başlık Giriniz !");
    const QString konusuz = QStringLiteral("Lütfen Konu Giriniz !");
    QTest::newRow("blank subject, message written")
        << "   "
        << "Fren balatası lazım" << basliksiz << "baslik";
    QTest::newRow("both empty: the subject first") << ""
                                                   << "" << basliksiz << "baslik";
    QTest::newRow("blank subject, blank message") << " "
                                                  << " \n " << basliksiz << "baslik";
    QTest::newRow("empty message") << "Sipariş"
                                   << "" << konusuz << "konu";
    QTest::newRow("message of blank lines") << "Sipariş"
                                            << "  \n\t\n\n"
                                            << konusuz << "konu";
}

void TestMailform::fieldsAreCheckedBeforeSending()
{
    QFETCH(QString, konuBasligi);
    QFETCH(QString, mesaj);
    QFETCH(QString, uyari);
    QFETCH(QString, odak);

    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    MailWindow m(t.s.w());
    m.yaz(konuBasligi, mesaj);
    QTest::mouseClick(m.Button2, Qt::LeftButton);

    QCOMPARE(t.s.presenter.entries().size(), 1);
    checkOkMessage(t.s.presenter.entries()[0], uyari, 0);
    QCOMPARE(m.d.focusWidget()->objectName(), odak);
    // The empty field's whole text is selected, blanks and all.
    if (odak == QLatin1String("baslik"))
        QCOMPARE(m.baslik->selectedText(), konuBasligi);
    else
        QCOMPARE(m.konu->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
                 mesaj);
    // Gönder stays enabled after a failed check, and nothing is sent or queued.
    QVERIFY(m.Button2->isEnabled());
    QVERIFY(t.s.bosta());
    QVERIFY(t.outbox().isEmpty());
}

// Sends a subject with blanks around it and a message with a blank, a double quote, a comma and a
// trailing newline, and checks that both arrive unchanged.
void TestMailform::mailsReachTheOutbox()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    const TMobilCariBilgisi kart = t.kart();
    MailWindow m(t.s.w());
    // Lines with a blank, a double quote and a comma, and an empty last line.
    const QString mesaj = QStringLiteral("abc\nde f\n15\" jant, 4 adet\n");
    m.yaz(QStringLiteral(" Jant kapağı "), mesaj);
    QTest::mouseClick(m.Button2, Qt::LeftButton);
    // Gönder is disabled right after the click, while the send runs.
    QVERIFY(!m.Button2->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m.Button2->isEnabled(), 20000);

    QCOMPARE(t.s.presenter.entries().size(), 1);
    checkOkMessage(t.s.presenter.entries()[0], QStringLiteral("Mail Gönderildi !"), 2);
    QVERIFY(m.d.isVisible());
    QList<ServiceSession::Mail> mails = t.outbox();
    QCOMPARE(mails.size(), 1);
    const ServiceSession::Mail& mail = mails[0];
    QCOMPARE(mail.idsi, QStringLiteral("DEMO-BAYI"));
    QCOMPARE(mail.konu, QStringLiteral(" Jant kapağı "));
    QCOMPARE(mail.alici, kart.SATICIMAIL());
    // The account card as the server holds it, then the message line by line.
    for (const QString& line :
         {"Firma Adı: " + kart.CARIADI(), "Adres: " + kart.ADRES1(), "Adres 2: " + kart.ADRES2(),
          "İlçe: " + kart.ILCE(), "Şehir: " + kart.SEHIR(), "Telefon: " + kart.TEL1(),
          "Fax: " + kart.FAX1(), "Vergi Dairesi: " + kart.VERGIDAIRESI(),
          "Vergi No: " + kart.VERGINO(), "Yetkili: " + kart.YETKILI(),
          "Kullanıcı Adı: " + kart.KULLANICIADI(), "Şifre: " + kart.SIFRE(),
          "Mail: " + kart.MAIL(), QStringLiteral("Kargo Ambar: ")})
        QVERIFY2(mail.govde.contains(u'\n' + line + u'\n') || mail.govde.startsWith(line + u'\n'),
                 qPrintable(line));
    // The card lines, then an empty line, then the message with one more newline; for example,
    // mesaj "…4 adet\n" ends the body in "\n\n…4 adet\n\n".
    QVERIFY2(mail.govde.endsWith(QStringLiteral("\n\n") + mesaj + u'\n'), qPrintable(mail.govde));

    // A second mail from the same window.
    m.yaz(QStringLiteral("İkinci"), QStringLiteral("Teşekkürler"));
    // The second mail goes through gonder, which waits for the send to end.
    QVERIFY(m.gonder());
    mails = t.outbox();
    QCOMPARE(mails.size(), 2);
    QCOMPARE(mails[1].konu, QStringLiteral("İkinci"));
    QVERIFY(mails[1].govde.endsWith(QStringLiteral("\n\nTeşekkürler\n")));
    QCOMPARE(t.s.presenter.texts().last(), QStringLiteral("Mail Gönderildi !"));
}

// The fault option delays the server's MailGonserCariNormal answer, so the send is still running
// for the close attempts below.
void TestMailform::closingIsRefusedWhileSending()
{
    ServiceSession t(
        {QStringLiteral("--fault"), QStringLiteral("delay:MailGonserCariNormal:1500")});
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    MailWindow m(t.s.w());
    m.yaz(QStringLiteral("Konu"), QStringLiteral("Mesaj"));
    QTest::mouseClick(m.Button2, Qt::LeftButton);
    QVERIFY(!m.Button2->isEnabled());

    // Kapat, Escape and close() are each refused while the send runs, and close() returns false.
    QTest::mouseClick(m.Button1, Qt::LeftButton);
    QVERIFY(m.d.isVisible());
    QTest::keyClick(&m.d, Qt::Key_Escape);
    QVERIFY(m.d.isVisible());
    QVERIFY(!m.d.close());
    QVERIFY(m.d.isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(m.Button2->isEnabled(), 20000);
    // The send still completes and shows its single confirmation.
    QCOMPARE(t.s.presenter.texts(), QStringList{"Mail Gönderildi !"});
    QCOMPARE(t.outbox().size(), 1);
    // Once the send has ended, Kapat closes the window.
    QTest::mouseClick(m.Button1, Qt::LeftButton);
    QVERIFY(!m.d.isVisible());
}

// With a dead port, the send shows 11 Message entries, then the connection failure, then the send
// failure: 13 entries in all.
void TestMailform::unreachableServer()
{
    ServiceSession t;
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    t.s.w().bagc.Port = TestServer::deadPort();
    MailWindow m(t.s.w());
    m.yaz(QStringLiteral("Konu"), QStringLiteral("Mesaj"));
    QList<bool> gonderKapali;
    // Records, as each entry is shown, whether Gönder is disabled at that moment.
    t.s.presenter.onShow(
        [&](const ScriptedPresenter::Entry&) { gonderKapali << !m.Button2->isEnabled(); });
    QVERIFY(m.gonder());

    const QList<ScriptedPresenter::Entry>& e = t.s.presenter.entries();
    QCOMPARE(e.size(), 13);
    QCOMPARE(t.s.presenter.count(Shown::Message), 11);
    checkOkMessage(e[11], NoConnection, 1);
    checkOkMessage(e[12], SendFailed, 1);
    // "Gönder" stays disabled until the failure has been told, and is usable again after.
    QCOMPARE(gonderKapali, QList<bool>(13, true));
    QVERIFY(m.Button2->isEnabled());
    QVERIFY(m.d.isVisible());
}

// Either the card read or the send call fails; both rows expect the same single SendFailed
// message.
void TestMailform::serverErrorFailsTheSend_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("account card") << "error:MobilCariBilgisiGetir:Cari kartı okunamadı";
    QTest::newRow("mail") << "error:MailGonserCariNormal:Posta kuyruğu dolu";
}

// Whichever call fails, there is one SendFailed message with kind 1, Gönder is enabled again, and
// nothing is queued.
void TestMailform::serverErrorFailsTheSend()
{
    QFETCH(QString, fault);
    ServiceSession t({QStringLiteral("--fault"), fault});
    QVERIFY2(t.login(), qPrintable(t.s.error()));
    MailWindow m(t.s.w());
    m.yaz(QStringLiteral("Konu"), QStringLiteral("Mesaj"));
    QVERIFY(m.gonder());
    QCOMPARE(t.s.presenter.entries().size(), 1);
    checkOkMessage(t.s.presenter.entries()[0], SendFailed, 1);
    QVERIFY(t.outbox().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestMailform, OtoKorvelB2B)
#include "tst_mailform.moc"
