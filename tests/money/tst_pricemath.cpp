/*
 * Checks the server's money helpers. PriceMath::line computes a discounted line, money::Total sums
 * amounts exactly in kuruş, and Money::text formats an amount for display. The line cases mirror
 * the price dialog's worked example. Each sum is checked both as a whole count of kuruş and as a
 * double with no binary remainder.
 */
#include "Money.h"
#include "PriceMath.h"
#include "Total.h"

#include <QtTest>

using money::PriceMath;

/// The line amounts the server stores, sums in kuruş and amounts as text.
class TestPriceMath : public QObject
{
    Q_OBJECT

private slots:
    void cascadedLine()
    {
        // Price 100, quantity 3, rates 10 and 5 (a negative rate is skipped), VAT 20.
        const money::LineAmounts a = PriceMath::line(3, 100, {10, 5, 0, -4}, 20);
        QCOMPARE(a.gross, 300.0);
        QCOMPARE(a.net, 256.5);
        QCOMPARE(a.discount, 43.5);
        QCOMPARE(a.netUnit, 85.5);
        // VAT is 20% of the net 256.5, which gives 51.3.
        QCOMPARE(a.vat, 51.3);
        // Only the applied rates appear, joined by "+"; the zero and negative rates are left out.
        QCOMPARE(a.discountText, QStringLiteral("10+5"));
        QCOMPARE(PriceMath::withVat(85.5, 20), 102.6);
        // When every rate is zero, the text is "0".
        QCOMPARE(PriceMath::discountText({0, 0, 0, 0}), QStringLiteral("0"));
    }
    void lineRoundsEveryStep()
    {
        // 3 × 33.335 = 100.005 (stored just below): net 100.01, unit 33.34, VAT 20.00.
        const money::LineAmounts a = PriceMath::line(3, 33.335, {0, 0, 0, 0}, 20);
        QCOMPARE(a.gross, 100.01);
        QCOMPARE(a.net, 100.01);
        QCOMPARE(a.discount, 0.0);
        QCOMPARE(a.netUnit, 33.34);
        // VAT is 20% of the net 100.01, that is 20.002, rounded to 20.00.
        QCOMPARE(a.vat, 20.0);
        // A zero quantity must give a zero net unit price.
        QCOMPARE(PriceMath::line(0, 10, {0, 0, 0, 0}, 20).netUnit, 0.0);
    }

    void totalsInKurus_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<qint64>("kurus");
        // Summing 0.1 ten times as doubles drifts from 1.0; counted in kuruş the sum is exactly
        // 100.
        QTest::newRow("ten times 0,10") << QList<double>(10, 0.1) << qint64(100);
        // Each amount rounds as written, 1.005 to 1.01 and 2.675 to 2.68, which makes 369 kuruş
        // together.
        QTest::newRow("each rounded as written") << QList<double>{1.005, 2.675} << qint64(369);
        QTest::newRow("debits and credits even out")
            << QList<double>{1500.25, -999.99, -500.26} << qint64(0);
        // After a hundred thousand additions the sum still lands exactly on 100000 kuruş.
        QTest::newRow("a kurus a hundred thousand times")
            << QList<double>(100000, 0.01) << qint64(100000);
    }
    void totalsInKurus()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(qint64, kurus);
        money::Total total;
        for (const double a : amounts)
            total.add(a);
        QCOMPARE(total.kurus(), kurus);
        QVERIFY(total.value() == double(kurus) / 100); // no binary remainder
    }

    void amountText_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234567.891 << QStringLiteral("1.234.567,89 TL");
        QTest::newRow("rounded as written") << 1234.565 << QStringLiteral("1.234,57 TL");
        QTest::newRow("negative half") << -0.125 << QStringLiteral("-0,13 TL");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0,00 TL");
    }
    void amountText()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(money::Money::text(amount), text);
    }
};

QTEST_GUILESS_MAIN(TestPriceMath)
#include "tst_pricemath.moc"
