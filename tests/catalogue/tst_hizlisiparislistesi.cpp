/*
 * Checks how HizliSiparisListesi::metinden turns pasted text into quick-order entries, with one
 * data row per input shape. Each row pairs a text with the entries it should yield: code, whole
 * quantity, the quantity as written, an error flag and the 1-based source lines that fed the
 * entry. The iyi and hatali helpers build those expectations so the rows stay short, and reads
 * walks both lists side by side.
 */
#include "HizliSiparisListesi.h"

#include <QtTest>

using Girdiler = QList<HizliGirdi>;

namespace {

// A valid entry whose quantity text is the plain decimal form of the number, as for "3" or
// "10000". Rows where the text differs, such as "3,0", spell the entry out.
HizliGirdi iyi(const QString& kod, int miktar, QList<int> satirlar)
{
    return {kod, miktar, QString::number(miktar), false, std::move(satirlar)};
}

// An entry marked wrong: the quantity text is kept as typed and the number is 0, which reads never
// compares for wrong entries.
HizliGirdi hatali(const QString& kod, const QString& miktar, QList<int> satirlar)
{
    return {kod, 0, miktar, true, std::move(satirlar)};
}

} // namespace

/// Reading the lines of a quick order.
class TestHizliSiparisListesi : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void TestHizliSiparisListesi::reads_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<Girdiler>("beklenen");

    QTest::newRow("semicolon") << "8690001;3" << Girdiler{iyi("8690001", 3, {1})};
    QTest::newRow("tab, CR LF") << "AB-12\t2\r\nCD-34\t5\r\n"
                                << Girdiler{iyi("AB-12", 2, {1}), iyi("CD-34", 5, {2})};
    QTest::newRow("comma") << "AB-12,4" << Girdiler{iyi("AB-12", 4, {1})};
    // The last blank-separated field becomes the quantity, and the blanks before it stay in the
    // code, so the code is "0 986 494".
    QTest::newRow("blank separated") << "0 986 494  7" << Girdiler{iyi("0 986 494", 7, {1})};
    QTest::newRow("code alone orders one") << "  AB-12  " << Girdiler{iyi("AB-12", 1, {1})};
    QTest::newRow("quoted CSV fields") << "\"AB-12\";\"2\"" << Girdiler{iyi("AB-12", 2, {1})};
    // A decimal comma with a zero fraction still gives the whole quantity 3, while the text keeps
    // "3,0".
    QTest::newRow("decimal comma, whole")
        << "AB-12;3,0" << Girdiler{HizliGirdi{"AB-12", 3, "3,0", false, {1}}};
    QTest::newRow("decimal comma, fraction")
        << "AB-12;2,5" << Girdiler{hatali("AB-12", "2,5", {1})};
    QTest::newRow("comma separator with decimal comma")
        << "AB-12,2,5" << Girdiler{hatali("AB-12", "2,5", {1})};
    QTest::newRow("blank lines") << "\n  \nAB-12;1\n;\n\nCD-34;2\n"
                                 << Girdiler{iyi("AB-12", 1, {3}), iyi("CD-34", 2, {6})};
    QTest::newRow("header row") << "Kod;Miktar\nAB-12;2" << Girdiler{iyi("AB-12", 2, {2})};
    QTest::newRow("header only on the first line")
        << "AB-12;2\nKod;Miktar" << Girdiler{iyi("AB-12", 2, {1}), hatali("Kod", "Miktar", {2})};
    // "Kod;Miktar" is skipped as a header, but "AB1;adet" holds a digit and so is read as a line
    // with a bad quantity.
    QTest::newRow("first line with a digit is no header")
        << "AB1;adet\nCD-34;1" << Girdiler{hatali("AB1", "adet", {1}), iyi("CD-34", 1, {2})};
    QTest::newRow("zero") << "AB-12;0" << Girdiler{hatali("AB-12", "0", {1})};
    QTest::newRow("negative") << "AB-12;-2" << Girdiler{hatali("AB-12", "-2", {1})};
    QTest::newRow("too many") << "AB-12;10001" << Girdiler{hatali("AB-12", "10001", {1})};
    QTest::newRow("largest") << "AB-12;10000" << Girdiler{iyi("AB-12", 10000, {1})};
    QTest::newRow("not a number") << "AB-12;x\nCD-34;1"
                                  << Girdiler{hatali("AB-12", "x", {1}), iyi("CD-34", 1, {2})};
    QTest::newRow("unknown code is kept for the lookup")
        << "NO-SUCH-CODE;1" << Girdiler{iyi("NO-SUCH-CODE", 1, {1})};
    QTest::newRow("duplicates added up, case and blanks aside")
        << "ab-12;2\nCD-34;1\nAB-12 ;3\nA B-12;1"
        << Girdiler{iyi("ab-12", 6, {1, 3, 4}), iyi("CD-34", 1, {2})};
    QTest::newRow("a bad duplicate stays apart")
        << "AB-12;2\nAB-12;0\nAB-12;1"
        << Girdiler{iyi("AB-12", 3, {1, 3}), hatali("AB-12", "0", {2})};
    // Each 6000 is in range, but the merged 12000 is above 10000, so the sum is kept with the
    // error flag set.
    QTest::newRow("duplicates over the limit")
        << "AB-12;6000\nAB-12;6000" << Girdiler{HizliGirdi{"AB-12", 12000, "12000", true, {1, 2}}};
    QTest::newRow("quantity without code") << ";4" << Girdiler{iyi("", 4, {1})};
    QTest::newRow("further fields ignored") << "AB-12;2;fren" << Girdiler{iyi("AB-12", 2, {1})};
}

void TestHizliSiparisListesi::reads()
{
    QFETCH(QString, metin);
    QFETCH(Girdiler, beklenen);
    const Girdiler okunan = HizliSiparisListesi::metinden(metin);
    // The common prefix is compared field by field before the sizes, so a mismatch inside an entry
    // is reported instead of only a differing count.
    for (qsizetype i = 0; i < std::min(okunan.size(), beklenen.size()); ++i) {
        QCOMPARE(okunan[i].kod, beklenen[i].kod);
        QCOMPARE(okunan[i].miktarMetni, beklenen[i].miktarMetni);
        QCOMPARE(okunan[i].miktarHatali, beklenen[i].miktarHatali);
        if (!beklenen[i].miktarHatali)
            QCOMPARE(okunan[i].miktar, beklenen[i].miktar);
        QCOMPARE(okunan[i].satirlar, beklenen[i].satirlar);
    }
    QCOMPARE(okunan.size(), beklenen.size());
}

QTEST_GUILESS_MAIN(TestHizliSiparisListesi)
#include "tst_hizlisiparislistesi.moc"
