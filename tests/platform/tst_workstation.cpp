/*
 * Checks how the workstation's identity, names, address and settings folder are worked out, mostly
 * through a fake set of sources and through copies of Linux system folders built in a temporary
 * directory. The identity rows put disk serial rows, a disk failure flag and adapter addresses
 * into the fake, then compare what BilgisayarIdAl builds. It uses the normalised disk serial,
 * replaces aliased serials and falls back to an adapter address. The Linux tests lay out block
 * devices, udev entries and network interfaces as plain files to check which disk and adapters
 * LinuxWorkstationSources picks.
 */
#include "AppError.h"
#include "FakeWorkstationSources.h"
#include "Folders.h"
#include "LinuxWorkstationSources.h"
#include "TestFiles.h"
#include "WorkstationIdentity.h"
#include "WorkstationSources.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

/// Adapters written as hex addresses, "fail" for a failed status query.
QList<std::optional<QByteArray>> adapters(const QStringList& list)
{
    // Each hex string becomes raw bytes, so "0a1b2c3d4e5f" gives six bytes.
    QList<std::optional<QByteArray>> result;
    for (const QString& a : list) {
        if (a == QLatin1String("fail"))
            result << std::nullopt;
        else
            result << QByteArray::fromHex(a.toLatin1());
    }
    return result;
}

// Both listed serials map to the same replacement, which the alias rows expect after normalising.
const IdAliases TestAliases{{"S3ABCDEFGH12345", "WD0987654321XYZ"}, "100200300400"};

} // namespace

class TestWorkstation : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<bool>("diskFails");
        QTest::addColumn<QStringList>("adapterList");
        QTest::addColumn<QString>("identity");
        const QStringList mac{"0a1b2c3d4e5f"};
        // A serial is trimmed, loses its inner blanks and is upper-cased: "  wd-wcc4 m1 23 " gives
        // "WD-WCC4M123".
        QTest::newRow("serial with outer and inner spaces")
            << QStringList{"  wd-wcc4 m1 23 "} << false << mac << "WD-WCC4M123";
        QTest::newRow("last answer row")
            << QStringList{"first", "second"} << false << mac << "SECOND";
        // Without a usable serial the identity is the adapter address, written as upper-case hex
        // pairs joined by hyphens.
        QTest::newRow("no row: adapter address")
            << QStringList{} << false << mac << "0A-1B-2C-3D-4E-5F";
        QTest::newRow("blank serial: adapter address")
            << QStringList{"   "} << false << mac << "0A-1B-2C-3D-4E-5F";
        QTest::newRow("disk query fails: adapter address")
            << QStringList{"X"} << true << mac << "0A-1B-2C-3D-4E-5F";
        // An all-zero address is passed over when a later adapter has a real one.
        QTest::newRow("first adapter all zero")
            << QStringList{} << false << QStringList{"000000000000", "02fc00000001"}
            << "02-FC-00-00-00-01";
        QTest::newRow("zero, failed query, real")
            << QStringList{} << false << QStringList{"000000000000", "fail", "a0b1c2d3e4f5"}
            << "A0-B1-C2-D3-E4-F5";
        QTest::newRow("first real address ends the search")
            << QStringList{} << false << QStringList{"111111111111", "222222222222"}
            << "11-11-11-11-11-11";
        // A failed query on the first adapter gives an empty identity although a real address
        // follows, whereas after a zero address a failed query is passed over.
        QTest::newRow("failed first query ends the search")
            << QStringList{} << false << QStringList{"fail", "02fc00000001"} << "";
        QTest::newRow("only zero addresses")
            << QStringList{} << false << QStringList{"000000000000", "000000000000"}
            << "00-00-00-00-00-00";
        QTest::newRow("nothing at all") << QStringList{} << true << QStringList{} << "";
        QTest::newRow("alias serial")
            << QStringList{"S3ABCDEFGH12345"} << false << mac << "100200300400";
        // Normalising comes before the alias lookup: " wd0987 654321xyz " becomes
        // "WD0987654321XYZ", which matches the second alias, while a serial one character short is
        // kept as it is.
        QTest::newRow("second alias with spaces")
            << QStringList{" wd0987 654321xyz "} << false << mac << "100200300400";
        QTest::newRow("near alias unchanged")
            << QStringList{"S3ABCDEFGH1234"} << false << mac << "S3ABCDEFGH1234";
    }

    void identity()
    {
        QFETCH(QStringList, serials);
        QFETCH(bool, diskFails);
        QFETCH(QStringList, adapterList);
        // BilgisayarIdAl takes no sources argument, yet the rows expect the fake's values, so
        // having the fake alive is what routes the functions to it; fields set after construction
        // still take effect.
        FakeWorkstationSources sources;
        sources.m_serials = serials;
        sources.m_diskFails = diskFails;
        sources.m_adapters = adapters(adapterList);
        QTEST(BilgisayarIdAl(TestAliases), "identity");
    }

    void diskSerialRaisesWhenQueryFails()
    {
        FakeWorkstationSources sources;
        sources.m_diskFails = true;
        // Where BilgisayarIdAl falls back to the adapter address, DiskSeriNoAl raises on a failed
        // disk query.
        QVERIFY_THROWS_EXCEPTION(AppError, DiskSeriNoAl());
        sources.m_diskFails = false;
        QCOMPARE(DiskSeriNoAl(), QString()); // no row
    }

    void computedOnEveryCall()
    {
        FakeWorkstationSources sources;
        sources.m_serials = {"ONE"};
        // The identity is not cached: changing the fake's serials between calls changes the
        // answer.
        QCOMPARE(BilgisayarIdAl(), QStringLiteral("ONE"));
        sources.m_serials = {"TWO"};
        QCOMPARE(BilgisayarIdAl(), QStringLiteral("TWO"));
    }

    void unsetAliasTableChangesNothing()
    {
        // The build leaves the table empty unless an installation supplies it; empty
        // entries must not capture an empty identity.
        const IdAliases empty{{"", ""}, ""};
        QCOMPARE(empty.apply(QString()), QString());
        QCOMPARE(empty.apply(QStringLiteral("ABC")), QStringLiteral("ABC"));
        // With empty serial entries, an empty identity would equal an entry and be replaced by
        // "100200300400"; the table must leave it empty.
        const IdAliases noSerials{{"", ""}, "100200300400"};
        QCOMPARE(noSerials.apply(QString()), QString());
    }

    void names_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("computerName");
        QTest::addColumn<QString>("userName");
        // The computer name drops the domain part and is upper-cased.
        QTest::newRow("host with domain") << "bayi-pc.korvel.local"
                                          << "ahmet"
                                          << "BAYI-PC"
                                          << "ahmet";
        QTest::newRow("15 characters") << "abcdefghijklmno"
                                       << "abcdefghijklmno"
                                       << "ABCDEFGHIJKLMNO"
                                       << "abcdefghijklmno";
        // At 16 characters both names come back empty, so 15 is the longest accepted.
        QTest::newRow("16 characters") << "abcdefghijklmnop"
                                       << "abcdefghijklmnop"
                                       << ""
                                       << "";
        QTest::newRow("unavailable") << ""
                                     << ""
                                     << ""
                                     << "";
    }

    void names()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        FakeWorkstationSources sources;
        sources.m_computer = host;
        sources.m_user = user;
        QTEST(BilgisayarAdiAl(), "computerName");
        QTEST(KullaniciAdiAl(), "userName");
    }

    void localAddress()
    {
        FakeWorkstationSources sources;
        // The fake starts with no address, and YerelIpAl then falls back to the loopback address.
        QCOMPARE(YerelIpAl(), QStringLiteral("127.0.0.1")); // resolves to nothing
        sources.m_ip = QStringLiteral("192.168.1.20");
        QCOMPARE(YerelIpAl(), QStringLiteral("192.168.1.20"));
    }

    void linuxDiskChoiceAndSerial_data()
    {
        QTest::addColumn<QString>("layout"); // how the copied system folders look
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("udev serial of the first fixed disk") << "udev" << QStringList{"S3Z9NB0K"};
        QTest::newRow("sysfs device serial") << "device" << QStringList{"nvme-serial 01"};
        QTest::newRow("SCSI serial page") << "vpd" << QStringList{"ZA1B2C3D"};
        QTest::newRow("disk without serial") << "none" << QStringList{""};
        QTest::newRow("no physical disk") << "virtual" << QStringList{};
    }

    void linuxDiskChoiceAndSerial()
    {
        QFETCH(QString, layout);
        QTemporaryDir root;
        const QString sys = root.filePath(QStringLiteral("sys"));
        const QString udev = root.filePath(QStringLiteral("udev"));
        // Virtual and removable devices come first by name and must be passed over.
        writeFile(sys + "/block/loop0/dev", "7:0\n");
        writeFile(sys + "/block/zram0/dev", "252:0\n");
        // sr0 is marked removable and even has a udev serial, so choosing it would give "CDROM".
        writeFile(sys + "/block/sr0/device/type", "5\n");
        writeFile(sys + "/block/sr0/removable", "1\n");
        // udev entries are named after the device's major:minor numbers, so this one belongs to
        // sr0 ("11:0").
        writeFile(udev + "/b11:0", "E:ID_SERIAL_SHORT=CDROM\n");
        writeFile(sys + "/block/sr0/dev", "11:0\n");
        if (layout != QLatin1String("virtual")) {
            // sdb carries a serial but is not chosen, because sda is the first fixed disk; the
            // "none" row therefore expects one empty row, not "SECONDDISK".
            writeFile(sys + "/block/sdb/device/serial", "SECONDDISK\n");
            writeFile(sys + "/block/sda/dev", "8:0\n");
            writeFile(sys + "/block/sda/removable", "0\n");
            writeFile(sys + "/block/sda/device/model", "disk\n");
        }
        // Only ID_SERIAL_SHORT is expected back, not the longer ID_SERIAL.
        if (layout == QLatin1String("udev"))
            writeFile(udev + "/b8:0", "S:disk/by-id/ata-X\nE:ID_SERIAL=X_S3Z9NB0K\n"
                                      "E:ID_SERIAL_SHORT=S3Z9NB0K\n");
        // The trailing blank is trimmed and the inner one kept.
        if (layout == QLatin1String("device"))
            writeFile(sys + "/block/sda/device/serial", "nvme-serial 01 \n");
        // The explicit length keeps the leading zero bytes; the expected serial is the text after
        // the header bytes.
        if (layout == QLatin1String("vpd"))
            writeFile(sys + "/block/sda/device/vpd_pg80",
                      QByteArray("\x00\x80\x00\x08ZA1B2C3D", 12));
        // A disk without any serial gives one empty row, and no fixed disk gives no rows at all.
        QTEST(LinuxWorkstationSources(sys, udev).diskSerialRows(), "rows");
    }

    void linuxAdaptersInIndexOrder()
    {
        QTemporaryDir root;
        const QString net = root.filePath(QStringLiteral("sys/class/net/"));
        // Interface indexes differ from name order, so the list must follow ifindex: lo (1), tun0
        // (2), wlan0 (3), eth0 (4).
        writeFile(net + "eth0/ifindex", "4\n");
        writeFile(net + "eth0/address", "02:fc:00:00:00:01\n");
        writeFile(net + "lo/ifindex", "1\n");
        writeFile(net + "lo/address", "00:00:00:00:00:00\n");
        writeFile(net + "tun0/ifindex", "2\n");
        writeFile(net + "tun0/address", "\n");
        writeFile(net + "wlan0/ifindex", "3\n");
        writeFile(net + "wlan0/address", "a0:b1:c2:d3:e4:f5\n");
        const auto list =
            LinuxWorkstationSources(root.filePath(QStringLiteral("sys"))).adapterAddresses();
        QCOMPARE(list.size(), 4);
        // The loopback's all-zero address is kept as six zero bytes, while tun0's empty address
        // file becomes an empty optional.
        QCOMPARE(list[0], std::optional(QByteArray(6, '\0')));
        QCOMPARE(list[1], std::nullopt); // no hardware address
        QCOMPARE(list[2], std::optional(QByteArray::fromHex("a0b1c2d3e4f5")));
        QCOMPARE(list[3], std::optional(QByteArray::fromHex("02fc00000001")));
    }

    // No fake is alive here, so the machine's real sources answer and only the shape of each
    // answer is checked.
    void realSourcesRunHere()
    {
        // The system's own sources: whatever this machine is, the answers have their form.
        QVERIFY(BilgisayarAdiAl().size() <= 15);
        QVERIFY(BilgisayarAdiAl() == BilgisayarAdiAl().toUpper());
        QCOMPARE(QHostAddress(YerelIpAl()).protocol(), QAbstractSocket::IPv4Protocol);
        const QString mac = MacAdresiAl();
        QVERIFY2(mac.isEmpty() ||
                     QRegularExpression(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$"))
                         .match(mac)
                         .hasMatch(),
                 qPrintable(mac));
        QVERIFY(!BilgisayarIdAl().contains(QLatin1Char(' ')));
    }

    void settingsFolder()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString expected = config.filePath(QStringLiteral("otokorvel"));
        QVERIFY(!QFileInfo::exists(expected));
        // AyarKlasoru creates the folder when it is missing and returns its path; a second call
        // returns the same path for the existing folder.
        QCOMPARE(AyarKlasoru(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(AyarKlasoru(), expected); // an existing folder is kept
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestWorkstation)
#include "tst_workstation.moc"
