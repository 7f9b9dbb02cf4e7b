/*
 * Checks the server and web settings read from environment variables against their built-in
 * values, and that Shell::open starts a program with its parameters. Each configuration row names
 * one variable, and the test reads it unset, set and set to empty.
 */
#include "AppConfig.h"
#include "Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

class TestSystem : public QObject
{
    Q_OBJECT

private slots:
    void configuration_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host") << QByteArray("OTOKORVEL_SERVER_HOST") << "b2b.example.com"
                              << "b2b.example.com";
        QTest::newRow("port") << QByteArray("OTOKORVEL_SERVER_PORT") << "19090"
                              << "19090";
        QTest::newRow("web base") << QByteArray("OTOKORVEL_WEB_BASE") << "http://web.test/b2b/"
                                  << "http://web.test/b2b/";
        QTest::newRow("web base without slash")
            << QByteArray("OTOKORVEL_WEB_BASE") << "http://web.test/b2b"
            << "http://web.test/b2b/";
        QTest::newRow("download base") << QByteArray("OTOKORVEL_DOWNLOAD_BASE") << "http://dl.test"
                                       << "http://dl.test/";
    }

    void configuration()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, value);
        // Picks the getter by variable name; any name not listed falls through to the download
        // base.
        const auto read = [&variable] {
            if (variable == "OTOKORVEL_SERVER_HOST")
                return AppConfig::serverHost();
            if (variable == "OTOKORVEL_SERVER_PORT")
                return AppConfig::serverPort();
            if (variable == "OTOKORVEL_WEB_BASE")
                return AppConfig::webBase();
            return AppConfig::downloadBase();
        };
        // Clearing the variable first yields the built-in value, which must be non-empty and
        // serves as the reference for the empty-string case.
        qunsetenv(variable);
        const QString built = read();
        QVERIFY(!built.isEmpty());
        qputenv(variable, value.toUtf8());
        QTEST(read(), "expected");
        qputenv(variable, ""); // empty counts as unset
        QCOMPARE(read(), built);
        // Removed again so the next row and later tests see the built-in values.
        qunsetenv(variable);
    }

    void defaultPort()
    {
        qunsetenv("OTOKORVEL_SERVER_PORT");
        QCOMPARE(AppConfig::serverPort(), QStringLiteral("9090"));
    }

    void shellStartsProgramWithParameters()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("kurulum"));
        const QString out = dir.filePath(QStringLiteral("args"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and then renames it, so the polled file appears
        // only once complete; echo joins the arguments and adds a newline, giving "/silent\n".
        script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args.tmp\" && "
                     "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
        script.close();
        // Shell::open needs the script to be executable to run it.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        QVERIFY(Shell::open(program, {QStringLiteral("/silent")}));
        // The program runs on its own, so its output is polled for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("/silent\n"));
    }
};

QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
