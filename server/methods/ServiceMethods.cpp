#include "ServiceMethods.h"

#include "AccountLookup.h"
#include "CallArgs.h"
#include "CommaText.h"
#include "Database.h"
#include "JsonRecordWriter.h"
#include "TMobilCariBilgisi.h"

#include <QDateTime>
#include <cstdio>

using namespace remote;

namespace server::methods {

namespace {

const QString sessionSelect = QStringLiteral(
    "SELECT u.SIRANO, u.ADI, u.SIFRE, u.AKTIF, u.MUSTERITIPI, u.CARINO, u.MAIL AS KULLANICIMAIL,"
    " COALESCE(c.CARIADI, '') AS CARIADI, COALESCE(c.CARIKOD, '') AS CARIKOD, sa.SATICINO,"
    " sa.ADI AS SATICIADI, sa.TELEFON AS SATICITELEFON, sa.MAIL AS SATICIMAIL"
    " FROM ISTASYON i JOIN KULLANICI u ON u.SIRANO = i.KULLANICINO"
    " LEFT JOIN CARI c ON c.CARINO = u.CARINO"
    " LEFT JOIN SATICI sa ON sa.SATICINO = CASE WHEN u.SATICINO > 0 THEN u.SATICINO"
    " ELSE c.SATICINO END WHERE i.BILGISAYARID = ?");

const char* const mailFields[] = {
    "Firma Adı",     "Adres",    "Adres 2", "İlçe",          "Şehir", "Telefon", "Fax",
    "Vergi Dairesi", "Vergi No", "Yetkili", "Kullanıcı Adı", "Şifre", "Mail",    "Kargo Ambar"};

/// Stores a request mail in the outbox, addressed to the account's salesman (or the
/// order desk when the workstation is unknown), and logs it.
WireCodec::Result queueMail(MethodContext& ctx, const CallArgs& a, const QString& message)
{
    const QString idsi = a.text(0);
    QString to = QStringLiteral("siparis@otokorvel.com.tr");
    store::SqlStatement s = ctx.db.query(sessionSelect, {idsi});
    if (s.next() && !s.toString(u"SATICIMAIL").isEmpty())
        to = s.toString(u"SATICIMAIL");
    QString body;
    for (int i = 0; i < 14; ++i)
        body += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(mailFields[i]), a.text(i + 2));
    body += QStringLiteral("Bilgisayar ID: %1\n").arg(idsi);
    if (!message.isEmpty())
        body += QStringLiteral("\n") + message + u'\n';
    ctx.db.exec(QStringLiteral("INSERT INTO POSTA (TARIH, BILGISAYARID, ALICI, KONU, GOVDE) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {store::SqlDialect::dateTimeText(QDateTime::currentDateTime()), idsi, to,
                 a.text(1).left(200), body});
    std::fprintf(stderr, "mail queued to %s: %s\n", qPrintable(to), qPrintable(a.text(1)));
    return a.result(WireValue::int32(1));
}

} // namespace

void ServiceMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("BuyukGetir"), &BuyukGetir);
    map.insert(QStringLiteral("MobilCariBilgisiGetir"), &MobilCariBilgisiGetir);
    map.insert(QStringLiteral("MailGonserCari"), &MailGonserCari);
    map.insert(QStringLiteral("MailGonserCariNormal"), &MailGonserCariNormal);
}

// The session record of the workstation. An unknown workstation gets Varmi false, still
// with the expected client version, so that it reaches the registration page.
WireCodec::Result ServiceMethods::BuyukGetir(MethodContext& ctx, const CallArgs& a)
{
    TSonucBilgisi r;
    r.SetBILGISAYARID(a.text(0));
    r.SetVersion(ctx.clientVersion);
    store::SqlStatement s = ctx.db.query(sessionSelect, {a.text(0)});
    if (s.next()) {
        r.SetVarmi(true);
        r.SetSirano(s.toInt(u"SIRANO"));
        r.SetADI(s.toString(u"ADI"));
        r.SetSIFRE(s.toString(u"SIFRE"));
        r.SetAKTIF(s.toInt(u"AKTIF"));
        r.SetMusteriTipi(s.toInt(u"MUSTERITIPI"));
        r.SetCARINO(s.toInt(u"CARINO"));
        r.SetKullanicimail(s.toString(u"KULLANICIMAIL"));
        r.SetCariAdi(s.toString(u"CARIADI"));
        r.Setcarikod(s.toString(u"CARIKOD"));
        r.SetSaticiNo(s.toInt(u"SATICINO"));
        r.SetSaticiAdi(s.toString(u"SATICIADI"));
        r.SetSaticiTelefon(s.toString(u"SATICITELEFON"));
        r.SetSaticiMail(s.toString(u"SATICIMAIL"));
    }
    return a.result(WireValue::record(JsonRecordWriter::write(r)));
}

// The card of the account registered for the workstation (or of account `sirano` when
// it is above 0); an empty card when there is none.
WireCodec::Result ServiceMethods::MobilCariBilgisiGetir(MethodContext& ctx, const CallArgs& a)
{
    TMobilCariBilgisi card;
    card.SetBILGISAYARID(a.text(1));
    store::SqlStatement s = ctx.db.query(
        QStringLiteral(
            "SELECT c.CARINO, c.CARIKOD, c.CARIADI, c.IL, c.ILCE, c.ULKE, c.ADRES1, c.ADRES2,"
            " c.TEL1, c.TEL2, c.FAX1, c.FAX2, c.GSM, c.EMAIL, c.VERGIDAIRESI, c.VERGINO,"
            " c.YETKILI, c.ANAGRUP, c.ALTGRUP, c.OZELKOD, sa.ADI AS SATICIADI,"
            " sa.MAIL AS SATICIMAIL, sa.TELEFON AS SATICITELEFON,"
            " COALESCE(u.ADI, '') AS KULLANICIADI, COALESCE(u.SIFRE, '') AS SIFRE,"
            " COALESCE(u.MAIL, c.EMAIL) AS MAIL"
            " FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO"
            " LEFT JOIN ISTASYON i ON i.BILGISAYARID = ?"
            " LEFT JOIN KULLANICI u ON u.SIRANO = i.KULLANICINO"
            " WHERE c.CARINO = CASE WHEN ? > 0 THEN ? ELSE u.CARINO END"),
        {a.text(1), a.integer(0), a.integer(0)});
    if (s.next()) {
        const int carino = s.toInt(u"CARINO");
        card.SetCARINO(carino);
        card.SetCARIKOD(s.toString(u"CARIKOD"));
        card.SetCARIADI(s.toString(u"CARIADI"));
        card.SetSEHIR(s.toString(u"IL"));
        card.SetILCE(s.toString(u"ILCE"));
        card.SetULKE(s.toString(u"ULKE"));
        card.SetADRES1(s.toString(u"ADRES1"));
        card.SetADRES2(s.toString(u"ADRES2"));
        card.SetTEL1(s.toString(u"TEL1"));
        card.SetTEL2(s.toString(u"TEL2"));
        card.SetFAX1(s.toString(u"FAX1"));
        card.SetFAX2(s.toString(u"FAX2"));
        card.SetGSM(s.toString(u"GSM"));
        card.SetEMAIL(s.toString(u"EMAIL"));
        card.SetVERGIDAIRESI(s.toString(u"VERGIDAIRESI"));
        card.SetVERGINO(s.toString(u"VERGINO"));
        card.SetYETKILI(s.toString(u"YETKILI"));
        card.SetAnaGrup(s.toString(u"ANAGRUP"));
        card.SetAltGrup(s.toString(u"ALTGRUP"));
        card.SetOzelKod(s.toString(u"OZELKOD"));
        card.SetSATICIADI(s.toString(u"SATICIADI"));
        card.SetSATICIMAIL(s.toString(u"SATICIMAIL"));
        card.SetSATICITELEFON(s.toString(u"SATICITELEFON"));
        card.SetKULLANICIADI(s.toString(u"KULLANICIADI"));
        card.SetSIFRE(s.toString(u"SIFRE"));
        card.SetMAIL(s.toString(u"MAIL"));
        const double balance = AccountLookup::balance(ctx.db, carino);
        card.SetTLBAKIYE(balance);
        card.SetTLBORC(balance > 0 ? balance : 0);
        card.SetTLALACAK(balance < 0 ? -balance : 0);
    }
    return a.result(WireValue::record(JsonRecordWriter::write(card)));
}

WireCodec::Result ServiceMethods::MailGonserCari(MethodContext& ctx, const CallArgs& a)
{
    return queueMail(ctx, a, QString());
}

// The message comes as comma text; the mail carries its lines.
WireCodec::Result ServiceMethods::MailGonserCariNormal(MethodContext& ctx, const CallArgs& a)
{
    return queueMail(ctx, a, CommaText::split(a.text(16)).join(u'\n'));
}

} // namespace server::methods
