/*
 * Tests the login window Tgirisform against a server that LoginFixture starts with arguments
 * chosen per case, such as faults or delays injected into named methods. LoginWindow builds the
 * form on its own connection and session record, takes the port from the environment, and waits
 * until the form is active. waitForDecision polls until an attempt has settled. Modal windows the
 * login opens are answered by ModalWatcher handlers, and outcomes are read from the fixture:
 * presenter entries for messages, seams for exit codes and events, and the settings path. Cases
 * cover refusals, server errors, the hand-over to the self-update and request windows, the
 * settings file, keys, the guard against parallel attempts, cancelling, and a salesman's account
 * choice.
 */
#include "AnimatedPicture.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "LoginFixture.h"
#include "ModalWatcher.h"
#include "Parts.h"
#include "RemoteConnection.h"
#include "TSonucBilgisi.h"
#include "Tdosyaindir.h"
#include "Tformistekyeni.h"
#include "Tgirisform.h"
#include "Tseccari.h"
#include "VisualStyle.h"
#include "WebEngineTestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

// The exact refusal text; decision also uses it to choose which message kind it expects.
const QString Refusal = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");
const QString NoConnection = QStringLiteral("Bağlantı Kurulamadı !");
// The wait for one attempt, long enough for the repeated tries in unreachableServer.
constexpr int AttemptTimeoutMs = 30000;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so later line checks simply fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are created first, so nested settings paths can be written.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The login window on the main window's connection and session record, shown and active.
struct LoginWindow
{
    RemoteConnection bagc;
    TSonucBilgisi sbilgi;
    // Members initialize in declaration order: bagc and sbilgi exist before the form, and the part
    // lookups run after it.
    Tgirisform form{bagc, sbilgi};
    QLineEdit* adi = part<QLineEdit>(form, "adi");
    QLineEdit* sifre = part<QLineEdit>(form, "sifre");
    QPushButton* Button1 = part<QPushButton>(form, "Button1");
    QCheckBox* benihatirla = part<QCheckBox>(form, "benihatirla");
    AnimatedPicture* RxGIFAnimator1 = part<AnimatedPicture>(form, "RxGIFAnimator1");
    bool active = false;

    LoginWindow()
    {
        // The port is read from the environment here, so unreachableServer sets the variable
        // before it builds the window.
        bagc.Port = qEnvironmentVariable("OTOKORVEL_SERVER_PORT");
        form.show();
        form.activateWindow();
        // Recorded instead of asserted; tests that depend on focus check it.
        active = QTest::qWaitForWindowActive(&form);
    }

    void type(const QString& name, const QString& password)
    {
        // keyClicks goes through the edit's own key handling, which upper-cases "bayi" to "BAYI".
        QTest::keyClicks(adi, name);
        QTest::keyClicks(sifre, password);
    }
};

/// Waits until the attempt has come to its decision: back to idle, closed with OK, or the
/// program ended with no window left open.
bool waitForDecision(LoginWindow& w, const LoginFixture& f)
{
    return QTest::qWaitFor(
        [&] {
            // An end of the program counts only once no modal window remains, because a window
            // that ended it may still be closing.
            return !w.form.girisSuruyor() ||
                   (!f.seams.exitCodes().isEmpty() && !QApplication::activeModalWidget());
        },
        AttemptTimeoutMs);
}

/// Records the self-update and request windows the login opens and closes them: the
/// self-update once it has ended the program, the request window at once with "Kapat".
struct HandOverWatcher
{
    QStringList shown;
    ModalWatcher watcher;

    HandOverWatcher(const LoginFixture& f)
        : watcher([this, &f](QWidget* modal) {
              // Sampled when the window appears, showing whether the settings were written before
              // the hand-over.
              const bool settingsExist = QFileInfo::exists(f.settingsPath());
              if (auto* update = qobject_cast<Tdosyaindir*>(modal)) {
                  // Until the seams log "end", the handler leaves the window open, and the watcher
                  // shows it again later.
                  if (!f.seams.events().contains(QStringLiteral("end")))
                      return;
                  // Recorded as title|last label line|settings state, for example "Dosya
                  // İndir|Version: 10-9|no settings".
                  shown << update->windowTitle() + "|" +
                               part<QLabel>(*update, "sLabel1")->text().section('\n', -1) + "|" +
                               (settingsExist ? "settings" : "no settings");
                  // Closing it lets the login continue, which the rows for the self-update expect
                  // to end in acceptance.
                  update->done(0); // the real program has ended here
              } else if (auto* request = qobject_cast<Tformistekyeni*>(modal)) {
                  shown << request->windowTitle() + "|" +
                               part<QWebEngineView>(*request, "sitem")
                                   ->url()
                                   .toString(QUrl::FullyEncoded) +
                               "|" + (settingsExist ? "settings" : "no settings");
                  // The request window is closed through its "Kapat" button.
                  QTest::mouseClick(part<QPushButton>(*request, "Button1"), Qt::LeftButton);
              }
          })
    {
    }
};

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decision_data();
    void decision();
    void nameComparedWithItsCase();
    void unreachableServer();
    void settingsFile_data();
    void settingsFile();
    void unwritableSettingsDoNotKeepTheUserOut();
    void enterKeys();
    void noSecondAttemptWhileOneRuns();
    void cancel();
    void salesmanChoosesTheAccount_data();
    void salesmanChoosesTheAccount();
    void salesmanSelectionThatCannotBeFilled();

private:
    QTemporaryDir m_installerDir;
    QString m_installer;
};

void TestLogin::initTestCase()
{
    // The style is applied once for all tests.
    QVERIFY(VisualStyle::apply(QStringLiteral("Zircon"))); // as the program shows it
    m_installer = m_installerDir.filePath(QStringLiteral("setup.exe"));
    // The file only has to exist for the server's installer argument.
    writeFile(m_installer, QByteArray("MZ installer"));
}

void TestLogin::decision_data()
{
    QTest::addColumn<QStringList>("serverArgs");
    QTest::addColumn<QString>("user"); // bound to this workstation; empty: unknown
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("windows"); // "WEB" stands for the web base address
    QTest::addColumn<QList<int>>("exitCodes");
    QTest::addColumn<bool>("settingsWritten");

    const QStringList none;
    QTest::newRow("dealer") << none << "BAYI"
                            << "bayi"
                            << "3333" << true << none << none << QList<int>{} << true;
    QTest::newRow("wrong password")
        << none << "BAYI"
        << "bayi"
        << "3334" << false << QStringList{Refusal} << none << QList<int>{} << false;
    QTest::newRow("another user's name and password")
        << none << "BAYI"
        << "usta"
        << "4444" << false << QStringList{Refusal} << none << QList<int>{} << false;
    QTest::newRow("no password") << none << "BAYI"
                                 << "bayi"
                                 << "" << false << QStringList{Refusal} << none << QList<int>{}
                                 << false;
    // Refused like any other failure, yet the row expects the settings file to be written.
    QTest::newRow("inactive account")
        << none << "PASIF"
        << "pasif"
        << "5555" << false << QStringList{Refusal} << none << QList<int>{} << true;
    // The server fails BuyukGetir with its own text, but the login shows only NoConnection.
    QTest::newRow("error during the call")
        << QStringList{"--fault", "error:BuyukGetir:Veritabanı kilitli"} << "BAYI"
        << "bayi"
        << "3333" << false << QStringList{NoConnection} << none << QList<int>{} << false;
    // With no bound user, the request window opens: the URL carries carino=0, a blank user encoded
    // as %20 and the machine id, then the program ends with code 0.
    QTest::newRow("unknown workstation")
        << none << ""
        << "bayi"
        << "3333" << false << none
        << QStringList{"Oto Korvel B2B İstek Formu|"
                       "WEBformmailgonder.aspx?carino=0&kullanici=%20&id=LOGINTEST1|"
                       "no settings"}
        << QList<int>{0} << false;
    // The self-update ends the program; should its window ever return, the login goes on.
    for (int version : {10, 7}) {
        // For each version, the window line reads "Version: <n>-9" and no settings exist yet; the
        // login is accepted after done(0), and then the settings are written.
        QTest::addRow("server expects version %d", version)
            << QStringList{"--client-version", QString::number(version), "--installer",
                           m_installer,        "--client-package",       m_installer}
            << "BAYI"
            << "bayi"
            << "3333" << true << none
            << QStringList{QStringLiteral("Dosya İndir|Version: %1-9|no settings").arg(version)}
            << QList<int>{0} << true;
    }
}

void TestLogin::decision()
{
    QFETCH(QStringList, serverArgs);
    QFETCH(QString, user);
    QFETCH(QString, typedName);
    QFETCH(QString, typedPassword);
    QFETCH(bool, accepted);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, windows);
    QFETCH(QList<int>, exitCodes);
    QFETCH(bool, settingsWritten);

    LoginFixture f(serverArgs);
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    if (!user.isEmpty())
        QVERIFY(f.bindTo(user));
    // Installed before the window is built, so no hand-over window is missed.
    HandOverWatcher handOver(f);
    LoginWindow w;
    w.type(typedName, typedPassword);
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));

    QCOMPARE(w.form.result() == QDialog::Accepted, accepted);
    QCOMPARE(f.presenter.texts(), messages);
    windows.replaceInStrings(QStringLiteral("WEB"), qEnvironmentVariable("OTOKORVEL_WEB_BASE"));
    QCOMPARE(handOver.shown, windows);
    QCOMPARE(f.seams.exitCodes(), exitCodes);
    QCOMPARE(QFileInfo::exists(f.settingsPath()), settingsWritten);
    if (!f.presenter.entries().isEmpty()) {
        const ScriptedPresenter::Entry& shown = f.presenter.entries().constLast();
        // A refusal is expected with kind 0 and any other message with kind 1; every final message
        // carries buttons 1 << 2 with default 2.
        QCOMPARE(shown.kind, messages.constLast() == Refusal ? 0 : 1);
        QCOMPARE(shown.buttons, 1 << 2);
        QCOMPARE(shown.defaultButton, 2);
        // Back to idle: another attempt may start, from the user name.
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(w.adi->hasFocus());
        QCOMPARE(w.adi->selectedText(), w.adi->text());
    }
    if (accepted) {
        // The server's record with this machine's workstation fields.
        QCOMPARE(w.sbilgi.ADI(), user);
        QCOMPARE(w.sbilgi.BILGISAYARID(), QStringLiteral("LOGINTEST1"));
        QCOMPARE(w.sbilgi.BilgiSayarAdi(), QStringLiteral("LOGINPC"));
        QCOMPARE(w.sbilgi.BilgisayarKullanici(), QStringLiteral("tester"));
        QCOMPARE(w.sbilgi.Icip(), QStringLiteral("10.1.2.3"));
        QCOMPARE(w.sbilgi.Disip(), QStringLiteral("127.0.0.1"));
        QVERIFY(w.sbilgi.Varmi());
    }
}

void TestLogin::nameComparedWithItsCase()
{
    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("BAYI")));
    {
        // A separate connection named "case" edits the server database directly; the braces end
        // `db` before removeDatabase, so the connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "case");
        db.setDatabaseName(f.server.databasePath());
        QVERIFY(db.open());
        // The stored name becomes mixed case while the edit upper-cases what is typed, so the
        // lookup misses and the login is refused.
        QVERIFY(QSqlQuery(db).exec("UPDATE KULLANICI SET ADI = 'Bayi' WHERE ADI = 'BAYI'"));
    }
    QSqlDatabase::removeDatabase("case");

    LoginWindow w;
    w.type("Bayi", "3333"); // the edit makes it BAYI
    QCOMPARE(w.adi->text(), QStringLiteral("BAYI"));
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));
    QCOMPARE(f.presenter.texts(), QStringList{Refusal});
    QCOMPARE(w.form.result(), int(QDialog::Rejected));
    // The session record still holds what the server returned, even though the login was refused.
    QCOMPARE(w.sbilgi.ADI(), QStringLiteral("Bayi")); // the server's data is kept
    QVERIFY(!QFileInfo::exists(f.settingsPath()));
}

void TestLogin::unreachableServer()
{
    LoginFixture f;
    // Listening and then closing yields a local port that nothing listens on.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("OTOKORVEL_SERVER_PORT", QByteArray::number(port));

    LoginWindow w;
    w.type("bayi", "3333");
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));
    // Eleven attempts, each with its own plain message, then the login's own error.
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Message), 11);
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Dialog), 1);
    QCOMPARE(f.presenter.entries().constLast().text, NoConnection);
    QCOMPARE(f.presenter.entries().constLast().kind, 1);
    QVERIFY(w.Button1->isEnabled());
    // The button's idle text and state are restored after the failed attempt.
    QCOMPARE(w.Button1->text(), QStringLiteral("Giriş!"));
    QVERIFY(w.RxGIFAnimator1->isHidden());
    QVERIFY(!w.RxGIFAnimator1->isRunning());
}

void TestLogin::settingsFile_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("remembered"); // the "hatırla" line after the login

    // The key is kept in UTF-8 bytes, as it appears in the file.
    const QByteArray key = "hat\xc4\xb1rla";
    QTest::newRow("missing") << QByteArray() << true << ""
                             << "" << key + "=1";
    // CRLF line ends are read as well as LF.
    QTest::newRow("remembered") << "[kullanici]\r\nisim=BAYI\r\nsifre=3333\r\n" + key + "=1\r\n"
                                << true << "BAYI"
                                << "3333" << key + "=1";
    // With the key at 0, the fields stay empty even though the file holds a name and password.
    QTest::newRow("not remembered") << "[kullanici]\nisim=BAYI\nsifre=3333\n" + key + "=0\n"
                                    << false << ""
                                    << "" << key + "=0";
    QTest::newRow("key missing counts as remembered")
        << QByteArray("[kullanici]\nisim=BAYI\nsifre=3333\n") << true << "BAYI"
        << "3333" << key + "=1";
}

void TestLogin::settingsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, checked);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QByteArray, remembered);

    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("BAYI")));
    if (!file.isEmpty())
        writeFile(f.settingsPath(), file);

    LoginWindow w;
    QCOMPARE(w.benihatirla->isChecked(), checked);
    QCOMPARE(w.adi->text(), name);
    QCOMPARE(w.sifre->text(), password);
    // Typing is needed only when the file filled nothing.
    if (name.isEmpty())
        w.type("bayi", "3333");
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));
    QCOMPARE(w.form.result(), int(QDialog::Accepted));

    // Lines are split on '\n' alone, so the expected lines only match if the written file uses
    // bare LF line ends, even when it was read with CRLF.
    const QList<QByteArray> lines = readFile(f.settingsPath()).split('\n');
    QVERIFY(lines.contains("[kullanici]"));
    QVERIFY(lines.contains("isim=BAYI"));
    QVERIFY(lines.contains("sifre=3333"));
    QVERIFY2(lines.contains(remembered), readFile(f.settingsPath()).constData());
}

void TestLogin::unwritableSettingsDoNotKeepTheUserOut()
{
    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("BAYI")));
    // A folder where the file should be: the settings cannot be written.
    QVERIFY(QDir().mkpath(f.settingsPath()));

    LoginWindow w;
    w.type("bayi", "3333");
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));
    // The failed write shows one error, but the login is still accepted.
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Error), 1);
    QCOMPARE(w.form.result(), int(QDialog::Accepted));
}

void TestLogin::enterKeys()
{
    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("BAYI")));
    LoginWindow w;
    QVERIFY(w.active);
    QVERIFY(w.adi->hasFocus());

    // Empty or blank user name: warned, the focus stays.
    for (const QString blank : {"", "   "}) {
        w.adi->setText(blank);
        QTest::keyClick(w.adi, Qt::Key_Return);
        QCOMPARE(f.presenter.texts().constLast(),
                 QStringLiteral("Lütfen kullanıcı adını giriniz !"));
        QCOMPARE(f.presenter.entries().constLast().shown, ScriptedPresenter::Shown::Message);
        // Each warning plays sound 16; takeFirst consumes it, so each loop pass checks its own
        // sound.
        QCOMPARE(f.sound.played.takeFirst(), 16u);
        QVERIFY(w.adi->hasFocus());
        // The whole content is selected, which for an empty name is "".
        QCOMPARE(w.adi->selectedText(), blank);
    }
    QTest::keyClicks(w.adi, "bayi");
    QCOMPARE(w.adi->text(), QStringLiteral("BAYI"));
    w.sifre->setText("33");
    // Enter in the name field moves to the password and selects it, without starting an attempt.
    QTest::keyClick(w.adi, Qt::Key_Enter);
    QVERIFY(w.sifre->hasFocus());
    QCOMPARE(w.sifre->selectedText(), QStringLiteral("33"));

    // Empty password: warned, nothing starts.
    f.presenter.clear();
    w.sifre->clear();
    QTest::keyClick(w.sifre, Qt::Key_Return);
    QCOMPARE(f.presenter.texts(), QStringList{"Lütfen kullanıcı şifresini giriniz !"});
    QCOMPARE(f.sound.played, QList<unsigned>{16});
    QVERIFY(!w.form.girisSuruyor());
    QVERIFY(w.sifre->hasFocus());

    QTest::keyClicks(w.sifre, "3333");
    QCOMPARE(w.sifre->text(), QStringLiteral("3333"));
    QCOMPARE(w.sifre->displayText(), QStringLiteral("****"));
    QTest::keyClick(w.sifre, Qt::Key_Return);
    // Return with both fields filled starts the attempt at once.
    QVERIFY(w.form.girisSuruyor());
    QVERIFY(waitForDecision(w, f));
    QCOMPARE(w.form.result(), int(QDialog::Accepted));
}

void TestLogin::noSecondAttemptWhileOneRuns()
{
    // The delay keeps the attempt running while the test tries to start more.
    LoginFixture f({"--fault", "delay:BuyukGetir:800"});
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("BAYI")));
    LoginWindow w;
    QVERIFY(w.active);
    w.type("bayi", "3333");

    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QCOMPARE(w.Button1->text(), QStringLiteral("Bağlanıyor..."));
    QVERIFY(!w.Button1->isEnabled());
    QVERIFY(w.RxGIFAnimator1->isVisible());
    QVERIFY(w.RxGIFAnimator1->isRunning());
    // A click, a direct call and Return all arrive during the call; a BuyukGetir count of 1 at the
    // end shows that none of them started a second attempt.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    w.form.Button1Click();
    QTest::keyClick(w.sifre, Qt::Key_Return);
    // The caption returns to "Giriş!" while the button stays disabled until the decision.
    QTRY_COMPARE(w.Button1->text(), QStringLiteral("Giriş!"));
    // The edits stay usable while the call runs; Enter still starts nothing.
    QVERIFY(w.adi->isEnabled() && w.sifre->isEnabled());
    QVERIFY(!w.Button1->isEnabled());
    QTest::keyClick(w.sifre, Qt::Key_Return);
    QVERIFY(waitForDecision(w, f));

    QCOMPARE(w.form.result(), int(QDialog::Accepted));
    QCOMPARE(f.server.callCount(QStringLiteral("BuyukGetir")), 1);
}

void TestLogin::cancel()
{
    LoginFixture f;
    LoginWindow w;
    // "Button2" ends the program with code 0 at once.
    QTest::mouseClick(part<QPushButton>(w.form, "Button2"), Qt::LeftButton);
    QCOMPARE(f.seams.exitCodes(), QList<int>{0});

    // Escape does not close the window; the close box closes it without OK, and the opener
    // then ends the program.
    QTest::keyClick(&w.form, Qt::Key_Escape);
    QVERIFY(w.form.isVisible());
    QVERIFY(w.form.close());
    QCOMPARE(w.form.result(), int(QDialog::Rejected));
    // Closing records no second exit code.
    QCOMPARE(f.seams.exitCodes(), QList<int>{0});
}

void TestLogin::salesmanChoosesTheAccount_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("action"); // in the customer selection
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("carino");

    QTest::newRow("salesman chooses") << "MEHMET"
                                      << "1111"
                                      << "choose" << true << 1200;
    QTest::newRow("sales manager chooses") << "AYSE"
                                           << "2222"
                                           << "choose" << true << 1201;
    QTest::newRow("close box ends the program") << "MEHMET"
                                                << "1111"
                                                << "close" << false << 0;
    QTest::newRow("Vazgeç ends the program") << "MEHMET"
                                             << "1111"
                                             << "Vazgeç" << false << 0;
}

void TestLogin::salesmanChoosesTheAccount()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, action);
    QFETCH(bool, accepted);
    QFETCH(int, carino);

    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(user));
    QStringList seen;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* seccari = qobject_cast<Tseccari*>(modal);
        // Only the first showing is answered; once `seen` is filled, later visits are ignored.
        if (seccari == nullptr || !seen.isEmpty())
            return;
        // The counters are filled before the window shows.
        seen << part<QToolButton>(*seccari, "alinditus")->text()
             << (QFileInfo::exists(f.settingsPath()) ? "settings" : "no settings");
        if (action == QLatin1String("choose")) {
            seccari->sBitBtn2Click();
            auto& cariler = *part<ClientDataSet>(*seccari, "CARILER");
            QVERIFY(cariler.Locate(QStringLiteral("CARINO"), carino));
            // RecNo counts from 1 and grid rows from 0.
            part<DataGrid>(*seccari, "cxGrid1")->focusRow(cariler.RecNo() - 1);
            QTest::mouseClick(part<QPushButton>(*seccari, "Button1"), Qt::LeftButton);
        } else if (action == QLatin1String("close")) {
            seccari->close();
        } else {
            QTest::mouseClick(part<QPushButton>(*seccari, "Button2"), Qt::LeftButton);
            // The exit codes are counted at the click, before the window is closed.
            seen << QString::number(f.seams.exitCodes().size());
            // Closing the window stands for the program having ended.
            seccari->done(0); // the real program has ended here
        }
    });
    LoginWindow w;
    w.type(user, password);
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));

    // The second entry is the settings state recorded when the selection showed.
    QCOMPARE(seen.mid(1, 1), QStringList{"settings"});
    QVERIFY(seen.value(0).toInt() > 0);
    QCOMPARE(w.form.result() == QDialog::Accepted, accepted);
    QCOMPARE(f.seams.exitCodes().isEmpty(), accepted);
    if (action == QLatin1String("Vazgeç"))
        QCOMPARE(seen.value(2), QStringLiteral("1")); // at the click, before the window closed
    if (accepted) {
        QCOMPARE(w.sbilgi.CARINO(), carino);
        // The code follows from the account number: 1200 gives "120.01.001" and 1201 gives
        // "120.01.002".
        QCOMPARE(w.sbilgi.carikod(),
                 QStringLiteral("120.01.%1").arg(carino - 1199, 3, 10, QLatin1Char('0')));
        QVERIFY(!w.sbilgi.CariAdi().isEmpty());
        QCOMPARE(w.sbilgi.ADI(), user);
    } else {
        QVERIFY(f.seams.exitCodes().constFirst() == 0);
    }
}

void TestLogin::salesmanSelectionThatCannotBeFilled()
{
    // With TusSonuclariVer failing, the salesman's selection cannot be filled, and its error
    // should be shown once.
    LoginFixture f({"--fault", "error:TusSonuclariVer:Veritabanı kilitli"});
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    QVERIFY(f.bindTo(QStringLiteral("MEHMET")));
    LoginWindow w;
    w.type("mehmet", "1111");
    w.form.Button1Click();
    QVERIFY(waitForDecision(w, f));

    // The error is shown and another attempt may start; the program goes on.
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Error), 1);
    QVERIFY(f.presenter.texts().constFirst().contains(QStringLiteral("Veritabanı kilitli")));
    QVERIFY(f.seams.exitCodes().isEmpty());
    QVERIFY(w.form.isVisible());
    QVERIFY(w.Button1->isEnabled());
    QVERIFY(!w.form.girisSuruyor());
}

WEBENGINE_TEST_MAIN(TestLogin)
#include "tst_login.moc"
