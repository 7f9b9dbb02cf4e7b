/*
 * Checks the printing of the cart, the account statement and an order detail by replacing the
 * print preview with RecordedPreview, which keeps each title, its plain text and a clone of its
 * document. Each test logs in as DEMO-BAYI, brings its screen into a loaded state, presses that
 * screen's print control, and compares the recorded text with what the screen itself shows. after
 * reads the value printed right after a caption.
 */
#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "OtoKorvelB2B.h"
#include "PrintPreview.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tayrinti_siparis.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

/// Keeps what would have gone to the print preview.
class RecordedPreview : public PrintPreview
{
public:
    // Installed for the lifetime of one test object; the destructor installs nullptr again.
    RecordedPreview() { install(this); }
    ~RecordedPreview() override { install(nullptr); }
    void preview(QWidget*, const QTextDocument& document, const QString& title) override
    {
        titles << title;
        texts << document.toPlainText();
        // A clone is kept so a test can lay the document out again at another page size.
        documents.emplace_back(document.clone());
    }
    QStringList titles;
    QStringList texts;
    std::vector<std::unique_ptr<QTextDocument>> documents;
};

/// The lines of `text` that follow `caption` directly: "Genel Toplam:" and its value.
QString after(const QString& text, const QString& caption)
{
    const qsizetype at = text.indexOf(caption);
    if (at < 0)
        return QStringLiteral("<missing %1>").arg(caption);
    // Takes the text after the caption up to the second newline and collapses whitespace, which
    // catches a value on the same line or the next one. For example, "Genel Toplam:\n 1.234,50\n"
    // gives "1.234,50".
    return text.mid(at + caption.size()).section(QLatin1Char('\n'), 0, 1).simplified();
}

} // namespace

/// The cart, the order detail and the account statement printed as documents.
class TestYazdir : public QObject
{
    Q_OBJECT

private slots:
    void cartWithItsLinesAndTotals();
    void statementWithItsSumsAndBalance();
    void orderDetailWithItsFooterAndTotals();
};

void TestYazdir::cartWithItsLinesAndTotals()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    const MainWindowParts m(f.w());
    m.sPageControl1->setActiveSheet(m.sPageControl1->ssepet);
    QVERIFY(f.bosta());
    QVERIFY(m.sepet->RecordCount() > 1);
    // The user filtered the cart to one line: that is what prints.
    const QString ilk = RowValues(m.sepet, 0).text(QStringLiteral("STOKADI"));
    const QString ikinci = RowValues(m.sepet, 1).text(QStringLiteral("STOKADI"));
    // Filters the cart to the first row's name, so any other name should be missing from the
    // print.
    m.cxGrid2->setColumnFilter(QStringLiteral("STOKADI"), {ilk});

    RecordedPreview preview;
    part<QPushButton>(f.w(), QStringLiteral("YazdirTus"))->click();
    QCOMPARE(preview.titles, QStringList{QStringLiteral("Sepet")});
    const QString text = preview.texts.front();
    QVERIFY(text.contains(QStringLiteral("Oto Korvel")));
    QVERIFY(text.contains(QStringLiteral("Firma: ") + f.w().sbilgi.CariAdi()));
    QVERIFY(text.contains(ilk));
    // When the first two rows share a name, the filter cannot tell them apart, so the check is
    // skipped.
    QVERIFY(ilk == ikinci || !text.contains(ikinci));
    QVERIFY(text.contains(QStringLiteral("Stok Açıklama")));
    QCOMPARE(after(text, QStringLiteral("Genel Toplam:")),
             part<QLabel>(f.w(), QStringLiteral("geneltoplaml"))->text());
}

void TestYazdir::statementWithItsSumsAndBalance()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    const MainWindowParts m(f.w());
    m.sPageControl1->setActiveSheet(m.sPageControl1->sccariekstre);
    QVERIFY(f.bosta());
    DataGrid* grid = part<DataGrid>(f.w(), QStringLiteral("cxGrid5"));
    ClientDataSet* ekstre = part<ClientDataSet>(f.w(), QStringLiteral("EKSTRE"));
    QVERIFY(ekstre->RecordCount() > 0);

    RecordedPreview preview;
    part<QAction>(f.w(), QStringLiteral("Yazdir1"))->trigger();
    QCOMPARE(preview.titles, QStringList{QStringLiteral("Cari Ekstre")});
    const QString text = preview.texts.front();
    QCOMPARE(after(text, QStringLiteral("Borç:")), grid->footerText(QStringLiteral("BORC")));
    QCOMPARE(after(text, QStringLiteral("Alacak:")), grid->footerText(QStringLiteral("ALACAK")));
    // The printed balance is the last row's BAKIYE as displayed, followed by its D mark.
    const RowValues son(ekstre, ekstre->RecordCount() - 1);
    QCOMPARE(after(text, QStringLiteral("Bakiye:")),
             (son.displayText(QStringLiteral("BAKIYE")) + QStringLiteral(" ") +
              son.text(QStringLiteral("D")))
                 .simplified());
    QVERIFY(text.contains(RowValues(ekstre, 0).text(QStringLiteral("EVRAK"))));
}

void TestYazdir::orderDetailWithItsFooterAndTotals()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    const int idno =
        f.server.sql("SELECT MIN(IDNO) FROM SIPARIS WHERE CARINO = 1200").front().front().toInt();
    Tayrinti_siparis ayrinti(&f.w());
    {
        // The connection is opened before the proxy is used and closed once both tables are
        // copied.
        QVERIFY(BaglantiKontrol(f.w().bagc, false));
        TServerMethods1Client proxy(f.w().bagc);
        ayrinti.sepet->CopyFrom(proxy.SiparisAyrintisi2(1200, idno).Table());
        ayrinti.asagi.Kopyala(*proxy.SiparisAytintisiDip(0, idno));
        f.w().bagc.Close();
    }
    ayrinti.SepetHesapla();
    QVERIFY(ayrinti.sepet->RecordCount() > 0);

    RecordedPreview preview;
    part<QPushButton>(ayrinti, QStringLiteral("YazdirTus"))->click();
    QCOMPARE(preview.titles, QStringList{QStringLiteral("Sipariş Ayrıntısı")});
    const QString text = preview.texts.front();
    QVERIFY(text.contains(QStringLiteral("Sipariş Durumu: ") + ayrinti.asagi.Durumu()));
    for (int row = 0; row < ayrinti.sepet->RecordCount(); ++row)
        QVERIFY(text.contains(RowValues(ayrinti.sepet, row).text(QStringLiteral("BARKOD"))));
    QCOMPARE(after(text, QStringLiteral("Genel Toplam:")),
             part<QLabel>(ayrinti, QStringLiteral("geneltoplaml"))->text());

    // On a page narrower than the table wants, amounts and dates still keep one line.
    QTextDocument& document = *preview.documents.front();
    // 600 units is narrower than the table wants.
    document.setPageSize(QSizeF(600, 1000));
    // Forces a layout so the line counts below reflect the new page size.
    document.documentLayout()->documentSize();
    for (const char* field : {"TUTAR", "NETTUTAR", "VERILISTARIHI"}) {
        const QString shown = RowValues(ayrinti.sepet, 0).displayText(QLatin1String(field));
        const QTextCursor at = document.find(shown);
        QVERIFY2(!at.isNull(), field);
        // The cell holding the value must lay out on a single line.
        QVERIFY2(at.block().layout()->lineCount() == 1, qPrintable(shown));
    }
}

WEBENGINE_TEST_MAIN_WITH(TestYazdir, OtoKorvelB2B)
#include "tst_yazdir.moc"
