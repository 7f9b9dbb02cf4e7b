#include "ServiceMethods.h"

#include "Access.h"
#include "AccountLookup.h"
#include "CallArgs.h"
#include "CallLog.h"
#include "CommaText.h"
#include "Database.h"
#include "JsonRecordWriter.h"
#include "RateLimiter.h"
#include "ServerError.h"
#include "TMobilCariBilgisi.h"

#include <QDateTime>
#include <QRandomGenerator>

using namespace remote;

namespace server::methods {

namespace {

const QString sessionSelect = QStringLiteral(
    "SELECT u.SIRANO, u.ADI, u.AKTIF, u.MUSTERITIPI, u.CARINO, u.MAIL AS KULLANICIMAIL,"
    " COALESCE(c.CARIADI, '') AS CARIADI, COALESCE(c.CARIKOD, '') AS CARIKOD, sa.SATICINO,"
    " sa.ADI AS SATICIADI, sa.TELEFON AS SATICITELEFON, sa.MAIL AS SATICIMAIL"
    " FROM ISTASYON i JOIN KULLANICI u ON u.SIRANO = i.KULLANICINO"
    " LEFT JOIN CARI c ON c.CARINO = u.CARINO"
    " LEFT JOIN SATICI sa ON sa.SATICINO = CASE WHEN u.SATICINO > 0 THEN u.SATICINO"
    " ELSE c.SATICINO END WHERE i.BILGISAYARID = ?");

const char* const mailFields[] = {
    "Firma Adı",     "Adres",    "Adres 2", "İlçe",          "Şehir", "Telefon", "Fax",
    "Vergi Dairesi", "Vergi No", "Yetkili", "Kullanıcı Adı", "Şifre", "Mail",    "Kargo Ambar"};

/// Mails a user may queue: five at once, then one a minute.
RateLimiter& mailLimit()
{
    static RateLimiter limit(5, 60 * 1000);
    return limit;
}

/// Refuses a line break in the one-line fields of a mail (the subject and the form's
/// fields), which would let a text add lines to the mail's head.
void refuseLineBreaks(const CallArgs& a, int count)
{
    for (int i = 0; i < count; ++i) {
        if (a.text(i).contains(u'\r') || a.text(i).contains(u'\n'))
            throw ServerError(QStringLiteral("Bu alanda satır sonu olamaz"));
    }
}

// The form field that holds a password.
constexpr int PasswordField = 11;

/// Stores a request mail of the user's workstation in the outbox, addressed to the
/// account's salesman (or the order desk), and logs it. Only a password-change request
/// carries the password field: it holds the password asked for; any other mail leaves it
/// empty, so that no mail gives a password away.
WireCodec::Result queueMail(MethodContext& ctx, const CallArgs& a, const QString& message,
                            bool withPassword)
{
    const Principal& user = Access::user(ctx);
    refuseLineBreaks(a, 16);
    if (!mailLimit().allow(QString::number(user.userNo)))
        throw ServerError(QStringLiteral("Çok fazla istek gönderildi; lütfen biraz sonra tekrar "
                                         "deneyiniz"));
    const QString idsi = ctx.caller.credentials.workstation;
    QString to = QStringLiteral("siparis@otokorvel.com.tr");
    store::SqlStatement s = ctx.db.query(sessionSelect, {idsi});
    if (s.next() && !s.toString(u"SATICIMAIL").isEmpty())
        to = s.toString(u"SATICIMAIL");
    QString body;
    for (int i = 0; i < 14; ++i) {
        const QString value = i == PasswordField && !withPassword ? QString() : a.text(i + 2);
        body += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(mailFields[i]), value);
    }
    body += QStringLiteral("Bilgisayar ID: %1\n").arg(idsi);
    if (!message.isEmpty())
        body += QStringLiteral("\n") + message + u'\n';
    ctx.db.exec(QStringLiteral("INSERT INTO POSTA (TARIH, BILGISAYARID, ALICI, KONU, GOVDE) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {store::SqlDialect::dateTimeText(QDateTime::currentDateTime()), idsi, to,
                 a.text(1).left(200), body});
    CallLog::note(QStringLiteral("mail queued to %1: %2").arg(to, a.text(1)));
    return a.result(WireValue::int32(1));
}

/// A control character and random digits: nothing typed or remembered matches it.
QString unmatchablePassword()
{
    return QChar(1) + QString::number(QRandomGenerator::global()->generate64(), 16);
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
// with the expected client version, so that it reaches the registration page. The server
// keeps only hashes of the passwords: SIFRE carries the password the connection proved for
// this workstation's user, else a text no password box can hold, so that the login's own
// comparison refuses.
WireCodec::Result ServiceMethods::BuyukGetir(MethodContext& ctx, const CallArgs& a)
{
    const Caller& caller = ctx.caller;
    const bool proven = caller.proven && caller.credentials.workstation == a.text(0);
    TSonucBilgisi r;
    r.SetBILGISAYARID(a.text(0));
    r.SetVersion(ctx.clientVersion);
    store::SqlStatement s = ctx.db.query(sessionSelect, {a.text(0)});
    if (s.next()) {
        r.SetVarmi(true);
        r.SetSirano(s.toInt(u"SIRANO"));
        r.SetADI(s.toString(u"ADI"));
        r.SetSIFRE(proven ? caller.credentials.password : unmatchablePassword());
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

// The card of the user's own account (or of account `sirano` when it is above 0), asked
// for from the user's own workstation; an empty card when there is none. The password is
// not on the card: the server does not keep it.
WireCodec::Result ServiceMethods::MobilCariBilgisiGetir(MethodContext& ctx, const CallArgs& a)
{
    const Principal& user = Access::user(ctx);
    if (a.text(1) != ctx.caller.credentials.workstation)
        Access::refuse(QStringLiteral("Bu işlem için yetkiniz yok"));
    const int carino = a.integer(0) > 0 ? Access::account(ctx, a.integer(0)) : user.carino;
    TMobilCariBilgisi card;
    card.SetBILGISAYARID(a.text(1));
    store::SqlStatement s = ctx.db.query(
        QStringLiteral(
            "SELECT c.CARINO, c.CARIKOD, c.CARIADI, c.IL, c.ILCE, c.ULKE, c.ADRES1, c.ADRES2,"
            " c.TEL1, c.TEL2, c.FAX1, c.FAX2, c.GSM, c.EMAIL, c.VERGIDAIRESI, c.VERGINO,"
            " c.YETKILI, c.ANAGRUP, c.ALTGRUP, c.OZELKOD, sa.ADI AS SATICIADI,"
            " sa.MAIL AS SATICIMAIL, sa.TELEFON AS SATICITELEFON,"
            " COALESCE(u.ADI, '') AS KULLANICIADI, COALESCE(u.MAIL, c.EMAIL) AS MAIL"
            " FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO"
            " LEFT JOIN KULLANICI u ON u.SIRANO = ? WHERE c.CARINO = ?"),
        {user.userNo, carino});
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
    return queueMail(ctx, a, QString(), true);
}

// The message comes as comma text; the mail carries its lines, and no password.
WireCodec::Result ServiceMethods::MailGonserCariNormal(MethodContext& ctx, const CallArgs& a)
{
    return queueMail(ctx, a, CommaText::split(a.text(16)).join(u'\n'), false);
}

} // namespace server::methods
