/*
 * Reads the cell text of an xlsx workbook's "sheet1.xml" into rows of strings. `ZipArchive`
 * indexes the archive's central directory and inflates single members with zlib. `sharedStrings`
 * collects the workbook's string table. `sheetRows` walks the sheet XML, placing each cell's text
 * at its row and column and replacing shared-string indexes with their text. A missing archive,
 * directory or sheet gives no result; a missing string table leaves shared-string cells empty.
 */
#include "XlsxReader.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QtEndian>
#include <zlib.h>

namespace ui {

namespace {

// Reads unaligned little-endian values without checking bounds; every caller checks the range
// first.
quint32 le32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

/// The members of a zip archive, by name, still compressed.
class ZipArchive
{
public:
    explicit ZipArchive(QByteArray data) : m_data(std::move(data)) { readDirectory(); }

    bool isValid() const { return !m_entries.isEmpty(); }
    std::optional<QByteArray> member(const QString& name) const;

private:
    // One central directory record: the compression method, the compressed and uncompressed sizes,
    // and the offset of the member's local header.
    struct Entry
    {
        quint16 method;
        quint32 compressed;
        quint32 size;
        quint32 localHeader;
    };
    void readDirectory();

    QByteArray m_data;
    QHash<QString, Entry> m_entries;
};

void ZipArchive::readDirectory()
{
    // The end record is in the last 64 KiB (its comment is at most that long).
    const qsizetype from = std::max<qsizetype>(0, m_data.size() - 65557);
    const qsizetype end = m_data.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < from || end + 22 > m_data.size())
        return;
    // In the end record, the entry count is at offset 10 and the directory's start offset is at
    // offset 16.
    const int count = le16(m_data, end + 10);
    qsizetype at = le32(m_data, end + 16);
    // Each record has 46 fixed bytes followed by its name, extra field and comment, whose lengths
    // give the step to the next record.
    for (int i = 0; i < count && at + 46 <= m_data.size(); ++i) {
        if (le32(m_data, at) != 0x02014b50)
            return;
        const quint16 nameLength = le16(m_data, at + 28);
        const quint16 extra = le16(m_data, at + 30);
        const quint16 comment = le16(m_data, at + 32);
        if (at + 46 + nameLength > m_data.size())
            return;
        const QString name = QString::fromUtf8(m_data.mid(at + 46, nameLength));
        // The method is at offset 10, the sizes at 20 and 24, and the local header offset at 42. A
        // duplicate name replaces the earlier entry.
        m_entries.insert(name, Entry{le16(m_data, at + 10), le32(m_data, at + 20),
                                     le32(m_data, at + 24), le32(m_data, at + 42)});
        at += 46 + nameLength + extra + comment;
    }
}

std::optional<QByteArray> ZipArchive::member(const QString& name) const
{
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd())
        return std::nullopt;
    const Entry& e = *it;
    const qsizetype header = e.localHeader;
    if (header + 30 > m_data.size() || le32(m_data, header) != 0x04034b50)
        return std::nullopt;
    // The local header carries its own name and extra lengths at offsets 26 and 28, which can
    // differ from the directory's, so the data starts after those.
    const qsizetype start = header + 30 + le16(m_data, header + 26) + le16(m_data, header + 28);
    if (start + qsizetype(e.compressed) > m_data.size())
        return std::nullopt;
    const QByteArray packed = m_data.mid(start, e.compressed);
    if (e.method == 0)
        return packed;
    if (e.method != 8)
        return std::nullopt;
    QByteArray out(e.size, Qt::Uninitialized);
    z_stream z{};
    // Negative window bits select raw deflate data, which zip members carry without a zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // A single call with the whole input and an output buffer of exactly the declared size.
    // Anything short of a clean stream end at that size is rejected.
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (result != Z_STREAM_END || z.total_out != e.size)
        return std::nullopt;
    return out;
}

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        // Rich text splits one item into several `t` runs, and their texts are joined into one
        // string.
        if (r.isStartElement() && r.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == u"t" && inItem) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            // A string's position in the list is the shared-string index that cells refer to.
            strings << current;
            inItem = false;
        }
    }
    return strings;
}

/// The column of a cell reference such as "C12", counted from 0.
int columnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        // Letters count in base 26 starting from 1: "C12" gives 3 and "AA1" gives 27, each less
        // one at the end.
        column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return column - 1;
}

QList<QStringList> sheetRows(const QByteArray& xml, const QStringList& strings)
{
    QList<QStringList> rows;
    QXmlStreamReader r(xml);
    int rowNumber = 0;
    QString type;
    int column = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"row") {
            const int number = r.attributes().value(QLatin1StringView("r")).toInt();
            // A row without an `r` attribute follows the previous one. Skipped rows are added as
            // empty lists, so index r-1 always holds row r.
            rowNumber = number > 0 ? number : rowNumber + 1;
            while (rows.size() < rowNumber)
                rows << QStringList();
        } else if (r.name() == u"c" && rowNumber > 0) {
            type = r.attributes().value(QLatin1StringView("t")).toString();
            const QStringView ref = r.attributes().value(QLatin1StringView("r"));
            // A cell without a reference takes the next free column of its row.
            column = ref.isEmpty() ? rows[rowNumber - 1].size() : columnOf(ref);
        } else if ((r.name() == u"v" || r.name() == u"t") && column >= 0 && rowNumber > 0) {
            QString text = r.readElementText();
            // An index outside the string table gives an empty string.
            if (type == u"s")
                text = strings.value(text.toInt());
            QStringList& row = rows[rowNumber - 1];
            // A row shorter than the cell's column is padded with empty strings.
            while (row.size() <= column)
                row << QString();
            row[column] += text;
        }
    }
    return rows;
}

} // namespace

std::optional<QList<QStringList>> XlsxReader::firstSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const ZipArchive zip(file.readAll());
    const std::optional<QByteArray> sheet = zip.member(QStringLiteral("xl/worksheets/sheet1.xml"));
    // Validity is checked after the lookup; an archive without a directory has no members, so both
    // checks fail together.
    if (!zip.isValid() || !sheet)
        return std::nullopt;
    const std::optional<QByteArray> strings = zip.member(QStringLiteral("xl/sharedStrings.xml"));
    return sheetRows(*sheet, strings ? sharedStrings(*strings) : QStringList());
}

} // namespace ui
