/*
 * Parses a JSON message with rapidjson and feeds its "fields" object to a record's visit method,
 * one typed field call per member. The constructor parses and checks the outer shape, and each
 * field call looks its name up in the current fields object, then converts it or raises a protocol
 * error. A nested record array swaps the current fields object while each element is visited, so
 * one reader serves the outer record and its elements.
 */
#include "JsonRecordReader.h"

#include "RemoteError.h"
#include "TAcilisEkran.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace remote {

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw RemoteError(RemoteError::Kind::Protocol, QStringLiteral("Geçersiz kayıt: ") + text);
}

} // namespace

struct JsonRecordReader::Impl
{
    rapidjson::Document document;
    const rapidjson::Value* fields = nullptr; // the "fields" object being read

    /// Checks the three-member shape and the type, and returns the record's fields.
    static const rapidjson::Value& open(const rapidjson::Value& object, const char* type)
    {
        // Each failed check throws through fail, so reaching the return means "type" matched
        // exactly and "fields" is an object; other members are not checked.
        if (!object.IsObject())
            fail(QStringLiteral("nesne bekleniyordu"));
        const auto t = object.FindMember("type");
        if (t == object.MemberEnd() || !t->value.IsString())
            fail(QStringLiteral("\"type\" eksik"));
        if (std::strcmp(t->value.GetString(), type) != 0)
            fail(QStringLiteral("%1 yerine %2 geldi")
                     .arg(QString::fromUtf8(type), QString::fromUtf8(t->value.GetString())));
        const auto f = object.FindMember("fields");
        if (f == object.MemberEnd() || !f->value.IsObject())
            fail(QStringLiteral("\"fields\" eksik"));
        return f->value;
    }

    const rapidjson::Value* member(const char* name) const
    {
        const auto m = fields->FindMember(name);
        return m == fields->MemberEnd() ? nullptr : &m->value;
    }

    static void wrongType(const char* name)
    {
        fail(QStringLiteral("%1 alanının türü yanlış").arg(QString::fromUtf8(name)));
    }
};

JsonRecordReader::JsonRecordReader(QByteArrayView json, const char* expectedType)
    : d(std::make_unique<Impl>())
{
    // Iterative parsing keeps deeply nested input from growing the call stack.
    d->document.Parse<rapidjson::kParseIterativeFlag>(json.data(),
                                                      static_cast<size_t>(json.size()));
    if (d->document.HasParseError())
        fail(QString::fromUtf8(rapidjson::GetParseError_En(d->document.GetParseError())));
    // A JSON null leaves fields unset, and read returns before any field is visited.
    if (!d->document.IsNull())
        d->fields = &Impl::open(d->document, expectedType);
}

JsonRecordReader::~JsonRecordReader() = default;

bool JsonRecordReader::isNull() const
{
    return d->document.IsNull();
}

void JsonRecordReader::field(const char* name, QString& value)
{
    if (const auto* v = d->member(name)) {
        if (!v->IsString())
            Impl::wrongType(name);
        value = QString::fromUtf8(v->GetString(), static_cast<qsizetype>(v->GetStringLength()));
    }
}

void JsonRecordReader::field(const char* name, int& value)
{
    if (const auto* v = d->member(name)) {
        // Whole-valued doubles are accepted, so 42.0 sets 42, while 42.5 or a number outside the
        // int range raises.
        if (v->IsInt())
            value = v->GetInt();
        else if (v->IsDouble() && std::trunc(v->GetDouble()) == v->GetDouble() &&
                 std::fabs(v->GetDouble()) <= std::numeric_limits<int>::max())
            value = static_cast<int>(v->GetDouble());
        else
            Impl::wrongType(name);
    }
}

void JsonRecordReader::field(const char* name, double& value)
{
    if (const auto* v = d->member(name)) {
        if (!v->IsNumber())
            Impl::wrongType(name);
        // Integer members are accepted here too and converted to double.
        value = v->GetDouble();
    }
}

void JsonRecordReader::field(const char* name, bool& value)
{
    if (const auto* v = d->member(name)) {
        if (!v->IsBool())
            Impl::wrongType(name);
        value = v->GetBool();
    }
}

void JsonRecordReader::field(const char* name, std::vector<TAcilisEkran>& value)
{
    const auto* v = d->member(name);
    if (!v)
        return;
    if (!v->IsArray())
        Impl::wrongType(name);
    // Elements are built into a local vector, so a failing element leaves the target untouched.
    std::vector<TAcilisEkran> screens;
    // The outer pointer is saved because each element's visit reads through d->fields.
    const rapidjson::Value* outer = d->fields;
    for (const auto& element : v->GetArray()) {
        d->fields = &Impl::open(element, TAcilisEkran::TypeName);
        screens.emplace_back();
        screens.back().visit(*this);
    }
    d->fields = outer;
    value = std::move(screens);
}

} // namespace remote
