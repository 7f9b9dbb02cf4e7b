/*
 * Checks the in-memory cursor dataset against the fixed three-row table built by sampleTable. The
 * slots cover opening and emptying, cursor movement and Eof, Locate matching, and failed field
 * lookup. They also cover the Edit/Append/Post/Cancel/Delete flow with its signals, notifications
 * held back by DisableControls, display text and kept column types. Each slot builds its own
 * ClientDataSet and loads it with SetData, so no rows carry over between slots. The only shared
 * state is the default locale set once in initTestCase, and the display-text expectations depend
 * on it.
 */
#include "AppError.h"
#include "ClientDataSet.h"

#include <QSignalSpy>
#include <QtTest>

using namespace platform;
using namespace remote;

namespace {

/// A cart-like set: SIRANO, ADI, TUTAR (Float), SEC, TARIH.
DataTable sampleTable()
{
    DataTable t;
    t.addColumn(DataColumn(QStringLiteral("SIRANO"), FieldType::Integer));
    t.addColumn(DataColumn(QStringLiteral("ADI"), FieldType::String, 40));
    t.addColumn(DataColumn(QStringLiteral("TUTAR"), FieldType::Float));
    t.addColumn(DataColumn(QStringLiteral("SEC"), FieldType::Integer));
    t.addColumn(DataColumn(QStringLiteral("TARIH"), FieldType::Date));
    t.appendRow({1, QStringLiteral("Fren balatası"), 1234.5, 0, QDate(2026, 3, 1)});
    t.appendRow({2, QStringLiteral("Yağ filtresi"), 99.9, 1, QDate(2026, 3, 2)});
    // The third row leaves ADI, TUTAR and TARIH null. It shows how nulls read back: as an empty
    // string in cursorWalk, as the match for a null value in locate, and as empty display text.
    t.appendRow({3, QVariant(), QVariant(), 1, QVariant()});
    return t;
}

} // namespace

class TestClientDataSet : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all slots. The decimal comma expected in displayText comes from this
    // default locale, because displayText is called there without a locale argument.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void closedAndEmpty()
    {
        ClientDataSet ds;
        QVERIFY(!ds.Active());
        QCOMPARE(ds.RecordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(AppError, ds.Open()); // nothing to open
        // SetData both loads and activates the set, so no Open call is needed afterwards.
        ds.SetData(sampleTable());
        QVERIFY(ds.Active());
        // EmptyDataSet drops the rows but keeps the set open with its columns; with no rows the
        // cursor reports Eof and RecNo 0.
        ds.EmptyDataSet();
        QVERIFY(ds.Active());
        QCOMPARE(ds.RecordCount(), 0);
        QCOMPARE(ds.FieldCount(), 5); // columns stay
        QVERIFY(ds.Eof());
        QCOMPARE(ds.RecNo(), 0);
    }

    void cursorWalk()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        // After SetData the cursor sits on the first record, and records are numbered from 1.
        QCOMPARE(ds.RecNo(), 1);
        QVERIFY(!ds.Eof());
        QStringList names;
        // The First/Eof/Next walk visits all three rows; the null ADI of row 3 reads as an empty
        // string through AsString.
        for (ds.First(); !ds.Eof(); ds.Next())
            names << ds.FieldByName(QStringLiteral("ADI")).AsString();
        QCOMPARE(names, QStringList({"Fren balatası", "Yağ filtresi", ""}));
        QCOMPARE(ds.RecNo(), 3); // Eof stays on the last record
        ds.Prior();
        QCOMPARE(ds.RecNo(), 2);
        // Last sets Eof at once, without a further Next past the end.
        ds.Last();
        QVERIFY(ds.Eof());
        // SetRecNo is 1-based: record 1 holds SIRANO 1 in column 0.
        ds.SetRecNo(1);
        QCOMPARE(ds.Fields(0).AsInteger(), 1);
    }

    void locate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("recNo"); // 0 = not found, cursor unchanged
        QTest::newRow("integer") << "SIRANO" << QVariant(2) << 2;
        // A text value matches an Integer column, so the comparison is not type-strict.
        QTest::newRow("integer as text") << "SIRANO" << QVariant("3") << 3;
        QTest::newRow("text") << "ADI" << QVariant("Yağ filtresi") << 2;
        // Field names are matched without regard to case.
        QTest::newRow("field name case") << "adi" << QVariant("Fren balatası") << 1;
        // A null value finds the first record whose TUTAR is null, which is record 3.
        QTest::newRow("null") << "TUTAR" << QVariant() << 3;
        QTest::newRow("missing") << "ADI" << QVariant("Yok") << 0;
    }

    void locate()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, recNo);
        ClientDataSet ds;
        ds.SetData(sampleTable());
        // Starting on record 2 lets the missing case prove that a failed search leaves the cursor
        // where it was.
        ds.SetRecNo(2);
        QCOMPARE(ds.Locate(field, value), recNo != 0);
        QCOMPARE(ds.RecNo(), recNo == 0 ? 2 : recNo);
    }

    void missingFieldRaises()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        // For an unknown name, FindField gives a result that tests false, while FieldByName throws
        // AppError.
        QVERIFY(!ds.FindField(QStringLiteral("IND1")));
        QVERIFY_THROWS_EXCEPTION(AppError, ds.FieldByName(QStringLiteral("IND1")));
    }

    void editPostAndCancel()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        QSignalSpy changed(&ds, &ClientDataSet::rowChanged);
        ds.SetRecNo(2);
        // The Field handle is taken before Edit, and it still writes and reads the edit buffer
        // after Edit.
        Field sec = ds.FieldByName(QStringLiteral("SEC"));
        QVERIFY_THROWS_EXCEPTION(AppError, sec.SetAsInteger(0)); // not in edit mode
        ds.Edit();
        sec.SetAsInteger(0);
        ds.FieldByName(QStringLiteral("ADI")).SetAsString(QStringLiteral("Hava filtresi"));
        QCOMPARE(sec.AsInteger(), 0); // the edit buffer is read back before Post
        // Field writes stay in the buffer, and no rowChanged fires before Post.
        QCOMPARE(changed.count(), 0);
        ds.Post();
        QCOMPARE(changed.count(), 1);
        // rowChanged carries the 0-based row index, so RecNo 2 is reported as row 1.
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        // value(row, column) is 0-based too: row 1, column 1 is the ADI of record 2.
        QCOMPARE(ds.value(1, 1).toString(), QStringLiteral("Hava filtresi"));

        ds.Edit();
        sec.SetAsInteger(5);
        // Cancel throws away the buffered 5, so the field reads the posted 0 again.
        ds.Cancel();
        QCOMPARE(sec.AsInteger(), 0);
    }

    void movingPostsPendingEdit()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        ds.Edit();
        ds.FieldByName(QStringLiteral("SEC")).SetAsInteger(7);
        // Moving the cursor during an edit posts the pending buffer first, so row 0, column 3 (SEC
        // of record 1) keeps the 7.
        ds.Next();
        QCOMPARE(ds.value(0, 3).toInt(), 7);
    }

    void appendAndDelete()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        QSignalSpy inserted(&ds, &ClientDataSet::rowInserted);
        QSignalSpy removed(&ds, &ClientDataSet::rowRemoved);
        // Append adds a record at the end. Only SIRANO is set, so ADI (row 3, column 1) stays
        // null.
        ds.Append();
        ds.FieldByName(QStringLiteral("SIRANO")).SetAsInteger(4);
        ds.Post();
        QCOMPARE(ds.RecordCount(), 4);
        // After Post the cursor sits on the appended record, number 4.
        QCOMPARE(ds.RecNo(), 4);
        QVERIFY(ds.isNull(3, 1));
        QCOMPARE(inserted.count(), 1);
        ds.SetRecNo(1);
        // Deleting record 1 moves the rest up, so the cursor now reads the former record 2, whose
        // SIRANO is 2.
        ds.Delete();
        QCOMPARE(ds.RecordCount(), 3);
        QCOMPARE(ds.Fields(0).AsInteger(), 2);
        QCOMPARE(removed.count(), 1);
    }

    void disabledControlsHearOneReset()
    {
        ClientDataSet ds;
        ds.SetData(sampleTable());
        QSignalSpy reset(&ds, &ClientDataSet::reset);
        QSignalSpy changed(&ds, &ClientDataSet::rowChanged);
        // The two DisableControls calls nest. The edit, post and reload below emit nothing until
        // two EnableControls calls undo them. After that, a single reset stands in for all the
        // held-back notifications.
        ds.DisableControls();
        ds.DisableControls();
        ds.Edit();
        ds.Fields(3).SetAsInteger(0);
        ds.Post();
        ds.SetData(sampleTable());
        ds.EnableControls();
        QCOMPARE(reset.count(), 0); // still disabled once
        ds.EnableControls();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 0);
        ds.EnableControls(); // unbalanced call is harmless
        QCOMPARE(reset.count(), 1);
    }

    void displayText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        // Row 0, column 2 is TUTAR 1234.5. Without a format it uses the default locale's decimal
        // comma and no grouping.
        QTest::newRow("float without format") << 0 << 2 << ""
                                              << "1234,5";
        QTest::newRow("float with amount format") << 0 << 2 << "#,###,##0.00"
                                                  << "1.234,50";
        // Row 2 TUTAR is null, and it shows as empty even when a format is set.
        QTest::newRow("null is empty") << 2 << 2 << "#,###,##0.00"
                                       << "";
        QTest::newRow("integer") << 0 << 0 << ""
                                 << "1";
        // Row 1, column 4 is TARIH, shown in the default locale's short date form.
        QTest::newRow("date") << 1 << 4 << ""
                              << "2.03.2026";
    }

    void displayText()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, format);
        QFETCH(QString, text);
        ClientDataSet ds;
        ds.SetData(sampleTable());
        // A format is set only when the row gives one, so the empty-format rows test the field's
        // default text.
        if (!format.isEmpty())
            ds.Fields(column).SetDisplayFormat(format);
        QCOMPARE(ds.displayText(row, column), text);
    }

    void typesAreKept()
    {
        DataTable t;
        // Builds one column per listed type, named by fieldTypeName, and one row with a suitable
        // value for each. The checks show that SetData keeps the declared FieldType instead of
        // deriving it from the QVariant; for example, the Currency and Bcd columns hold plain
        // doubles.
        for (auto type :
             {FieldType::Float, FieldType::Currency, FieldType::Bcd, FieldType::Memo,
              FieldType::LargeInt, FieldType::Boolean, FieldType::Blob, FieldType::DateTime})
            t.addColumn(DataColumn(fieldTypeName(type), type));
        // qlonglong(1) << 40 needs more than 32 bits, so AsLargeInt must read it without
        // truncation.
        t.appendRow({1.5, 2.5, 3.5, QStringLiteral("not"), qlonglong(1) << 40, true,
                     QByteArray("\xff\xd8", 2), QDateTime(QDate(2026, 1, 2), QTime(13, 30))});
        ClientDataSet ds;
        ds.SetData(t);
        QCOMPARE(ds.Fields(1).DataType(), FieldType::Currency);
        QCOMPARE(ds.Fields(2).DataType(), FieldType::Bcd);
        QCOMPARE(ds.Fields(4).AsLargeInt(), qlonglong(1) << 40);
        QCOMPARE(ds.Fields(5).AsBoolean(), true);
        QCOMPARE(ds.Fields(6).Value().toByteArray(), QByteArray("\xff\xd8", 2));
        QCOMPARE(ds.Fields(7).AsDateTime(), QDateTime(QDate(2026, 1, 2), QTime(13, 30)));
    }
};

QTEST_GUILESS_MAIN(TestClientDataSet)
#include "tst_clientdataset.moc"
