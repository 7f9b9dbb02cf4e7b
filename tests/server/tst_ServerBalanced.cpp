#include "DemoUsers.h"
#include "PgCluster.h"
#include "RecordSetReader.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TestServer.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;

namespace {

const QString haproxy = QStringLiteral("/usr/sbin/haproxy");

/// HAProxy in TCP mode on a free loopback port in front of the given server ports, checking
/// them as docs/deployment.md does, with short intervals for a test.
class Balancer
{
public:
    explicit Balancer(const QList<int>& ports) : m_port(TestServer::deadPort().toInt())
    {
        QString config = QStringLiteral("global\n    maxconn 1000\n"
                                        "defaults\n    mode tcp\n    timeout connect 2s\n"
                                        "    timeout client 90s\n    timeout server 90s\n"
                                        "    retries 3\n    option redispatch\n"
                                        "frontend remote\n    bind 127.0.0.1:%1\n"
                                        "    default_backend servers\n"
                                        "backend servers\n    balance roundrobin\n"
                                        "    default-server check inter 200ms fall 1 rise 1\n")
                             .arg(m_port);
        for (int i = 0; i < ports.size(); ++i)
            config += QStringLiteral("    server app%1 127.0.0.1:%2\n").arg(i + 1).arg(ports[i]);
        QFile file(m_dir.filePath(QStringLiteral("haproxy.cfg")));
        file.open(QIODevice::WriteOnly);
        file.write(config.toUtf8());
        file.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(haproxy, {QStringLiteral("-db"), QStringLiteral("-f"), file.fileName()});
        m_process.waitForStarted();
    }
    ~Balancer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    /// Waits until HAProxy accepts connections.
    bool listening()
    {
        for (int i = 0; i < 50 && m_process.state() == QProcess::Running; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
            if (probe.waitForConnected(200))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    int port() const { return m_port; }
    QString output() { return QString::fromUtf8(m_process.readAll()); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port;
};

} // namespace

/// Two server instances on one PostgreSQL database behind HAProxy: the dealer's order road
/// (log in, fill the cart, send the order) runs through the balancer, one instance stops in
/// the middle of it, and the road ends through the other with exactly one order per send.
/// Needs HAProxy and PostgreSQL (scripts/setup); without them it fails and says so.
class tst_ServerBalanced : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PgCluster> m_cluster;
    std::array<std::unique_ptr<TestServer>, 2> m_servers;
    std::unique_ptr<Balancer> m_balancer;
    RemoteConnection m_dealer;
    int m_carino = 0;

    /// One call path through the balancer, on a connection of its own.
    template <class Work> auto call(Work work)
    {
        const std::unique_ptr<RemoteConnection> connection = m_dealer.Clone();
        connection->Open();
        TServerMethods1Client proxy(*connection);
        return work(proxy);
    }

    int add(int stokno)
    {
        return call([&](TServerMethods1Client& p) {
            return p.SepetEkle2(session(), m_carino, stokno, {}, {}, 1, 20, 0, 0, 0, 0, 0, 0, 0);
        });
    }

    bool send()
    {
        return call([&](TServerMethods1Client& p) {
            return p.SiparisKaydet(session(), m_carino, 1, 1, QStringLiteral("dengeli"), 0, 1);
        });
    }

    int orders()
    {
        return call([&](TServerMethods1Client& p) {
            RecordSetReader& r = p.OncekiSiparisler(m_carino);
            int n = 0;
            while (r.Next())
                ++n;
            return n;
        });
    }

    std::unique_ptr<TSonucBilgisi> session()
    {
        return std::make_unique<TSonucBilgisi>(call(
            [](TServerMethods1Client& p) { return *p.BuyukGetir(QStringLiteral("DEMO-BAYI")); }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(haproxy),
                 "HAProxy is not installed (/usr/sbin/haproxy): run scripts/setup");
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->started(), qPrintable(m_cluster->error()));
        const QString pg = m_cluster->createDatabase(QStringLiteral("balanced"));
        QVERIFY2(!pg.isEmpty(), qPrintable(m_cluster->error()));
        // The first instance seeds the database; the second finds it ready.
        for (auto& server : m_servers) {
            server = std::make_unique<TestServer>(QStringList{"--pg", pg, "--seed-stock", "300"});
            QVERIFY2(server->started(), qPrintable(server->error()));
        }
        m_balancer =
            std::make_unique<Balancer>(QList<int>{m_servers[0]->port(), m_servers[1]->port()});
        QVERIFY2(m_balancer->listening(), qPrintable(m_balancer->output()));
        m_dealer.HostName = QStringLiteral("127.0.0.1");
        m_dealer.Port = QString::number(m_balancer->port());
        m_dealer.Auth = DemoUsers::of(QStringLiteral("DEMO-BAYI"));
        m_carino = session()->CARINO();
        QCOMPARE(m_carino, 1200);
    }

    void orderRoadOutlivesAnInstance()
    {
        call([&](TServerMethods1Client& p) { return p.SepetHepsiniSil(session()); });
        const int before = orders();
        // Every call path is a connection of its own, so the road uses both instances.
        QCOMPARE(add(11), 1);
        QCOMPARE(add(12), 1);
        QVERIFY(send());
        QCOMPARE(orders(), before + 1);
        QCOMPARE(add(13), 1);
        m_servers[0].reset();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(add(14 + i), 1);
        QVERIFY(send());
        QCOMPARE(orders(), before + 2);
        QVERIFY(!send()); // nothing left to send
        QCOMPARE(orders(), before + 2);
        QCOMPARE(call([&](TServerMethods1Client& p) { return p.SepetVer2(m_carino).rowCount(); }),
                 0);
    }
};

QTEST_MAIN(tst_ServerBalanced)
#include "tst_ServerBalanced.moc"
