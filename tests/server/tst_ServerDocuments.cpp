#include "PdfDocument.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using server::documents::PdfDocument;

namespace {

/// The text of pages `first` to `last` of `pdf`, laid out as on the page, through poppler's
/// pdftotext.
QString pdfText(const QByteArray& pdf, int first, int last)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first),
             QStringLiteral("-l"), QString::number(last), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString Big = QStringLiteral("12.345.678.901,23 TL");
const QStringList Header{"Tarih", "Tür", "Evrak", "Borç", "Alacak", "Bakiye"};

/// An account summary of `rows` rows: debits alternate between a 12-digit amount and a
/// small one, so the column shows whether amounts line up at the right.
QByteArray summary(int rows)
{
    PdfDocument pdf(QStringLiteral("Cari Hesap Özeti"));
    pdf.addLine(QStringLiteral("1200 ÖRNEK OTOMOTİV YEDEK PARÇA SANAYİ VE TİCARET LTD. ŞTİ."),
                true);
    QList<QStringList> lines;
    for (int i = 0; i < rows; ++i)
        lines.append({QStringLiteral("01.02.2026"), QStringLiteral("Satış Faturası"),
                      QStringLiteral("FTR%1").arg(i, 6, 10, QChar(u'0')),
                      i % 2 == 0 ? Big : QStringLiteral("5,00 TL"), QStringLiteral("0,00 TL"),
                      QStringLiteral("98.765.432.109,87 TL")});
    pdf.addTable(Header, lines);
    pdf.addLine(QStringLiteral("Bakiye: 98.765.432.109,87 TL"), true);
    return pdf.render();
}

} // namespace

/// The one layout of the server's PDFs, read back as text.
class tst_ServerDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils, see scripts/setup) is not installed");
    }

    void amountsAreWholeAndRightAligned()
    {
        const int rows = 120;
        const QString text = pdfText(summary(rows), 1, 99);
        QVERIFY(!text.isEmpty());
        QCOMPARE(int(text.count(Big)), rows / 2);
        QCOMPARE(int(text.count(QStringLiteral("98.765.432.109,87 TL"))), rows + 1);
        QVERIFY(!text.contains(u'…'));
        // The debit column ends at one place whatever the amount's length.
        QSet<qsizetype> ends;
        static const QRegularExpression debit(QStringLiteral("FTR\\d{6}\\s+(\\S.*?TL)"));
        for (const QString& line : text.split(u'\n')) {
            const auto m = debit.match(line);
            if (m.hasMatch())
                ends.insert(m.capturedEnd(1));
        }
        QCOMPARE(int(ends.size()) > 0, true);
        QVERIFY2(*std::max_element(ends.begin(), ends.end()) -
                         *std::min_element(ends.begin(), ends.end()) <=
                     1,
                 qPrintable(text.left(3000)));
    }

    void headerRepeatsOnTheNextPage()
    {
        const QString second = pdfText(summary(120), 2, 2);
        QVERIFY2(second.contains(QStringLiteral("FTR")), qPrintable(second));
        static const QRegularExpression header(
            QStringLiteral("Tarih\\s+Tür\\s+Evrak\\s+Borç\\s+Alacak\\s+Bakiye"));
        QVERIFY2(header.match(second).hasMatch(), qPrintable(second.left(1500)));
        // And before the page's first row.
        QVERIFY(header.match(second).capturedStart() < second.indexOf(QStringLiteral("FTR")));
    }
};

QTEST_MAIN(tst_ServerDocuments)
#include "tst_ServerDocuments.moc"
