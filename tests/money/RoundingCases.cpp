/*
 * Fills a Qt data table with the shared rounding cases: one column holds the amount as written and
 * the other the expected two-decimal result. Any test's _data slot that calls addRows gets these
 * rows.
 */
#include "RoundingCases.h"

#include <QtTest>

void RoundingCases::addRows()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half a kurus") << 0.005 << 0.01;
    QTest::newRow("under half a kurus") << 0.0049 << 0.0;
    // 0.015 is stored as a double slightly under the half, yet the expected result is 0.02, so
    // rounding must follow the decimal as written.
    QTest::newRow("0,015 stored below the half") << 0.015 << 0.02;
    QTest::newRow("0,125 an exact half") << 0.125 << 0.13;
    QTest::newRow("1,005 stored below the half") << 1.005 << 1.01;
    QTest::newRow("2,675 stored below the half") << 2.675 << 2.68;
    QTest::newRow("below the half") << 2.344999 << 2.34;
    QTest::newRow("already two decimals") << 85.5 << 85.5;
    // Rounding up carries through every digit, so 999.995 becomes 1000.00.
    QTest::newRow("carry into the whole part") << 999.995 << 1000.0;
    QTest::newRow("1234,565 stored below the half") << 1234.565 << 1234.57;
    // This value lies under the half by 0.000005, so it must go down to 10000.00.
    QTest::newRow("a millionth below the half") << 10000.004995 << 10000.0;
    QTest::newRow("half above ten thousand") << 10000.005 << 10000.01;
    QTest::newRow("12345,675") << 12345.675 << 12345.68;
    QTest::newRow("carry past a hundred thousand") << 99999.995 << 100000.0;
    QTest::newRow("millions") << 1234567.891 << 1234567.89;
    QTest::newRow("a million and half a kurus") << 1000000.005 << 1000000.01;
    QTest::newRow("carry to ten million") << 9999999.995 << 10000000.0;
    QTest::newRow("ten million") << 10000000.0 << 10000000.0;
}
