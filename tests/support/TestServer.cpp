/*
 * Runs the application server as a child process for end-to-end tests. The constructor adds the
 * store's arguments, starts the binary in a scrubbed environment and parses both ports from its
 * first stdout line; started() depends on that port. The stderr log file feeds log, calledMethods
 * and callCount, while runTool and sql reach the same database. The destructor stops the process.
 */
#include "TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

QString TestServer::binary()
{
    return qEnvironmentVariable("OTOKORVEL_SERVER_BIN", QStringLiteral("otokorvel-server"));
}

QString TestServer::deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QString::number(probe.serverPort());
}

QProcessEnvironment TestServer::environment()
{
    // The server takes its settings from OTOKORVEL_ variables and the machine's configuration
    // file too; a test's server has only the ones the test gives it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a copy, so removing entries inside the loop does not disturb it.
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QStringLiteral("OTOKORVEL_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("OTOKORVEL_CONFIG"), QString());
    return environment;
}

TestServer::TestServer(const QStringList& extraArgs, int descriptorLimit)
{
    if (!m_store.ready()) {
        m_error = m_store.error();
        return;
    }
    QStringList args = m_store.serverArguments();
    // Port 0 lets the server choose free ports, which it then reports; extraArgs come last.
    args += {QStringLiteral("--demo"), QStringLiteral("--port"), QStringLiteral("0"),
             QStringLiteral("--http-port"), QStringLiteral("0")};
    args += extraArgs;
    // The log goes to a file: an unread pipe would fill up and stall the server.
    m_process.setStandardErrorFile(m_store.folder() + QStringLiteral("/server.log"));
    // A test program that crashes must not leave its server running.
    m_process.setChildProcessModifier([descriptorLimit] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Runs in the child before exec; a limit of 0 or less keeps the inherited descriptor
        // limit.
        if (descriptorLimit > 0) {
            const rlimit limit{rlim_t(descriptorLimit), rlim_t(descriptorLimit)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
    m_process.setProcessEnvironment(environment());
    m_process.start(binary(), args);
    // On failure the ports stay 0, so started() is false and error() holds QProcess's reason.
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return;
    }
    // The first line of stdout announces the ports once the server listens; seeding a new
    // database comes first, so allow for it.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(60000)) {
    }
    // After a timeout or exit this may be a partial or empty line, which the pattern then rejects.
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    static const QRegularExpression re(QStringLiteral("^port=(\\d+) http-port=(\\d+)$"));
    const auto match = re.match(line);
    if (!match.hasMatch()) {
        m_error = QStringLiteral("unexpected first line '%1'; stderr: %2")
                      .arg(line, QString::fromUtf8(log()));
        return;
    }
    m_port = match.captured(1).toInt();
    m_httpPort = match.captured(2).toInt();
}

TestServer::~TestServer()
{
    // Terminate waits up to 10 s; only then kill, with 5 s more for the process to end.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray TestServer::log()
{
    QFile file(m_store.folder() + QStringLiteral("/server.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestServer::calledMethods()
{
    // The greedy .* takes the last " method=" on a line; the name must be followed by a space to
    // match.
    static const QRegularExpression call(QStringLiteral(" event=call .* method=(\\S+) "));
    QStringList methods;
    for (const QByteArray& line : log().split('\n')) {
        const auto match = call.match(QString::fromUtf8(line));
        if (match.hasMatch())
            methods << match.captured(1);
    }
    return methods;
}

int TestServer::callCount(const QString& method)
{
    return int(calledMethods().count(method));
}

int TestServer::runTool(const QStringList& args)
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(binary(), m_store.serverArguments() + args);
    tool.waitForFinished(60000);
    // A crash gives -1, apart from any exit code the tool itself returns.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

QList<QVariantList> TestServer::sql(const QString& statement, const QVariantList& binds) const
{
    // Each call uses one fixed connection name, which is removed before returning.
    const QString name = QStringLiteral("testserver-sql");
    QList<QVariantList> rows;
    {
        QSqlDatabase db = m_store.open(name);
        QSqlQuery q(db);
        if (binds.isEmpty()) {
            // PostgreSQL prepares no schema changes (DROP TABLE …).
            q.exec(statement);
        } else {
            q.prepare(statement);
            for (const QVariant& b : binds)
                q.addBindValue(b);
            q.exec();
        }
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            rows << row;
        }
    }
    // Removed after the scope has destroyed db and q, so no handle still uses the connection.
    QSqlDatabase::removeDatabase(name);
    return rows;
}
