/*
 * Checks how ServerOptions merges settings from the command line, the environment and a
 * configuration file, and how its errors name where a bad value came from. gather builds each case
 * in isolation: a temporary directory holds the default configuration file, the environment holds
 * only the given variables, and the command line is parsed before ServerOptions::gather combines
 * the three. The tables show the precedence, command line over environment over file over built-in
 * defaults. The last slot runs the real server binary to check its help and version text.
 */
#include "ServerOptions.h"
#include "TestServer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using platform::CommandLine;
using server::app::ServerOptions;

namespace {

using Variables = QMap<QString, QString>;

/// Settings from `args` (after the program name), `variables` as the environment and
/// `file` as the default configuration file's text (no file when null).
struct Gathered
{
    std::optional<ServerOptions> options;
    QString error;
};

Gathered gather(const QStringList& args, const Variables& variables = {},
                const QString& file = QString())
{
    // The directory and its file are removed when gather returns, after ServerOptions::gather has
    // read them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("server.conf"));
    // A null text writes no file, while an empty text writes an empty one; the path is passed
    // either way, so a missing default file is not an error, as the "defaults, no file" row shows.
    if (!file.isNull()) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(file.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
    // Starts from an empty environment rather than the process's own, so variables on the machine
    // running the tests cannot leak into a case.
    QProcessEnvironment environment;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    CommandLine line = ServerOptions::commandLine();
    Gathered g;
    // The parser expects the program name first, as in argv; any outcome other than Run, such as
    // an unknown option, ends the case with the parser's error text and no options.
    if (line.parse(QStringList{QStringLiteral("otokorvel-server")} + args) !=
        CommandLine::Outcome::Run) {
        g.error = line.errorText();
        return g;
    }
    g.options = ServerOptions::gather(line.parser(), environment, g.error, path);
    return g;
}

// A database is required (see the "no database" row), so most rows pass this path to get past that
// check.
const QStringList Db{QStringLiteral("--db"), QStringLiteral("/tmp/x.db")};

} // namespace

/// Where the server's settings come from: command line, environment, configuration file.
class TestServerOptions : public QObject
{
    Q_OBJECT

private slots:
    void precedence_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("httpPort");
        QTest::addColumn<QString>("db");

        QTest::newRow("defaults, no file")
            << Db << Variables{} << QString() << 8080 << "/tmp/x.db";
        // Comment lines and blank lines are skipped, and spaces around = are optional.
        QTest::newRow("file") << QStringList{} << Variables{}
                              << "# comment\n\ndb = /var/lib/o.db\nhttp-port=8081\n"
                              << 8081 << "/var/lib/o.db";
        // The file sets 8081 and the environment 8082, so the port is 8082, while db, which only
        // the file sets, still comes from the file.
        QTest::newRow("environment over file")
            << QStringList{} << Variables{{"OTOKORVEL_HTTP_PORT", "8082"}}
            << "db = /var/lib/o.db\nhttp-port = 8081\n"
            << 8082 << "/var/lib/o.db";
        QTest::newRow("command line over environment")
            << QStringList{"--http-port", "8083", "--db", "/tmp/y.db"}
            << Variables{{"OTOKORVEL_HTTP_PORT", "8082"}, {"OTOKORVEL_DB", "/tmp/e.db"}}
            << "db = /var/lib/o.db\nhttp-port = 8081\n"
            << 8083 << "/tmp/y.db";
        // A repeated single-valued name keeps its last value, so 1 followed by 2 gives 2; fault
        // lines accumulate instead.
        QTest::newRow("later line of the file wins")
            << Db << Variables{} << "http-port = 1\nhttp-port = 2\n"
            << 2 << "/tmp/x.db";
    }

    void precedence()
    {
        QFETCH(QStringList, args);
        QFETCH(Variables, variables);
        QFETCH(QString, file);
        const Gathered g = gather(args, variables, file);
        QVERIFY2(g.options, qPrintable(g.error));
        QTEST(g.options->httpPort, "httpPort");
        QTEST(g.options->databasePath, "db");
    }

    void errorsNameTheirSource_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");

        QTest::newRow("no database")
            << QStringList{} << Variables{} << QString() << "a database is required";
        QTest::newRow("number out of range on the line")
            << (Db + QStringList{"--port", "70000"}) << Variables{} << QString()
            << "--port: expected a number from 0 to 65535";
        QTest::newRow("bad number in the environment")
            << Db << Variables{{"OTOKORVEL_THREADS", "many"}} << QString()
            << "OTOKORVEL_THREADS: expected a number from 1 to 64";
        QTest::newRow("bad number in the file") << Db << Variables{} << "\nport = -1\n"
                                                << "server.conf:2: expected a number";
        QTest::newRow("unknown name in the file") << Db << Variables{} << "prot = 1\n"
                                                  << "server.conf:1: expected \"name = value\"";
        // A file named by --config or OTOKORVEL_CONFIG must exist, unlike the default path; the
        // message only has to contain that path.
        QTest::newRow("explicit file missing")
            << (Db + QStringList{"--config", "/nonexistent/server.conf"}) << Variables{}
            << QString() << "/nonexistent/server.conf";
        QTest::newRow("file named by the environment missing")
            << Db << Variables{{"OTOKORVEL_CONFIG", "/nonexistent/e.conf"}} << QString()
            << "/nonexistent/e.conf";
        // Both spellings are refused, the plain one and one with spaces around = and a quoted
        // value.
        QTest::newRow("password in the connection text")
            << QStringList{"--pg", "host=db user=o password=geheim"} << Variables{} << QString()
            << "--pg: the password is not taken on the command line";
        QTest::newRow("password in the connection text, spaced")
            << QStringList{"--pg", "host=db password = 'geheim'"} << Variables{} << QString()
            << "--pg: the password is not taken on the command line";
        // No --pg-password option exists, so parsing fails, and the check only needs the option's
        // name in the parser's error.
        QTest::newRow("password as an option") << (Db + QStringList{"--pg-password", "geheim"})
                                               << Variables{} << QString() << "pg-password";
        QTest::newRow("half of TLS") << (Db + QStringList{"--tls-cert", "c.pem"}) << Variables{}
                                     << QString() << "tls-cert and tls-key go together";
    }

    void errorsNameTheirSource()
    {
        QFETCH(QStringList, args);
        QFETCH(Variables, variables);
        QFETCH(QString, file);
        QFETCH(QString, error);
        const Gathered g = gather(args, variables, file);
        QVERIFY(!g.options);
        QVERIFY2(g.error.contains(error), qPrintable(g.error));
    }

    void secretsAndListsBesideTheLine()
    {
        // A password in the environment is accepted next to a --pg text that carries none, and
        // OTOKORVEL_FAULT is split on line breaks into a list.
        Gathered g = gather(QStringList{"--pg", "host=db user=o"},
                            {{"OTOKORVEL_PG_PASSWORD", "geheim"},
                             {"OTOKORVEL_FAULT", "delay:KayanYaziGetir:5\nrefuse:1"}});
        QVERIFY2(g.options, qPrintable(g.error));
        QCOMPARE(g.options->postgresPassword, QStringLiteral("geheim"));
        QCOMPARE(g.options->faults, (QStringList{"delay:KayanYaziGetir:5", "refuse:1"}));

        // In the file a value is everything after the first =, including spaces and further =
        // signs, and each fault line adds to the list. No --db is given, yet gathering succeeds,
        // so the pg text alone satisfies the database requirement.
        g = gather({}, {},
                   "pg = host=db\npg-password = a=b c\nfault = refuse:1\nfault = drop:X\n");
        QVERIFY2(g.options, qPrintable(g.error));
        QCOMPARE(g.options->postgres, QStringLiteral("host=db"));
        QCOMPARE(g.options->postgresPassword, QStringLiteral("a=b c"));
        QCOMPARE(g.options->faults, (QStringList{"refuse:1", "drop:X"}));
    }

    void demoSwitch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<bool>("demo");
        QTest::newRow("absent") << Db << Variables{} << false;
        QTest::newRow("on the line") << (Db + QStringList{"--demo"}) << Variables{} << true;
        QTest::newRow("in the environment") << Db << Variables{{"OTOKORVEL_DEMO", "1"}} << true;
        // The value "0" turns demo mode off, so the variable merely being set is not enough.
        QTest::newRow("switched off in the environment")
            << Db << Variables{{"OTOKORVEL_DEMO", "0"}} << false;
    }
    void demoSwitch()
    {
        QFETCH(QStringList, args);
        QFETCH(Variables, variables);
        const Gathered g = gather(args, variables);
        QVERIFY2(g.options, qPrintable(g.error));
        QTEST(g.options->demo, "demo");
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("--help") << "--help"
                                << QStringList{"Usage: otokorvel-server [options]",
                                               "--http-port <n>",
                                               "--pg <conninfo>",
                                               "--listen <address>",
                                               "--config <path>",
                                               "OTOKORVEL_PG_PASSWORD",
                                               "--pg-password-file <path>",
                                               "init",
                                               "bind-workstation ID USERNAME"};
        QTest::newRow("--version") << "--version" << QStringList{"otokorvel-server 9.0\n"};
    }

    void helpAndVersion()
    {
        QFETCH(QString, arg);
        QFETCH(QStringList, expected);
        QProcess p;
        // Runs the built server as a separate process with the environment TestServer provides,
        // allowing it 30 seconds to finish with exit code 0.
        p.setProcessEnvironment(TestServer::environment());
        p.start(TestServer::binary(), {arg});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& text : expected)
            QVERIFY2(out.contains(text), qPrintable(out));
        // The help must not offer a --pg-password option that takes a value, which matches the
        // refusal rows above.
        QVERIFY(!out.contains(QStringLiteral("--pg-password <")));
    }
};

QTEST_GUILESS_MAIN(TestServerOptions)
#include "tst_ServerOptions.moc"
