/*
 * Encodes and decodes a DataTable column by column. write emits the header, the row count and one
 * block per column, and read rebuilds the columns in that same order, rejecting bad input through
 * ByteReader::fail. Fixed-width values go as raw arrays in host byte order. Text, memo and blob
 * columns go as a byte total, then per-cell lengths, then the concatenated bytes.
 */
#include "TableCodec.h"

#include "ByteReader.h"
#include "ByteWriter.h"

#include <cstring>
#include <limits>

namespace remote {

namespace {

// Copies the vector's memory as it is, so element width and byte order are the host's.
template <class T> void writeArray(ByteWriter& out, const std::vector<T>& values)
{
    out.raw(values.data(), static_cast<qsizetype>(values.size() * sizeof(T)));
}

template <class T> std::vector<T> readArray(ByteReader& in, int rows)
{
    // Takes rows*sizeof(T) bytes; for example, 10 int32 cells read 40 bytes. The memcpy is skipped
    // for zero rows because data() of an empty vector may be null.
    const QByteArrayView raw = in.bytes(static_cast<qsizetype>(rows) * sizeof(T));
    std::vector<T> values(rows);
    if (rows > 0)
        std::memcpy(values.data(), raw.data(), raw.size());
    return values;
}

// True when the spans lie end to end from offset 0 and cover the whole buffer, for example
// {0,3},{3,2} over 5 bytes; a gap, an overlap or a trailing byte gives false.
bool contiguous(const DataColumn& c)
{
    std::uint32_t expected = 0;
    for (const auto& s : c.spans()) {
        if (s.start != expected)
            return false;
        expected += s.length;
    }
    return expected == static_cast<std::uint32_t>(c.bytes().size());
}

void writeBytesColumn(ByteWriter& out, const DataColumn& c)
{
    const auto& spans = c.spans();
    std::uint64_t total = 0;
    std::vector<std::uint32_t> lengths(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        lengths[i] = spans[i].length;
        total += spans[i].length;
    }
    out.u32(static_cast<std::uint32_t>(total));
    writeArray(out, lengths);
    // A contiguous buffer already holds the cells in order, so it goes out in one write; otherwise
    // each cell is written separately to produce the same layout.
    if (contiguous(c)) {
        out.bytes(c.bytes());
        return;
    }
    for (size_t i = 0; i < spans.size(); ++i)
        out.bytes(c.bytesAt(static_cast<int>(i)));
}

void writeColumnData(ByteWriter& out, const DataColumn& c)
{
    const int rows = c.rowCount();
    const auto& nulls = c.nullBits();
    out.u8(nulls.empty() ? 0 : 1);
    if (!nulls.empty()) {
        std::vector<std::uint8_t> bits(nulls);
        // Pads or cuts the bitmap to exactly one bit per row, rounded up to whole bytes, which is
        // what the reader takes; for example, 10 rows give 2 bytes.
        bits.resize((rows + 7) / 8, 0);
        writeArray(out, bits);
    }
    switch (c.type()) {
    case FieldType::Integer:
        writeArray(out, c.ints());
        break;
    case FieldType::LargeInt:
        writeArray(out, c.int64s());
        break;
    case FieldType::Boolean:
        writeArray(out, c.bools());
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        writeBytesColumn(out, c);
        break;
    // Every other known type travels as doubles.
    default:
        writeArray(out, c.doubles());
        break;
    }
}

void readBytesColumn(ByteReader& in, DataColumn& c, int rows)
{
    const std::uint32_t total = in.u32();
    const std::vector<std::uint32_t> lengths = readArray<std::uint32_t>(in, rows);
    std::vector<DataColumn::Span> spans(rows);
    std::uint64_t start = 0;
    // Rebuilds the offsets as running sums, so lengths 3,2 give spans {0,3},{3,2}. start is
    // 64-bit, so the sum cannot wrap before the check.
    for (int i = 0; i < rows; ++i) {
        spans[i] = DataColumn::Span{static_cast<std::uint32_t>(start), lengths[i]};
        start += lengths[i];
        if (start > total)
            ByteReader::fail(QStringLiteral("metin uzunlukları toplamı tutmuyor"));
    }
    // The lengths must add up exactly to the announced total, not merely stay below it.
    if (start != total)
        ByteReader::fail(QStringLiteral("metin uzunlukları toplamı tutmuyor"));
    const QByteArrayView raw = in.bytes(total);
    c.assignBytes(rows, raw.toByteArray(), std::move(spans));
}

void readColumnData(ByteReader& in, DataColumn& c, int rows)
{
    const std::uint8_t hasNulls = in.u8();
    if (hasNulls > 1)
        ByteReader::fail(QStringLiteral("geçersiz boş değer işareti"));
    std::vector<std::uint8_t> nulls;
    if (hasNulls)
        nulls = readArray<std::uint8_t>(in, (rows + 7) / 8);
    switch (c.type()) {
    case FieldType::Integer:
        c.assignFixed(rows, readArray<std::int32_t>(in, rows), {}, {}, {});
        break;
    case FieldType::LargeInt:
        c.assignFixed(rows, {}, readArray<std::int64_t>(in, rows), {}, {});
        break;
    case FieldType::Boolean:
        c.assignFixed(rows, {}, {}, {}, readArray<std::uint8_t>(in, rows));
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        readBytesColumn(in, c, rows);
        break;
    default:
        c.assignFixed(rows, {}, {}, readArray<double>(in, rows), {});
        break;
    }
    // Nulls are attached after the values, and an empty vector stands for a column that has no
    // bitmap.
    c.assignNulls(std::move(nulls));
}

} // namespace

void TableCodec::write(ByteWriter& out, const DataTable& table)
{
    out.u16(static_cast<std::uint16_t>(table.columnCount()));
    for (const auto& c : table.columns()) {
        out.shortString(c.name());
        out.u8(static_cast<std::uint8_t>(c.type()));
        out.u32(static_cast<std::uint32_t>(c.size()));
    }
    out.u32(static_cast<std::uint32_t>(table.rowCount()));
    for (const auto& c : table.columns())
        writeColumnData(out, c);
}

DataTable TableCodec::read(ByteReader& in)
{
    const int columnCount = in.u16();
    std::vector<DataColumn> columns;
    columns.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i) {
        QString name = in.shortString();
        const std::uint8_t type = in.u8();
        if (!isKnownFieldType(type))
            ByteReader::fail(QStringLiteral("bilinmeyen sütun türü %1").arg(type));
        const std::uint32_t size = in.u32();
        // Widths must fit in int, the type the DataColumn is built with.
        if (size > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
            ByteReader::fail(QStringLiteral("geçersiz sütun genişliği"));
        columns.emplace_back(std::move(name), static_cast<FieldType>(type),
                             static_cast<int>(size));
    }
    const std::uint32_t rows = in.u32();
    // Row counts above INT_MAX are rejected, and so is a nonzero count with no columns, since no
    // block could carry those rows.
    if (rows > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
        (columnCount == 0 && rows != 0))
        ByteReader::fail(QStringLiteral("geçersiz satır sayısı"));
    for (auto& c : columns)
        readColumnData(in, c, static_cast<int>(rows));
    return DataTable(std::move(columns));
}

qsizetype TableCodec::sizeHint(const DataTable& table)
{
    // An estimate for reserving the buffer: 8 bytes plus, per column, 16 + the name length + 8 per
    // row + its byte buffer. For example, one column named Ad with 10 rows and 40 text bytes gives
    // 8+16+2+80+40 = 146.
    qsizetype size = 8;
    for (const auto& c : table.columns())
        size += 16 + c.name().size() + c.rowCount() * 8 + c.bytes().size();
    return size;
}

} // namespace remote
