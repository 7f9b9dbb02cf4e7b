/*
 * Derives every demo catalogue item from its item number alone: the number is hashed with mix,
 * that hash is hashed again, and separate bit ranges of the two hashes choose the part kind, name
 * suffix, model, codes, prices, status and picture, so the same number always gives the same row
 * whatever the catalogue size. row lays the values out in the order of columnNames, which has to
 * stay aligned with the Column enum in the header. columns() and searchTexts read the same name
 * table, so a column added in one place must be added in all three.
 */
#include "StockGenerator.h"

#include "StockItems.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace server::demo {

namespace {

struct Part
{
    const char* name;
    const char* english;
    const char* group;
    const char* subgroup;
    double basePrice;
};

// A part's kind is its position here, and row picks it as hash modulo the table size, so adding,
// removing or reordering entries changes the name, group, price and picture of existing items.
const Part parts[] = {
    {"FREN BALATASI ÖN", "FRONT BRAKE PAD", "FREN", "BALATA", 650},
    {"FREN BALATASI ARKA", "REAR BRAKE PAD", "FREN", "BALATA", 520},
    {"FREN DİSKİ ÖN", "FRONT BRAKE DISC", "FREN", "DİSK", 1200},
    {"FREN DİSKİ ARKA", "REAR BRAKE DISC", "FREN", "DİSK", 980},
    {"FREN KALİPERİ", "BRAKE CALIPER", "FREN", "KALİPER", 2400},
    {"YAĞ FİLTRESİ", "OIL FILTER", "FİLTRE", "YAĞ", 180},
    {"HAVA FİLTRESİ", "AIR FILTER", "FİLTRE", "HAVA", 260},
    {"POLEN FİLTRESİ", "CABIN FILTER", "FİLTRE", "POLEN", 210},
    {"YAKIT FİLTRESİ", "FUEL FILTER", "FİLTRE", "YAKIT", 340},
    {"AMORTİSÖR ÖN SAĞ", "FRONT SHOCK ABSORBER RIGHT", "SÜSPANSİYON", "AMORTİSÖR", 1900},
    {"AMORTİSÖR ARKA", "REAR SHOCK ABSORBER", "SÜSPANSİYON", "AMORTİSÖR", 1600},
    {"ROTİL", "BALL JOINT", "SÜSPANSİYON", "ROT", 420},
    {"ROT BAŞI", "TIE ROD END", "SÜSPANSİYON", "ROT", 380},
    {"SALINCAK ÖN ALT", "LOWER CONTROL ARM", "SÜSPANSİYON", "SALINCAK", 1500},
    {"Z ROT", "STABILIZER LINK", "SÜSPANSİYON", "ROT", 290},
    {"TRİGER SETİ", "TIMING BELT KIT", "MOTOR", "TRİGER", 2800},
    {"DEVİRDAİM POMPASI", "WATER PUMP", "SOĞUTMA", "POMPA", 1350},
    {"V KAYIŞI", "V-RIBBED BELT", "MOTOR", "KAYIŞ", 310},
    {"BUJİ", "SPARK PLUG", "ATEŞLEME", "BUJİ", 160},
    {"ATEŞLEME BOBİNİ", "IGNITION COIL", "ATEŞLEME", "BOBİN", 1100},
    {"DEBRİYAJ SETİ", "CLUTCH KIT", "ŞANZIMAN", "DEBRİYAJ", 4200},
    {"RADYATÖR", "RADIATOR", "SOĞUTMA", "RADYATÖR", 2600},
    {"TERMOSTAT", "THERMOSTAT", "SOĞUTMA", "TERMOSTAT", 450},
    {"MARŞ MOTORU", "STARTER MOTOR", "ELEKTRİK", "MARŞ", 3900},
    {"ŞARJ DİNAMOSU", "ALTERNATOR", "ELEKTRİK", "ŞARJ", 5200},
    {"SİLECEK SÜPÜRGESİ", "WIPER BLADE", "AKSESUAR", "SİLECEK", 240},
    {"FAR SOL", "HEADLAMP LEFT", "AYDINLATMA", "FAR", 3100},
    {"STOP LAMBASI SAĞ", "TAIL LAMP RIGHT", "AYDINLATMA", "STOP", 1250},
    {"AKS KÖRÜĞÜ", "CV BOOT", "ŞANZIMAN", "AKS", 230},
    {"PORYA RULMANI", "WHEEL BEARING", "SÜSPANSİYON", "RULMAN", 780},
    {"MOTOR KULAĞI", "ENGINE MOUNT", "MOTOR", "TAKOZ", 690},
    {"EGZOZ SUSTURUCU", "EXHAUST SILENCER", "EGZOZ", "SUSTURUCU", 1450},
    {"KLİMA KOMPRESÖRÜ", "AC COMPRESSOR", "KLİMA", "KOMPRESÖR", 7800},
    {"ENJEKTÖR", "FUEL INJECTOR", "YAKIT", "ENJEKTÖR", 2100},
    {"SİLİNDİR KAPAK CONTASI", "CYLINDER HEAD GASKET", "MOTOR", "CONTA", 890},
    {"KRANK KEÇESİ", "CRANKSHAFT SEAL", "MOTOR", "KEÇE", 150},
};

const char* const brands[StockGenerator::BrandCount] = {
    "BOSCH", "VALEO", "MANN", "SACHS", "FEBI", "TRW", "NGK", "GATES", "SKF", "MAHLE"};

const char* const models[] = {
    "RENAULT CLIO III", "RENAULT MEGANE II", "FIAT DOBLO",       "FIAT EGEA",
    "FORD FOCUS II",    "FORD TRANSIT",      "VW PASSAT B6",     "VW GOLF VII",
    "TOYOTA COROLLA",   "HYUNDAI ACCENT",    "OPEL ASTRA H",     "PEUGEOT 301",
    "DACIA LOGAN",      "HONDA CIVIC",       "CITROEN BERLINGO", "TOFAŞ ŞAHİN"};

// Two of the six entries are empty, so about a third of the items get no suffix on their name.
const char* const suffixes[] = {"", "", " TAKIM", " SET", " ORJİNAL TİP", " AĞIR HİZMET"};

std::uint64_t mix(std::uint64_t x)
{
    // splitmix64: a fixed, well-spread hash of the item number.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Emits the lowest decimal digits of h, least significant first, padded with zeros to exactly
// count characters: h 1234 with count 6 gives "432100".
QString digits(std::uint64_t h, int count)
{
    QString out;
    for (int i = 0; i < count; ++i, h /= 10)
        out += QChar(u'0' + int(h % 10));
    return out;
}

// Twelve digits, the fixed prefix plus the item number padded to nine, then the EAN-13 check digit
// with weights 1 and 3 alternating from the left: for item 1 the sum is 8 + 18 + 9 + 3 = 38, so
// the check digit is (10 - 8) % 10 = 2.
QString ean13(int stokno)
{
    QString code = QStringLiteral("869") + QString::number(stokno).rightJustified(9, u'0');
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (code[i].unicode() - u'0') * (i % 2 ? 3 : 1);
    return code + QChar(u'0' + (10 - sum % 10) % 10);
}

// Scales the base price by a factor from 0.60 to 1.799 chosen by the hash and rounds to cents:
// base 650 with h % 1200 = 400 gives 650.00.
double price(double base, std::uint64_t h)
{
    return qRound64(base * (0.6 + double(h % 1200) / 1000.0) * 100) / 100.0;
}

// Splits 0–99 into bands: 55 give status 1, 10 give 0, 8 give 2, 10 give 3, 7 give 4 and 10 give
// 5.
int status(std::uint64_t h)
{
    const int r = int(h % 100);
    return r < 55 ? 1 : r < 65 ? 0 : r < 73 ? 2 : r < 83 ? 3 : r < 90 ? 4 : 5;
}

// Must list the columns in the same order as the Column enum and the values built by row.
const char* const columnNames[StockGenerator::ColumnCount] = {
    "STOKNO",      "BARKOD",    "BARKODNO", "FINISHKOD", "ADI",           "DIGERADI",
    "URETICIKODU", "OEMNO",     "OEM1",     "OEM2",      "OEM3",          "OEM4",
    "MARKA",       "MODEL",     "ANAGRUP",  "ALTGRUP",   "OZELKOD",       "DPKOD",
    "PKOD",        "DEPARTMAN", "BIRIM",    "KDV",       "LISTEFIYAT",    "KAMPFIYAT",
    "YENI",        "KAMPANYA",  "DURUM",    "KALAN",     "ALINANSIPARIS", "VERILENSIPARIS",
    "RESIMNO"};

} // namespace

int StockGenerator::partKinds()
{
    return int(std::size(parts));
}

// kind must lie in 0 to partKinds() - 1; the array is indexed without a check.
QString StockGenerator::partName(int kind)
{
    return QString::fromUtf8(parts[kind].name);
}

QString StockGenerator::partGroup(int kind)
{
    return QString::fromUtf8(parts[kind].group);
}

QString StockGenerator::brand(int stokno)
{
    return QString::fromLatin1(brands[stokno % BrandCount]);
}

// One string of the names in row order, separated by a comma and a space.
QString StockGenerator::columns()
{
    QStringList names;
    for (const char* name : columnNames)
        names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

QVariantList StockGenerator::row(int stokno)
{
    const std::uint64_t h = mix(std::uint64_t(stokno));
    // A second hash gives another set of bits for the remaining fields.
    const std::uint64_t h2 = mix(h);
    const int kind = int(h % std::size(parts));
    const Part& part = parts[kind];
    const QString name =
        QString::fromUtf8(part.name) + QString::fromUtf8(suffixes[(h >> 8) % std::size(suffixes)]);
    const double list = price(part.basePrice, h2);
    const bool campaign = (h2 >> 20) % 100 < 4;
    const int state = status(h >> 16);
    // About one item in three gets a picture, numbered kind + 1 so that all items of one part kind
    // share it; the others get a null value.
    const QVariant picture = (h >> 24) % 3 == 0 ? QVariant(kind + 1) : QVariant();
    // Unit and VAT are the same for every item. The campaign price is 75 to 89 percent of the list
    // price and is 0 outside a campaign. Only status 1 items carry a stock of 1 to 200, and about
    // 3 in 100 items are flagged new.
    return {stokno,
            ean13(stokno),
            stokno,
            QStringLiteral("OK-%1").arg(100000 + stokno),
            name,
            QString::fromLatin1(part.english),
            digits(h2 >> 4, 10),
            digits(h >> 12, 10),
            digits(h2 >> 14, 10),
            digits(h >> 20, 9),
            (h2 >> 30) % 2 ? digits(h2 >> 24, 8) : QString(),
            (h >> 40) % 3 == 0 ? digits(h >> 28, 8) : QString(),
            brand(stokno),
            QString::fromUtf8(models[(h >> 32) % std::size(models)]),
            QString::fromUtf8(part.group),
            QString::fromUtf8(part.subgroup),
            QString(QChar(u'A' + int((h >> 36) % 3))),
            QStringLiteral("D%1").arg(kind + 10),
            QStringLiteral("P%1").arg((h >> 44) % 50),
            QString::fromUtf8(part.group),
            QStringLiteral("ADET"),
            20.0,
            list,
            campaign ? qRound64(list * (0.75 + double((h2 >> 40) % 15) / 100.0) * 100) / 100.0
                     : 0.0,
            (h2 >> 48) % 100 < 3 ? 1 : 0,
            campaign ? 1 : 0,
            state,
            state == 1 ? double(1 + (h2 >> 52) % 200) : 0.0,
            double((h >> 50) % 30),
            double((h2 >> 56) % 100),
            picture};
}

// Each name from searchColumns is looked up in columnNames and its position indexes the row, so
// every searchable column must be one of those names.
QStringList StockGenerator::searchTexts(const QVariantList& r)
{
    QStringList texts;
    for (const QString& column : server::store::StockItems::searchColumns()) {
        const auto at = std::find(std::begin(columnNames), std::end(columnNames), column);
        texts << r[int(at - std::begin(columnNames))].toString();
    }
    return texts;
}

} // namespace server::demo
