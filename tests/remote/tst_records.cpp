/*
 * Tests the record classes and their JSON wire form. It covers default values, Kopyala, the names
 * and order of written fields, the ids the writer gives nested records, and how strictly
 * JsonRecordReader reads. Writer output is checked both as parsed JSON and as raw text, because
 * field order shows only in the text. Round trips read the bytes back and compare with operator==.
 * Every rejected input must raise a RemoteError of kind Protocol, while a JSON null reads as an
 * empty result.
 */
#include "JsonRecordReader.h"
#include "JsonRecordWriter.h"
#include "RemoteError.h"
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TMobilSepet.h"
#include "TMobilStok.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace remote;

/// Field names of a record's wire form, in writing order.
static QStringList fieldOrder(const QByteArray& json)
{
    // QJsonObject sorts its keys, so read the order from the text itself.
    const int start = json.indexOf("\"fields\":{") + 10;
    // The scan starts just past the 10 characters of `"fields":{`. It keeps each quoted text at
    // depth 0 that is directly followed by a colon, which means only the fields object's own keys.
    QStringList names;
    int depth = 0;
    for (int i = start; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            // The depth is compared before it is decremented, so a closer met at depth 0 is the
            // one ending the fields object. For `{"A":{"B":1}}` the first `}` takes depth from 1
            // to 0, the second stops the loop, and only A is kept.
            if (depth-- == 0)
                break;
        } else if (c == '"' && depth == 0) {
            const int end = json.indexOf('"', i + 1);
            if (json[end + 1] == ':')
                names << QString::fromUtf8(json.mid(i + 1, end - i - 1));
            // Jumping to the closing quote keeps brackets inside a string from changing the depth,
            // and values like "K1" are skipped because no colon follows them.
            i = end;
        }
    }
    return names;
}

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void sessionDefaults()
    {
        // In a fresh session record, MusteriTipi and Version start at 1 and every other checked
        // field at zero, false or empty.
        const TSonucBilgisi s;
        QCOMPARE(s.MusteriTipi(), 1);
        QCOMPARE(s.Version(), 1);
        QCOMPARE(s.Varmi(), false);
        QCOMPARE(s.CARINO(), 0);
        QCOMPARE(s.AKTIF(), 0);
        QVERIFY(s.ADI().isEmpty() && s.carikod().isEmpty() && s.BILGISAYARID().isEmpty());
    }

    void otherDefaults()
    {
        const TMobilStok stok;
        QCOMPARE(stok.Birim(), QStringLiteral("ADET"));
        QCOMPARE(stok.KDV(), 20.0);
        QCOMPARE(stok.Fiyat(), 0.0);
        QVERIFY(TMobilSepet() == TMobilSepet{});
        QCOMPARE(TMobilSepet().MIKTAR(), 0.0);
        QCOMPARE(TMobilCariBilgisi().TLBAKIYE(), 0.0);
        QCOMPARE(TTusSonuclari().Goruldu(), 0);
        QVERIFY(TAcilisEkran().Resim().isEmpty());
    }

    void kopyalaCopiesEveryField()
    {
        TSonucBilgisi source;
        source.SetBILGISAYARID(QStringLiteral("WS-1"));
        source.SetDisip(QStringLiteral("10.0.0.1"));
        source.SetVarmi(true);
        source.SetCARINO(42);
        source.SetMusteriTipi(3);
        source.SetVersion(9);
        source.Setcarikod(QStringLiteral("120.01"));
        TSonucBilgisi target;
        target.Kopyala(source);
        // Kopyala leaves the target equal to the source in every field that operator== compares.
        QVERIFY(target == source);
        target.SetCARINO(7); // a copy, not a shared object
        QCOMPARE(source.CARINO(), 42);
    }

    void sessionWireForm()
    {
        TSonucBilgisi s;
        s.SetCARINO(1205);
        s.SetADI(QStringLiteral("Ahmet Şahin"));
        s.SetVarmi(true);
        // Only three fields are set; MusteriTipi keeps its default of 1, which must still be
        // written.
        const QByteArray json = JsonRecordWriter::write(s);
        // The header keys come first, in the fixed order type, id, fields, and the top record
        // takes id 1.
        QVERIFY2(json.startsWith("{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{"),
                 json.constData());
        // All twenty fields appear with an F prefix, whether set or not.
        const QStringList expected{"FBILGISAYARID", "FSaticiMail",    "FSirano",
                                   "FCariAdi",      "FSIFRE",         "FSaticiNo",
                                   "FCARINO",       "FAKTIF",         "FKullanicimail",
                                   "FADI",          "FSaticiTelefon", "Fcarikod",
                                   "FVarmi",        "FSaticiAdi",     "FBilgiSayarAdi",
                                   "FDisip",        "FIcip",          "FBilgisayarKullanici",
                                   "FMusteriTipi",  "FVersion"};
        QCOMPARE(fieldOrder(json), expected);
        const QJsonObject fields =
            QJsonDocument::fromJson(json).object().value("fields").toObject();
        QCOMPARE(fields.value("FCARINO").toInt(), 1205);
        QCOMPARE(fields.value("FVarmi"), QJsonValue(true));
        QCOMPARE(fields.value("FADI").toString(), QStringLiteral("Ahmet Şahin"));
        QCOMPARE(fields.value("FMusteriTipi").toInt(), 1);

        const auto back = JsonRecordReader::read<TSonucBilgisi>(json);
        QVERIFY(back && *back == s);
    }

    void containerIdsFollowWritingOrder_data()
    {
        QTest::addColumn<int>("screens");
        QTest::newRow("empty") << 0;
        QTest::newRow("two") << 2;
    }

    void containerIdsFollowWritingOrder()
    {
        QFETCH(int, screens);
        TAcilisEkranlariki container;
        // Default-built elements are given SiraNo 10, 11, … and a short Resim text.
        std::vector<TAcilisEkran> list(screens);
        for (int i = 0; i < screens; ++i) {
            list[i].SetSiraNo(i + 10);
            list[i].SetResim(QStringLiteral("FFD8"));
        }
        container.SetEkranlar(list);
        const QByteArray json = JsonRecordWriter::write(container);
        const QJsonObject root = QJsonDocument::fromJson(json).object();
        QCOMPARE(root.value("type").toString(),
                 QStringLiteral("mobilstokunit.TAcilisEkranlariki"));
        QCOMPARE(root.value("id").toInt(), 1);
        const QJsonArray array = root.value("fields").toObject().value("FEkranlar").toArray();
        QCOMPARE(array.size(), screens);
        for (int i = 0; i < screens; ++i) {
            const QJsonObject e = array[i].toObject();
            QCOMPARE(e.value("type").toString(), QStringLiteral("mobilstokunit.TAcilisEkran"));
            // Ids follow writing order: the container takes 1 and element i takes i + 2, so two
            // screens carry ids 2 and 3.
            QCOMPARE(e.value("id").toInt(), i + 2);
            QCOMPARE(e.value("fields").toObject().value("FSiraNo").toInt(), i + 10);
        }
        const auto back = JsonRecordReader::read<TAcilisEkranlariki>(json);
        QVERIFY(back && *back == container);
    }

    void readingKeepsNameCase()
    {
        // "CARINO" without the F prefix and "FCarino" in another case are not the field.
        const QByteArray json = R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":
            {"CARINO":5,"FCarino":6,"Fcarikod":"K1","FCARIKOD":"K2"}})";
        // Only the exact name Fcarikod sets carikod. The other names are ignored rather than
        // rejected, since the read succeeds.
        const auto s = JsonRecordReader::read<TSonucBilgisi>(json);
        QVERIFY(s);
        // CARINO keeps its default, because neither CARINO nor FCarino matches FCARINO.
        QCOMPARE(s->CARINO(), 0);
        QCOMPARE(s->carikod(), QStringLiteral("K1"));
    }

    // The JSON literal null reads as an empty result, not an error.
    void absentRecordIsNull() { QVERIFY(!JsonRecordReader::read<TSiparisDipAyrinti>("null")); }

    void malformedRecordsAreRejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row breaks one rule: the syntax, the class named in type, the presence of fields, a
        // value's JSON type, a nested element's class, or text after the record.
        QTest::newRow("not json") << QByteArray("{\"type\":");
        QTest::newRow("other class")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{}})");
        QTest::newRow("no fields") << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1})");
        QTest::newRow("text for a number")
            << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":"5"}})");
        QTest::newRow("fraction for an integer")
            << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":1.5}})");
        QTest::newRow("number for a boolean")
            << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FVarmi":1}})");
        QTest::newRow("array element of another class")
            << QByteArray(R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":
                {"FEkranlar":[{"type":"baglantiu.TSonucBilgisi","id":2,"fields":{}}]}})");
        QTest::newRow("trailing garbage")
            << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{}} x)");
    }

    void malformedRecordsAreRejected()
    {
        QFETCH(QByteArray, json);
        // Rows naming the container class are read as TAcilisEkranlariki so that the
        // nested-element check is reached; the rest are read as TSonucBilgisi.
        const bool container = json.contains("TAcilisEkranlariki");
        try {
            if (container)
                JsonRecordReader::read<TAcilisEkranlariki>(json);
            else
                JsonRecordReader::read<TSonucBilgisi>(json);
            QFAIL("accepted a malformed record");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Protocol);
        }
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
