/*
 * Drives the scripts/pg-cluster helper: start runs on construction and keeps the printed
 * connection info, createdb makes databases, and remove runs on destruction.
 */
#include "PgCluster.h"

#include <QProcess>

PgCluster::PgCluster()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_conninfo = run({QStringLiteral("start"), m_dir.path()});
}

PgCluster::~PgCluster()
{
    if (m_dir.isValid())
        run({QStringLiteral("remove"), m_dir.path()});
}

QString PgCluster::createDatabase(const QString& name)
{
    return run({QStringLiteral("createdb"), m_dir.path(), name});
}

QString PgCluster::run(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(OTOKORVEL_PG_CLUSTER), args);
    // Waits up to two minutes. A timeout, crash or non-zero exit stores the arguments and standard
    // error in m_error and returns empty text.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        m_error = QStringLiteral("scripts/pg-cluster %1: %2")
                      .arg(args.join(u' '), QString::fromUtf8(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
