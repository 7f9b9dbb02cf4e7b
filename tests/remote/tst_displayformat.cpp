/*
 * Fixes the output of DisplayFormat::format for numeric patterns such as "#,##0.00" in the tr_TR
 * and en_US locales. Grouping and decimal separators come from the locale. A 0 places a required
 * digit and a # an optional one. Most rows test rounding. Halves round away from zero, and a value
 * stored just below the half, such as 1234.565, still rounds up. A carry can add a digit, and a
 * negative that rounds to zero loses its sign.
 */
#include "DisplayFormat.h"

#include <QtTest>

using namespace remote;

class TestDisplayFormat : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const QString amount = QStringLiteral("#,###,##0.00");
        // This pattern has no 0 before the decimal point, so a value below one shows no whole
        // digit.
        const QString rounding = QStringLiteral("#,###,##.00");
        QTest::newRow("grouped tr") << amount << 1234.5 << "tr_TR"
                                    << "1.234,50";
        QTest::newRow("grouped en") << amount << 1234567.891 << "en_US"
                                    << "1,234,567.89";
        QTest::newRow("zero") << amount << 0.0 << "tr_TR"
                              << "0,00";
        QTest::newRow("negative") << amount << -1234.5 << "tr_TR"
                                  << "-1.234,50";
        QTest::newRow("half away from zero") << amount << 0.125 << "tr_TR"
                                             << "0,13";
        QTest::newRow("negative half") << amount << -0.125 << "tr_TR"
                                       << "-0,13";
        // 1234.565 has no exact binary form and is stored just under the half, yet it is expected
        // to round up as its decimal form does.
        QTest::newRow("binary just below half") << amount << 1234.565 << "tr_TR"
                                                << "1.234,57";
        // Rounding 999.995 to two places carries into a fourth whole digit and opens a new group.
        QTest::newRow("carry into new digit") << amount << 999.995 << "tr_TR"
                                              << "1.000,00";
        // -0.001 rounds to zero and is shown without a minus sign.
        QTest::newRow("negative rounds to zero") << amount << -0.001 << "tr_TR"
                                                 << "0,00";
        QTest::newRow("no whole digit") << rounding << 0.5 << "tr_TR"
                                        << ",50";
        QTest::newRow("zero without digit") << rounding << 0.0 << "tr_TR"
                                            << ",00";
        QTest::newRow("rounding pattern grouped") << rounding << 1234.565 << "tr_TR"
                                                  << "1.234,57";
        // With # decimals, trailing zeros are dropped, so 2.50 shows as 2.5.
        QTest::newRow("optional decimals") << "0.##" << 2.5 << "en_US"
                                           << "2.5";
        QTest::newRow("whole only") << "#,##0" << 1234.5 << "en_US"
                                    << "1,235";
        // A tiny value gives plain zeros, not exponent notation.
        QTest::newRow("tiny") << amount << 1e-20 << "en_US"
                              << "0.00";
        // A value beyond the 32-bit range keeps all its whole digits and grouping.
        QTest::newRow("large") << amount << 12345678901.0 << "en_US"
                               << "12,345,678,901.00";
    }

    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(DisplayFormat::format(pattern, value, QLocale(locale)), text);
    }
};

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
