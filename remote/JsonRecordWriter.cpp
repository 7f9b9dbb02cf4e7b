/*
 * Writes records as JSON through the FieldVisitor interface. beginRecord opens an object holding
 * the type, the next id and a nested "fields" object. Each field overload then writes one key and
 * its value into that object, and endRecord closes both objects. A TAcilisEkran vector becomes an
 * array whose elements go through the same begin, visit and end steps, so nested records draw ids
 * from the same counter as their parent. take copies out the bytes written so far.
 */
#include "JsonRecordWriter.h"

#include "TAcilisEkran.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace remote {

struct JsonRecordWriter::Impl
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
    // Shared by outer and nested records: for a record with two list elements, the record gets 1
    // and the elements get 2 and 3.
    int nextId = 1;

    void key(const char* name) { writer.Key(name); }
};

JsonRecordWriter::JsonRecordWriter() : d(std::make_unique<Impl>()) {}
JsonRecordWriter::~JsonRecordWriter() = default;

void JsonRecordWriter::beginRecord(const char* type)
{
    d->writer.StartObject();
    d->key("type");
    d->writer.String(type);
    d->key("id");
    d->writer.Int(d->nextId++);
    d->key("fields");
    d->writer.StartObject();
}

void JsonRecordWriter::endRecord()
{
    d->writer.EndObject();
    d->writer.EndObject();
}

QByteArray JsonRecordWriter::take()
{
    return QByteArray(d->buffer.GetString(), static_cast<qsizetype>(d->buffer.GetSize()));
}

void JsonRecordWriter::field(const char* name, QString& value)
{
    d->key(name);
    // The UTF-8 byte length is passed with the data, so the writer never relies on a terminating
    // zero.
    const QByteArray utf8 = value.toUtf8();
    d->writer.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void JsonRecordWriter::field(const char* name, int& value)
{
    d->key(name);
    d->writer.Int(value);
}

void JsonRecordWriter::field(const char* name, double& value)
{
    d->key(name);
    // JSON has no NaN or infinity; such a value is sent as 0.
    d->writer.Double(std::isfinite(value) ? value : 0.0);
}

void JsonRecordWriter::field(const char* name, bool& value)
{
    d->key(name);
    d->writer.Bool(value);
}

void JsonRecordWriter::field(const char* name, std::vector<TAcilisEkran>& value)
{
    d->key(name);
    d->writer.StartArray();
    for (auto& element : value) {
        beginRecord(TAcilisEkran::TypeName);
        element.visit(*this);
        endRecord();
    }
    d->writer.EndArray();
}

} // namespace remote
