/*
 * Qt Test suite that builds the main window TForm1 and checks its named parts: tabs, menu, legend
 * labels, busy animations, grids and header labels. Data-driven rows cover user types,
 * close-confirmation answers, label names and designed fonts. ShownWindow resizes a shown window
 * and waits for the stock grid to follow, so width-dependent layouts can be checked on both sides
 * of TForm1::WideWidth. The StartupBatch tests check step order, threads, errors and teardown on
 * their own, without a window. Fixture tests answer modal dialogs through ModalWatcher callbacks,
 * and a presenter installed with MessagePresenter::install must be removed before it goes out of
 * scope.
 */
#include "AnimatedPicture.h"
#include "AppError.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DialogPresenter.h"
#include "GridWidthCheck.h"
#include "LoginFixture.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "MesajDialog.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "ScriptedPresenter.h"
#include "StartupBatch.h"
#include "TForm1.h"
#include "TabSheet.h"
#include "Tacilisreklam.h"
#include "TaskPool.h"
#include "Tgirisform.h"
#include "Ticker.h"
#include "TickerPanel.h"
#include "VisualStyle.h"
#include "WebEngineTestMain.h"
#include "WorkGrids.h"
#include "WorkTabs.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QThread>
#include <QTimer>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

// Keys are written as "grid:KEY" for columnState; all ten must match the salesman flag of each
// userTypes row.
const QStringList SalesmanColumns{
    "cxGrid1:KALAN",      "cxGrid1:ALINANSIPARIS",      "cxGrid1:VERILENSIPARIS",
    "cxGrid6:KALAN",      "cxGrid6:ALINANSIPARIS",      "cxGrid6:VERILENSIPARIS",
    "cxkampanyali:KALAN", "cxkampanyali:ALINANSIPARIS", "cxkampanyali:VERILENSIPARIS",
    "cxGrid2:KALAN"};
// In the data table, only type 4 hides these campaign price columns.
const QStringList CampaignColumns{"cxGrid1:KAMPFIYAT", "cxGrid1:K", "cxGrid6:K",
                                  "cxGrid6:KAMPFIYAT"};
// In the data table, only dealer type 3 hides the cart status column.
const QStringList CartStatus{"cxGrid2:DURUM"};

DataGrid* gridNamed(TForm1& w, const QString& name)
{
    // findChild searches every descendant by object name and gives null when no child has that
    // name.
    return w.findChild<DataGrid*>(name);
}

/// "grid:KEY" shown and offered (true) or hidden and withdrawn (false).
bool columnState(TForm1& w, const QString& gridAndKey, bool shown)
{
    // section(':', 0, 0) keeps the text before the first colon and section(':', 1) keeps
    // everything after it, so "cxkampanyali:KALAN" gives grid "cxkampanyali" and key "KALAN".
    DataGrid* grid = gridNamed(w, gridAndKey.section(':', 0, 0));
    const QString key = gridAndKey.section(':', 1);
    // Both checks must agree with shown, so a column that is hidden but still offered counts as a
    // mismatch.
    return grid->isColumnVisible(key) == shown && WorkGrids::isOffered(*grid, key) == shown;
}

QStringList tabCaptions(const WorkTabs& tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions << tabs.tabText(i);
    return captions;
}

// Separators become "-", so the expected lists read like the menu's layout; an action without text
// appears as an empty string.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

/// The main window shown at a given size, with the stock grid laid out for it.
struct ShownWindow
{
    TForm1 w;
    // Members are built in declaration order, so w already exists when m takes it by reference.
    const MainWindowParts m{w};

    explicit ShownWindow(int width)
    {
        // The height stays at 700, so only the width varies between layouts.
        w.resize(width, 700);
        w.show();
    }
    bool resizeTo(int width)
    {
        w.resize(width, 700);
        // The grid may settle after the resize, so this polls (default timeout) until cxGrid1 is
        // wider than width minus 40, e.g. more than 1112 px for 1152. On timeout it returns false,
        // which callers check with QVERIFY.
        return QTest::qWaitFor([&] { return m.cxGrid1->width() > width - 40; });
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function; if it fails, Qt Test skips the whole suite.
    void initTestCase() { QVERIFY(VisualStyle::apply(QStringLiteral("Zircon"))); }
    void partsOfTheWindow();
    void userTypes_data();
    void userTypes();
    void closeConfirmation_data();
    void closeConfirmation();
    void stockGridLayoutFollowsTheWidth();
    void reducedViewPriceColumnsFollowTheWidth();
    void tabPagesHearShowAndHide();
    void startupBatchRunsStepsInOrder();
    void uncaughtErrorEndsTheBatchAfterItsCompletion();
    void batchOfAGoneWindowChangesNothing();
    void errorsEscapingHandlersAreShown();
    void serverTextsArePlain_data();
    void serverTextsArePlain();
    void designedFontsReachTheParts_data();
    void designedFontsReachTheParts();
    void smallScreen();
    void webSiteItem();
    void loginLandsInTheAdaptedWindow();
    void cancelledLoginEndsTheProgram();
};

void TestMainWindow::partsOfTheWindow()
{
    TForm1 w;
    const MainWindowParts m(w);
    QCOMPARE(
        tabCaptions(*m.sPageControl1),
        QStringList({"Stok Listesi", "Sepet", "Önceki Siparişler", "Cari Ekstre", "Yeni Stoklar",
                     "Kampanyalı Stoklar", "Duyurular", "Bakiyeler", "Sanal Pos"}));
    // The stock list is the page a new window starts on.
    QCOMPARE(m.sPageControl1->currentWidget(), m.sPageControl1->sstoklistesi);
    QCOMPARE(m.sPageControl1->iconSize(), QSize(32, 32));
    for (int i = 0; i < m.sPageControl1->count(); ++i)
        QVERIFY2(!m.sPageControl1->tabIcon(i).isNull(), qPrintable(m.sPageControl1->tabText(i)));
    const QMenu* menu = part<QMenu>(w, "Genelmenu");
    QCOMPARE(menuTexts(menu),
             QStringList({"Mail Gönder", "-", "Şifre Değiştirme İsteği", "-", "", "-", "Çıkış",
                          "-", "Raporlar", "-", "Hızlı Sipariş", "-", "Kısayol Tuşları"}));
    // "Raporlar" until the user type offers it.
    QVERIFY(!part<QAction>(*menu, "R1")->isVisible());
    // These four menu items are visible on a new window, before any user type is applied.
    for (const char* shown : {"M1", "N4", "WebSitesi1", "G1"})
        QVERIFY2(part<QAction>(*menu, shown)->isVisible(), shown);
    QStringList legend;
    // Labels with empty text are skipped, and the expected order follows the order in which
    // findChildren returns them.
    for (const QLabel* label : part<QWidget>(w, "Panel3")->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            legend << label->text();
    }
    QCOMPARE(legend,
             QStringList({"Durum Açıklaması:    ", " Stok mevcut  ", " Telefon Açınız  ",
                          " Yolda  ", " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  "}));
    // Nothing is busy, no banner has arrived, the news line is alone at the bottom.
    const QList<AnimatedPicture*> busy =
        part<QWidget>(w, "Panel2")->findChildren<AnimatedPicture*>();
    // Panel2 holds exactly seven animations, and every one must be both hidden and stopped.
    QCOMPARE(busy.size(), 7);
    for (const AnimatedPicture* animation : busy)
        QVERIFY2(animation->isHidden() && !animation->isRunning(),
                 qPrintable(animation->objectName()));
    QCOMPARE(part<AnimatedPicture>(w, "RxGIFAnimator2")->height(), 0);
    QCOMPARE(part<QWidget>(w, "Panel5")->height(), TickerPanel::NewsHeight);
    QVERIFY(part<QWidget>(w, "RealTimeMarquee1")->isHidden());
    QVERIFY(part<QWidget>(w, "musteritus")->isHidden());
    // Typed lower-case text must come out upper-case in the search edit.
    QTest::keyClicks(m.araedit, "fren");
    QCOMPARE(m.araedit->text(), QStringLiteral("FREN"));
}

void TestMainWindow::userTypes_data()
{
    // Each row pairs a user type with the expected state of three column groups plus the
    // "musteritus" button and the R1 action; 0 and 5 fall outside 1 to 4 and get their own
    // combination.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("cartStatus");
    QTest::addColumn<bool>("campaign");

    QTest::newRow("1 salesman") << 1 << true << true << true;
    QTest::newRow("2 sales manager") << 2 << true << true << true;
    QTest::newRow("3 dealer") << 3 << false << false << true;
    QTest::newRow("4 reduced view") << 4 << false << true << false;
    QTest::newRow("0 unknown") << 0 << false << true << true;
    QTest::newRow("5 unknown") << 5 << false << true << true;
}

void TestMainWindow::userTypes()
{
    QFETCH(int, type);
    QFETCH(bool, salesman);
    QFETCH(bool, cartStatus);
    QFETCH(bool, campaign);

    TForm1 w;
    const MainWindowParts m(w);
    // The type is set first and only takes effect through KullaniciTipineGoreAyarla.
    w.sbilgi.SetMusteriTipi(type);
    w.KullaniciTipineGoreAyarla();

    // "Başka Cari Seç" and "Raporlar" are the salesmen's.
    QCOMPARE(part<QWidget>(w, "musteritus")->isVisibleTo(&w), salesman);
    QCOMPARE(part<QAction>(w, "R1")->isVisible(), salesman);
    QCOMPARE(m.sPageControl1->isTabVisible(m.sPageControl1->indexOf(m.sPageControl1->skampanyali)),
             campaign);
    for (const QString& column : SalesmanColumns)
        QVERIFY2(columnState(w, column, salesman), qPrintable(column));
    for (const QString& column : CampaignColumns)
        QVERIFY2(columnState(w, column, campaign), qPrintable(column));
    for (const QString& column : CartStatus)
        QVERIFY2(columnState(w, column, cartStatus), qPrintable(column));
}

void TestMainWindow::closeConfirmation_data()
{
    // answer selects how the watcher replies; exitCodes is what the seams should record: a single
    // 0 when the program ends, nothing when it stays open.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QList<int>>("exitCodes");

    QTest::newRow("Enter answers Yes") << "Enter" << false << QList<int>{0};
    QTest::newRow("Evet from the menu's Çıkış") << "Evet" << true << QList<int>{0};
    QTest::newRow("Hayır") << "Hayır" << false << QList<int>{};
    QTest::newRow("Escape") << "Escape" << false << QList<int>{};
    QTest::newRow("close box") << "close box" << true << QList<int>{};
}

void TestMainWindow::closeConfirmation()
{
    QFETCH(QString, answer);
    QFETCH(bool, fromMenu);
    QFETCH(QList<int>, exitCodes);

    // exitCodes() and played are read at the end to see whether the program asked to end and which
    // sound was played.
    RecordingSeams seams;
    RecordingSound sound;
    TForm1 w;
    DialogPresenter presenter(&w);
    // The presenter is a local variable, so it is removed again before the function returns and no
    // later test reaches it.
    MessagePresenter::install(&presenter);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QString asked;
    QStringList buttons;
    // Called for each modal widget; the asked guard makes only the first MesajDialog be recorded
    // and answered.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<MesajDialog*>(modal);
        if (!dialog || !asked.isEmpty())
            return;
        asked = dialog->windowTitle() + "|" + dialog->textLabel()->text();
        for (QPushButton* button : dialog->buttonsInOrder())
            buttons << button->text();
        // Enter and Escape go to the focused widget, so the dialog's default and cancel handling
        // decide the answer.
        if (answer == "Enter" || answer == "Escape")
            QTest::keyClick(QApplication::focusWidget(),
                            answer == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        else if (answer == "close box")
            dialog->close();
        else
            dialog->button(answer == "Evet" ? 0 : 1)->click();
    });
    // The menu row triggers G1, while the other rows call close(), which goes through the window's
    // close event.
    if (fromMenu)
        part<QAction>(w, "G1")->trigger();
    else
        w.close();
    MessagePresenter::install(nullptr);

    QCOMPARE(asked, QStringLiteral("Soru|Programdan Çıkmak İstiyor musunuz ?"));
    QCOMPARE(buttons, QStringList({"Evet", "Hayır"}));
    // Exactly one sound, with code 32, is played each time the question is asked.
    QCOMPARE(sound.played, QList<unsigned>{32});
    QCOMPARE(seams.exitCodes(), exitCodes);
    QVERIFY(w.isVisible()); // the program ends, or it goes on as it was
}

void TestMainWindow::stockGridLayoutFollowsTheWidth()
{
    ShownWindow s(1300);
    TForm1& w = s.w;
    const MainWindowParts m(w);
    DataGrid& grid = *m.cxGrid1;
    const QStringList prices{"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"};
    // OEM1 is shown here so that its fixed width can be checked in the narrow layout.
    grid.setColumnVisible("OEM1", true); // as the user may show it

    // 1153 and then 1152 fall on the two sides of TForm1::WideWidth as this test expects, and
    // going back to 1153 checks that the wide layout returns.
    for (int width : {1153, 1152, 1153}) {
        QVERIFY(s.resizeTo(width));
        const bool wide = width > TForm1::WideWidth;
        for (const QString& price : prices)
            QCOMPARE(grid.isColumnVisible(price), wide);
        QCOMPARE(grid.isColumnVisible(WorkGrids::FiyatBilgisi), !wide);
        QCOMPARE(grid.rowHeight(), wide ? 60 : 100);

        // The narrow layout's fixed widths (OEM 80, summary 150) come out of the width
        // before the weights share the rest.
        const QStringList fixed{"OEM1", WorkGrids::FiyatBilgisi};
        // An empty string means no width problem; in the wide layout no column is held out of the
        // weighted share.
        const QString problem = weightedWidthsProblem(grid, "ADI", wide ? QStringList() : fixed);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (!wide) {
            QCOMPARE(grid.columnWidth("OEM1"), 80);
            QCOMPARE(grid.columnWidth(WorkGrids::FiyatBilgisi), 150);
        }
    }

    // While a search runs the layout waits.
    m.araedit->setEnabled(false);
    QVERIFY(s.resizeTo(1000));
    QCOMPARE(grid.rowHeight(), 60);
    QVERIFY(grid.isColumnVisible("KDVDAHIL"));
}

void TestMainWindow::reducedViewPriceColumnsFollowTheWidth()
{
    ShownWindow s(1000);
    s.w.sbilgi.SetMusteriTipi(4);
    s.w.KullaniciTipineGoreAyarla();
    QVERIFY(!s.m.cxGrid1->isColumnVisible("KAMPFIYAT"));
    // Type 4 starts with KAMPFIYAT hidden at width 1000; widening to 1300 must show it and
    // NETFIYAT again.
    for (int width : {1300, 1000, 1300}) {
        QVERIFY(s.resizeTo(width));
        const bool wide = width > TForm1::WideWidth;
        QCOMPARE(s.m.cxGrid1->isColumnVisible("KAMPFIYAT"), wide);
        QCOMPARE(s.m.cxGrid1->isColumnVisible("NETFIYAT"), wide);
    }
    // Even while the width shows the column, its offered flag stays false for type 4.
    QVERIFY(!s.m.cxGrid1->columns()[s.m.cxGrid1->columnIndex("KAMPFIYAT")].offered);
}

void TestMainWindow::tabPagesHearShowAndHide()
{
    // The cart page fetches when shown; without a server its connection messages stay here.
    ScriptedPresenter presenter;
    TForm1 w;
    const MainWindowParts m(w);
    WorkTabs& tabs = *m.sPageControl1;
    // The spies count the TabSheet Show and Hide signals of the cart and stock pages.
    QSignalSpy cartShown(tabs.ssepet, &TabSheet::Show);
    QSignalSpy cartHidden(tabs.ssepet, &TabSheet::Hide);
    QSignalSpy stockHidden(tabs.sstoklistesi, &TabSheet::Hide);
    // Moving from the stock page to the cart emits one Show for the cart and one Hide for the
    // stock page.
    tabs.setActiveSheet(tabs.ssepet);
    QCOMPARE(cartShown.count(), 1);
    QCOMPARE(stockHidden.count(), 1);
    tabs.setActiveSheet(tabs.sonceki);
    QCOMPARE(cartHidden.count(), 1);
    QCOMPARE(tabs.activeSheet(), tabs.sonceki);

    // A count in a caption is shown as written.
    tabs.ssepet->setCaption(QStringLiteral("12=Sepet"));
    QCOMPARE(tabs.tabText(tabs.indexOf(tabs.ssepet)), QStringLiteral("12=Sepet"));
    // A hidden tab cannot be chosen.
    tabs.skampanyali->setTabVisible(false);
    // Choosing a hidden tab leaves sonceki as the active sheet.
    tabs.setActiveSheet(tabs.skampanyali);
    QCOMPARE(tabs.activeSheet(), tabs.sonceki);
    // Waits up to 20 s for the TaskPool work started by the cart fetch, then delivers posted
    // events while the presenter and window still exist.
    QVERIFY(QTest::qWaitFor([] { return TaskPool::waitForDone(0); }, 20000));
    QCoreApplication::sendPostedEvents();
}

void TestMainWindow::startupBatchRunsStepsInOrder()
{
    // Each loader returns a copy of ran with its own name added, so "a", "b", "c" come out only if
    // each loader starts after the previous applier: a sees [] and returns [a], then b sees [a]
    // and returns [a, b].
    StartupBatch batch;
    QStringList ran;
    QList<QThread*> workers;
    // name is captured by value, so each lambda keeps its own letter after the loop moves on.
    for (const QString name : {"a", "b", "c"}) {
        batch.add(
            [&, name] {
                workers << QThread::currentThread();
                // Each loader starts only after the previous one is on screen.
                return QStringList(ran) << name;
            },
            [&](QStringList seen) {
                // Appliers must run on the GUI thread, not on the worker thread.
                QCOMPARE(QThread::currentThread(), qApp->thread());
                ran = seen;
            });
    }
    // A step added with a single function runs after the three loader steps.
    batch.add([&] { ran << "header"; });
    bool done = false;
    // QTRY_VERIFY keeps the event loop running until the completion callback sets done or the
    // default timeout passes.
    batch.start([&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(ran, QStringList({"a", "b", "c", "header"}));
    QCOMPARE(workers.size(), 3);
    QVERIFY(workers[0] != QThread::currentThread());
    // All three loaders ran on one shared worker thread, separate from the test's thread.
    QVERIFY(workers[0] == workers[1] && workers[1] == workers[2]);
}

void TestMainWindow::uncaughtErrorEndsTheBatchAfterItsCompletion()
{
    ScriptedPresenter presenter;
    StartupBatch batch;
    QStringList ran;
    batch.add([&] { ran << "a"; });
    // The explicit int return type gives the throwing loader a result type that matches its int
    // applier; neither that applier nor the "c" step must run.
    batch.add([]() -> int { throw AppError(QStringLiteral("Banner okunamadı")); },
              [&](int) { ran << "b"; });
    batch.add([&] { ran << "c"; });
    int messagesAtCompletion = -1;
    // The completion records how many messages exist when it runs, which shows whether it ran
    // before the error was shown.
    batch.start([&] { messagesAtCompletion = presenter.entries().size(); });
    QTRY_COMPARE(presenter.entries().size(), 1);
    QCOMPARE(ran, QStringList{"a"});
    QCOMPARE(messagesAtCompletion, 0); // the completion ran first
    QCOMPARE(presenter.entries()[0].shown, ScriptedPresenter::Shown::Error);
    QCOMPARE(presenter.entries()[0].text, QStringLiteral("Banner okunamadı"));
}

void TestMainWindow::batchOfAGoneWindowChangesNothing()
{
    auto batch = std::make_unique<StartupBatch>();
    // A QSemaphore starts with no resources, so the loader blocks in acquire until release below.
    QSemaphore go;
    bool applied = false;
    bool completed = false;
    batch->add(
        [&] {
            go.acquire();
            return 1;
        },
        [&](int) { applied = true; });
    batch->start([&] { completed = true; });
    // The batch is destroyed while its loader is still blocked; only after that may the loader
    // return.
    batch.reset();
    go.release();
    QVERIFY(QTest::qWaitFor([] { return TaskPool::waitForDone(0); }, 20000));
    // Delivers any queued applier or completion call; both flags must stay false because the batch
    // is gone.
    QCoreApplication::processEvents();
    QVERIFY(!applied);
    QVERIFY(!completed);
}

void TestMainWindow::errorsEscapingHandlersAreShown()
{
    ScriptedPresenter presenter;
    // Both throws leave timer callbacks inside the event loop; the test expects each to reach the
    // presenter as an error, in order, whether it is an AppError or the what() text of a
    // std::exception.
    QTimer::singleShot(0, [] { throw AppError(QStringLiteral("Sunucu hatası: kayıt yok")); });
    QTimer::singleShot(0, [] { throw std::runtime_error("disk full"); });
    QTRY_COMPARE(presenter.texts(), QStringList({"Sunucu hatası: kayıt yok", "disk full"}));
    QCOMPARE(presenter.count(ScriptedPresenter::Shown::Error), 2);
}

void TestMainWindow::serverTextsArePlain_data()
{
    QTest::addColumn<QString>("label");
    // These four header labels all show text received from the server.
    for (const char* name : {"kullanicilbl", "cariadilbl", "saticilbl", "lbluyarbakiye"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::serverTextsArePlain()
{
    QFETCH(QString, label);
    TForm1 w;
    auto* shown = w.findChild<QLabel*>(label);
    QVERIFY(shown);
    // A name with a tag in it is shown as written, not as bold text.
    shown->setText(QStringLiteral("<b>KORKMAZ</b> & OĞUL"));
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    // Because tags are shown literally, the size hint must be wider than the advance of the text
    // without them.
    QVERIFY(shown->sizeHint().width() >
            shown->fontMetrics().horizontalAdvance(QStringLiteral("KORKMAZ & OĞUL")));
}

void TestMainWindow::designedFontsReachTheParts_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // The window's own font: bold Tahoma 13 px.
    QTest::newRow("tab bar") << "qt_tabwidget_tabbar"
                             << "Tahoma" << 13 << true;
    QTest::newRow("header name") << "kullanicilbl"
                                 << "Tahoma" << 13 << true;
    QTest::newRow("button") << "musteritus"
                            << "Tahoma" << 13 << true;
    // The grids' fonts reach the rows they paint.
    QTest::newRow("stock rows") << "cxGrid1"
                                << "Arial" << 13 << false;
    QTest::newRow("statement rows") << "cxGrid5"
                                    << "Tahoma" << 15 << false;
    QTest::newRow("announcement rows") << "cxGridduyuru"
                                       << "Arial" << 11 << false;
}

void TestMainWindow::designedFontsReachTheParts()
{
    QFETCH(QString, part);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TForm1 w;
    w.show();
    auto* shown = w.findChild<QWidget*>(part);
    QVERIFY(shown);
    // For a grid, the font is read from its inner view, where the rows are painted.
    if (auto* grid = qobject_cast<DataGrid*>(shown))
        shown = grid->view();
    // Under the program's style sheet, which by itself keeps a parent's font from its parts.
    QVERIFY(!qApp->styleSheet().isEmpty());
    const QFont font = shown->font();
    QCOMPARE(font.family(), family);
    // pixelSize() is -1 when a font was set in points, so these fonts must be set in pixels.
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
}

void TestMainWindow::smallScreen()
{
    MainWindowFixture f;
    // Logs in the dealer account at a width of 1024; on failure the fixture's error text is
    // reported.
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI"), 1024), qPrintable(f.error()));
    TForm1& w = f.w();
    w.resize(1024, 768);
    const QRect screen(0, 0, 1024, 768);
    // Waits until the window really reaches 1024x768, and the next line checks that its minimum
    // width still fits.
    QVERIFY(QTest::qWaitFor([&] { return w.size() == screen.size(); }));
    QVERIFY(w.minimumSizeHint().width() <= 1024);
    const MainWindowParts m(w);
    // After each action, the test waits on the fixture's bosta() before checking results.
    QVERIFY(f.bosta());

    // The stock list's narrow layout: the price summary lies wholly inside the grid.
    QTest::keyClicks(m.araedit, QStringLiteral("FREN"));
    QTest::keyClick(m.araedit, Qt::Key_Return);
    QVERIFY(f.bosta());
    QVERIFY(m.stok->RecordCount() > 0);
    QVERIFY(m.cxGrid1->isColumnVisible(WorkGrids::FiyatBilgisi));
    QTableView* stockView = m.cxGrid1->view();
    const int summary = m.cxGrid1->columnIndex(WorkGrids::FiyatBilgisi);
    // The right edge is the section's viewport position plus its width, so a scrolled header is
    // taken into account.
    const int right = stockView->horizontalHeader()->sectionViewportPosition(summary) +
                      stockView->horizontalHeader()->sectionSize(summary);
    QVERIFY2(right <= stockView->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(stockView->viewport()->width())));
    // The stock view's rectangle, mapped into window coordinates, must overlap the 1024x768
    // screen.
    QVERIFY(QRect(stockView->mapTo(&w, QPoint(0, 0)), stockView->size()).intersects(screen));

    // The cart's "Gönder" lies on the screen.
    m.sPageControl1->setActiveSheet(m.sPageControl1->ssepet);
    QVERIFY(f.bosta());
    // The button is looked up by name under Panel4, and its caption is checked to make sure it is
    // the right one.
    auto* gonder = part<QWidget>(w, "Panel4")->findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(gonder->text(), QStringLiteral("Gönder"));
    QVERIFY(gonder->isVisible());
    const QRect placed(gonder->mapTo(&w, QPoint(0, 0)), gonder->size());
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())));
    // The header's names are not cut.
    for (const char* name : {"kullanicilbl", "cariadilbl"}) {
        const auto* label = part<QLabel>(w, name);
        // Each label must be at least as wide as its text's horizontal advance in its own font.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
    }
}

void TestMainWindow::webSiteItem()
{
    RecordingSeams seams;
    // The variable is set before the window is built and removed once the item has been triggered.
    qputenv("OTOKORVEL_WEB_BASE", "http://www.example.com.tr");
    TForm1 w;
    const MainWindowParts m(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    m.araedit->setText("FREN");
    part<QAction>(w, "WebSitesi1")->trigger();
    qunsetenv("OTOKORVEL_WEB_BASE");
    QCOMPARE(seams.opened().size(), 1);
    // The opened target ends in a slash and has no parameters, so the search text is not sent.
    QCOMPARE(seams.opened()[0].target, QStringLiteral("http://www.example.com.tr/"));
    QVERIFY(seams.opened()[0].parameters.isEmpty());
    // After the item is triggered, focus returns to the search edit with its text selected.
    QVERIFY(m.araedit->hasFocus());
    QCOMPARE(m.araedit->selectedText(), QStringLiteral("FREN"));
}

void TestMainWindow::loginLandsInTheAdaptedWindow()
{
    LoginFixture f;
    QVERIFY2(f.server.started(), qPrintable(f.server.error()));
    // The fixture's server must be running before the account is bound; on failure its error text
    // is reported.
    QVERIFY(f.bindTo(QStringLiteral("USTA")));
    bool reklam = false;
    ModalWatcher watcher([&reklam](QWidget* modal) {
        // The opening advertisement follows the start-up batch.
        if (auto* acilis = qobject_cast<Tacilisreklam*>(modal)) {
            reklam = true;
            acilis->Button1xxxClick();
            return;
        }
        auto* login = qobject_cast<Tgirisform*>(modal);
        // girisSuruyor() guards against a second click while a login is already in progress.
        if (!login || login->girisSuruyor())
            return;
        part<QLineEdit>(*login, "adi")->setText("USTA");
        part<QLineEdit>(*login, "sifre")->setText("4444");
        login->Button1Click();
    });
    TForm1 w;
    const MainWindowParts m(w);
    // FormCreate returns true only after the login has completed.
    QVERIFY(w.FormCreate());

    QCOMPARE(QApplication::applicationName(), QStringLiteral("Oto Korvel B2B"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Oto Korvel B2B Programı"));
    QCOMPARE(MesajDialog::messagePointSize(), 15);
    QCOMPARE(part<QAction>(w, "WebSitesi1")->text(), qEnvironmentVariable("OTOKORVEL_WEB_BASE"));
    QCOMPARE(w.bagc.Port, QString::number(f.server.port()));
    QCOMPARE(w.sbilgi.ADI(), QStringLiteral("USTA"));
    QCOMPARE(w.sbilgi.BILGISAYARID(), QStringLiteral("LOGINTEST1"));
    // Every later call proves the user with what was typed.
    QVERIFY(w.bagc.Auth == (remote::Credentials{QStringLiteral("LOGINTEST1"),
                                                QStringLiteral("USTA"), QStringLiteral("4444")}));
    QVERIFY(f.seams.exitCodes().isEmpty());
    // Type 4: no campaign tab.
    QVERIFY(!m.sPageControl1->skampanyali->isTabVisible());
    // The start-up batch writes the header.
    QTRY_COMPARE(part<QLabel>(w, "kullanicilbl")->text(), QStringLiteral("USTA"));
    QCOMPARE(part<QLabel>(w, "cariadilbl")->text(), w.sbilgi.CariAdi());
    QVERIFY(!w.sbilgi.CariAdi().isEmpty());
    QCOMPARE(part<QLabel>(w, "saticilbl")->text(), w.sbilgi.SaticiAdi() +
                                                       " Telefonu: " + w.sbilgi.SaticiTelefon() +
                                                       " email: " + w.sbilgi.SaticiMail());
    // Allows up to 20 s for the advertisement dialog, which comes after the start-up batch.
    QTRY_VERIFY_WITH_TIMEOUT(reklam, 20000);
}

void TestMainWindow::cancelledLoginEndsTheProgram()
{
    LoginFixture f;
    // Closing the login form without logging in must make FormCreate fail, record a single exit
    // code 0 and leave the window hidden.
    ModalWatcher watcher([](QWidget* modal) {
        if (auto* login = qobject_cast<Tgirisform*>(modal))
            login->close(); // the close box
    });
    TForm1 w;
    QVERIFY(!w.FormCreate());
    QCOMPARE(f.seams.exitCodes(), QList<int>{0});
    QVERIFY(!w.isVisible());
}

// Expands to the test's main function, built with TestMainWindow and OtoKorvelB2B.
WEBENGINE_TEST_MAIN_WITH(TestMainWindow, OtoKorvelB2B)
#include "tst_mainwindow.moc"
