/*
 * Fixes the comma-separated text format of CommaText. join writes lines separated by commas,
 * quoting a line that holds a blank, tab, comma or double quote and doubling any inner quotes.
 * split must give back exactly the lines that join wrote. The same data rows drive both
 * directions, and a separate table fixes how split reads text join would not produce, such as an
 * unclosed quote.
 */
#include "CommaText.h"

#include <QtTest>

using namespace remote;

class TestCommaText : public QObject
{
    Q_OBJECT

private slots:
    void join_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        // An empty last line becomes nothing after the final comma, not a pair of quotes.
        QTest::newRow("plain, blank inside, empty last")
            << QStringList{"abc", "de f", ""} << QStringLiteral("abc,\"de f\",");
        // Inner double quotes are doubled inside the surrounding quotes.
        QTest::newRow("double quote and blank")
            << QStringList{"15\" jant kapağı"} << QStringLiteral("\"15\"\" jant kapağı\"");
        QTest::newRow("double quote alone")
            << QStringList{"a\"b", "c"} << QStringLiteral("\"a\"\"b\",c");
        QTest::newRow("comma inside") << QStringList{"1,5 lt"} << QStringLiteral("\"1,5 lt\"");
        QTest::newRow("tab inside") << QStringList{"a\tb"} << QStringLiteral("\"a\tb\"");
        // Consecutive empty lines become consecutive commas with nothing between them.
        QTest::newRow("empty lines between")
            << QStringList{"a", "", "", "b"} << QStringLiteral("a,,,b");
        QTest::newRow("leading and trailing blanks")
            << QStringList{" x ", "y"} << QStringLiteral("\" x \",y");
        // Non-ASCII letters alone do not cause quoting.
        QTest::newRow("Turkish letters need no quotes")
            << QStringList{"Şüphesiz", "İĞÇÖ"} << QStringLiteral("Şüphesiz,İĞÇÖ");
        QTest::newRow("one line") << QStringList{"Merhaba"} << QStringLiteral("Merhaba");
    }

    void join()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(CommaText::join(lines), text);
    }

    // The server reads back exactly the lines the client wrote.
    void splitReadsWhatJoinWrote_data() { join_data(); }
    // Uses join_data, so every text that join produced must split back into the same list.
    void splitReadsWhatJoinWrote()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(CommaText::split(text), lines);
    }

    void splitOfOtherText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Empty text gives one empty line, not an empty list.
        QTest::newRow("empty") << QString() << QStringList{""};
        // Without a closing quote, the quoted line takes the rest of the text, commas included.
        QTest::newRow("unclosed quote runs to the end")
            << QStringLiteral("a,\"b,c") << QStringList{"a", "b,c"};
        // Characters after a closing quote are added to the same line, up to the next comma.
        QTest::newRow("text after a closing quote")
            << QStringLiteral("\"a b\"c,d") << QStringList{"a bc", "d"};
        // A quote that does not open a line is kept as a literal character.
        QTest::newRow("quote inside an unquoted line")
            << QStringLiteral("a\"b,c") << QStringList{"a\"b", "c"};
    }

    void splitOfOtherText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(CommaText::split(text), lines);
    }
};

QTEST_GUILESS_MAIN(TestCommaText)
#include "tst_commatext.moc"
