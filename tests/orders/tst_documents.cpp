/*
 * Tests three pieces of statement and receipt handling without a server.
 * StatementTab::EkstreBakiyeHesapla turns each row's debit and credit into a running balance and a
 * side letter. StatementTab::EvrakTuruBul maps a document type name to a kind.
 * BelgeDosyasi::kaydet writes a downloaded receipt to disk only when its whole announced length
 * arrived. Statements are built in memory by fill, and receipts are served from a QBuffer.
 */
#include "BelgeDosyasi.h"
#include "ClientDataSet.h"
#include "StatementTab.h"
#include "Tayrinti_tahsilat.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;

namespace {

/// A statement as the server sends it: debit and credit per row, empty balance and side.
void fill(ClientDataSet& ekstre, const QVariantList& borc, const QVariantList& alacak)
{
    // BAKIYE and D are left empty, so every value the test reads back was written by the balance
    // pass.
    ekstre.CreateDataSet({DataColumn(QStringLiteral("BORC"), FieldType::Float),
                          DataColumn(QStringLiteral("ALACAK"), FieldType::Float),
                          DataColumn(QStringLiteral("BAKIYE"), FieldType::Float),
                          DataColumn(QStringLiteral("D"), FieldType::String, 1)});
    for (int row = 0; row < borc.size(); ++row) {
        ekstre.Append();
        ekstre.FieldByName(QStringLiteral("BORC")).SetValue(borc[row]);
        ekstre.FieldByName(QStringLiteral("ALACAK")).SetValue(alacak[row]);
        ekstre.Post();
    }
}

QByteArray receipt(int size)
{
    // The bytes follow a fixed pattern, so a truncated or stale file cannot compare equal by
    // chance.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 13 + 1);
    return bytes;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty rather than failing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/// The statement's running balance and document kinds, and the rule that saves a receipt.
class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void runningBalance_data()
    {
        QTest::addColumn<QVariantList>("borc");
        QTest::addColumn<QVariantList>("alacak");
        QTest::addColumn<QVariantList>("bakiye");
        QTest::addColumn<QStringList>("d");
        QTest::newRow("empty statement")
            << QVariantList{} << QVariantList{} << QVariantList{} << QStringList{};
        QTest::newRow("crossing zero exactly")
            << QVariantList{100.0, 0.0, 0.0} << QVariantList{0.0, 100.0, 40.0}
            << QVariantList{100.0, 0.0, -40.0} << QStringList{"B", " ", "A"};
        QTest::newRow("mixed signs")
            << QVariantList{-20.0, 30.5, 0.0} << QVariantList{0.0, -10.0, 20.5}
            << QVariantList{-20.0, 20.5, 0.0} << QStringList{"A", "B", " "};
        QTest::newRow("credit first, then debit")
            << QVariantList{0.0, 1500.0} << QVariantList{1200.0, 0.0}
            << QVariantList{-1200.0, 300.0} << QStringList{"A", "B"};
        // 0.1 + 0.2 - 0.3 is not zero in binary; a settled account must not read "B".
        QTest::newRow("settled in kuruş")
            << QVariantList{0.1, 0.2, 0.0} << QVariantList{0.0, 0.0, 0.3}
            << QVariantList{0.1, 0.3, 0.0} << QStringList{"B", "B", " "};
        QTest::newRow("empty debit or credit counts as zero")
            << QVariantList{QVariant(), 50.0} << QVariantList{25.0, QVariant()}
            << QVariantList{-25.0, 25.0} << QStringList{"A", "B"};
    }

    void runningBalance()
    {
        QFETCH(QVariantList, borc);
        QFETCH(QVariantList, alacak);
        QFETCH(QVariantList, bakiye);
        QFETCH(QStringList, d);
        ClientDataSet ekstre;
        fill(ekstre, borc, alacak);
        QSignalSpy resets(&ekstre, &ClientDataSet::reset);
        StatementTab::EkstreBakiyeHesapla(ekstre);
        QVariantList balances;
        QStringList sides;
        for (int row = 0; row < ekstre.RecordCount(); ++row) {
            balances << ekstre.value(row, ekstre.FieldIndex("BAKIYE"));
            sides << ekstre.value(row, ekstre.FieldIndex("D")).toString();
        }
        QCOMPARE(balances, bakiye);
        QCOMPARE(sides, d);
        // After the pass the cursor is back on the first record, or on none for an empty
        // statement.
        QCOMPARE(ekstre.RecNo(), ekstre.RecordCount() > 0 ? 1 : 0);
        // The views hear of the whole pass once, not row by row.
        QCOMPARE(resets.size(), ekstre.RecordCount() > 0 ? 1 : 0);
    }

    void documentKind_data()
    {
        QTest::addColumn<QString>("turadi");
        QTest::addColumn<int>("kind");
        QTest::newRow("collection") << "Tahsilat" << 1;
        QTest::newRow("payment") << "Tediye" << 1;
        // Only exact, case-sensitive "Tahsilat" or "Tediye" give kind 1; other letter cases or a
        // trailing blank give 0.
        QTest::newRow("collection, other letter case") << "TAHSİLAT" << 0;
        QTest::newRow("collection, lower case") << "tahsilat" << 0;
        QTest::newRow("collection with a trailing blank") << "Tahsilat " << 0;
        QTest::newRow("sales invoice") << "Satış Faturası" << 2;
        QTest::newRow("Fatura alone") << "Fatura" << 2;
        // Any name containing "Fatura" gives 2, wherever it appears; the match is case-sensitive,
        // so the upper-case invoice gives 0.
        QTest::newRow("Fatura inside a longer name") << "İade Faturası (Alış)" << 2;
        QTest::newRow("invoice in upper case") << "SATIŞ FATURASI" << 0;
        QTest::newRow("opening balance") << "Devir" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void documentKind()
    {
        QFETCH(QString, turadi);
        QFETCH(int, kind);
        QCOMPARE(int(StatementTab::EvrakTuruBul(turadi)), kind);
    }

    void receiptSaved_data()
    {
        QTest::addColumn<int>("delivered");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("saved");
        QTest::newRow("announced 2048, delivered 2048") << 2048 << qint64(2048) << true;
        // A short delivery writes no file, and neither does an empty one announced as 0.
        QTest::newRow("announced 2048, delivered 2000") << 2000 << qint64(2048) << false;
        QTest::newRow("announced 0") << 0 << qint64(0) << false;
    }

    void receiptSaved()
    {
        QFETCH(int, delivered);
        QFETCH(qint64, announced);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("sanalposodeme125.pdf");
        QByteArray bytes = receipt(delivered);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        QCOMPARE(BelgeDosyasi::kaydet(&stream, announced, path), saved);
        // On refusal no file is left behind, not even a partial one.
        QCOMPARE(QFile::exists(path), saved);
        if (saved)
            QCOMPARE(contentOf(path), bytes);
    }

    void sameReceiptTwiceOverwrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sanalposodeme125.pdf");
        // The second, shorter receipt must replace the first entirely; comparing the whole content
        // catches leftover bytes from the longer one.
        for (int size : {3000, 2048}) {
            QByteArray bytes = receipt(size);
            QBuffer stream(&bytes);
            stream.open(QIODevice::ReadOnly);
            QVERIFY(BelgeDosyasi::kaydet(&stream, size, path));
            QCOMPARE(contentOf(path), bytes);
        }
        // Saving to the same path twice leaves one file and no extra copy.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"sanalposodeme125.pdf"});
    }
};

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
