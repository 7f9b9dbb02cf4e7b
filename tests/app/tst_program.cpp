/*
 * Runs the client program named by the OTOKORVEL_CLIENT_BIN environment variable as a child
 * process and checks its exit code and output for help, version and an unknown option. It also
 * loads Qt's translations inside this test process and checks that standard Qt texts come out in
 * Turkish. Every command-line check goes through client(), which gathers the exit code and both
 * output streams into one Run.
 */
#include "OtoKorvelB2B.h"

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// Result of one client run; code stays -1 when the process did not finish in time or crashed, so
// any comparison with 0 or 2 then fails.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run client(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("OTOKORVEL_CLIENT_BIN"), args);
    Run r;
    // Waits up to 30 seconds; on a timeout the streams are not read and the run comes back empty
    // with code -1.
    if (!p.waitForFinished(30000))
        return r;
    // A crash counts as -1 rather than whatever exitCode() would report.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

/// The program entry: what it answers on the command line, and Qt's texts in Turkish.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data()
    {
        // Each row gives the arguments and the texts that must all appear somewhere in standard
        // output, with exit code 0.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QStringList{"Kullanım: otokorvel [seçenekler]", "-h, --help",
                                               "-v, --version", "--workstation-id",
                                               "OTOKORVEL_SERVER_HOST"};
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{"Kullanım: otokorvel"};
        // Without a display: the help is printed before the window system is reached.
        QTest::newRow("help beside an option of Qt's")
            << QStringList{"-platform", "yok", "--help"} << QStringList{"Kullanım: otokorvel"};
        // The trailing newline makes the version text end the line.
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{"otokorvel 9.0\n"};
    }

    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        const Run r = client(args);
        QCOMPARE(r.code, 0);
        for (const QString& text : expected)
            QVERIFY2(r.out.contains(text), qPrintable(r.out));
    }

    void unknownOptionIsRefused()
    {
        // An unknown option must give exit code 2, name the option and the usage line on standard
        // error, and leave standard output empty.
        const Run r = client({"--sunucu", "x"});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("sunucu"), qPrintable(r.err));
        QVERIFY(r.err.contains("Kullanım: otokorvel"));
        QVERIFY(r.out.isEmpty());
    }

    void qtTextsInTurkish()
    {
        // The translator installed here acts on this process, so the button and dialog texts below
        // depend on this call succeeding first.
        QVERIFY(OtoKorvelB2B::loadQtTranslations());
        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Kaydet"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Arama konumu:"));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
