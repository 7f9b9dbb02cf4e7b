/*
 * Answers the web paths by method and path. These cover a static main page, stock pictures from
 * the database, a payment page and a request form built from the query, and saving posted forms
 * into POSTA. There are also file downloads with SHA-256 digests, a database health check and
 * metrics. respond picks the handler. Every HTML answer goes through page, which escapes the title
 * but inserts the content as given, so each handler escapes whatever it takes from the request.
 */
#include "WebSite.h"

#include "CallLog.h"
#include "Database.h"
#include "Metrics.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace server::web {

namespace {

QString page(const QString& title, const QString& content)
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
                          "<title>%1</title><style>body{font-family:Tahoma,sans-serif;"
                          "margin:2em;color:#434c58}th{text-align:left;padding-right:1em}"
                          "h1{color:#e20a17}</style></head><body><h1>%1</h1>%2</body></html>")
        .arg(title.toHtmlEscaped(), content);
}

QString value(const QUrlQuery& q, const char* key)
{
    // Values come back fully decoded, and a missing key gives an empty text.
    return q.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// Each entry pairs an input name with its Turkish label, in the order the form shows them.
const char* const formFields[][2] = {
    {"firmaadi", "Firma Adı"},       {"yetkili", "Yetkili"}, {"adres", "Adres"},
    {"sehir", "İlçe / Şehir"},       {"telefon", "Telefon"}, {"mail", "E-posta"},
    {"vergi", "Vergi Dairesi / No"}, {"mesaj", "Mesaj"}};

} // namespace

WebSite::WebSite(store::Database& db, QString installerPath, QString packagePath)
    : m_db(db), m_installerPath(std::move(installerPath)), m_packagePath(std::move(packagePath)),
      m_formPosts(5, 60 * 1000)
{
}

HttpResponse WebSite::respond(const HttpRequest& r)
{
    const bool read = r.method == "GET" || r.method == "HEAD";
    HttpResponse out;
    // Methods other than GET, HEAD and POST get 405; a POST to a path that only reads falls
    // through to 404, e.g. POST /health.
    if (!read && r.method != "POST")
        out = HttpResponse::html(405, page(QStringLiteral("İzin verilmeyen istek"), {}));
    else if (r.path == u"/" && read)
        out = mainPage();
    else if (r.path == u"/resimgoster.ashx" && read)
        out = picture(r);
    else if (r.path == u"/nivakart.html" && read)
        out = paymentPage(r);
    else if (r.path == u"/formmailgonder.aspx")
        out = read ? requestForm(r) : saveRequest(r);
    else if (r.path == u"/exe/OtoKorvelSetup.exe" && read)
        out = download(m_installerPath, false);
    else if (r.path == u"/exe/OtoKorvelSetup.exe.sha256" && read)
        out = download(m_installerPath, true);
    else if (r.path == u"/deb/otokorvel.deb" && read)
        out = download(m_packagePath, false);
    else if (r.path == u"/deb/otokorvel.deb.sha256" && read)
        out = download(m_packagePath, true);
    else if (r.path == u"/health" && read)
        out = health();
    else if (r.path == u"/metrics" && read)
        out = metrics();
    else
        out = HttpResponse::html(404, page(QStringLiteral("Sayfa bulunamadı"), {}));
    // HEAD is applied after the handler ran, so a HEAD answer has the same status and headers as
    // GET, without the body.
    out.headOnly = r.method == "HEAD";
    return out;
}

HttpResponse WebSite::mainPage()
{
    return HttpResponse::html(
        200, page(QStringLiteral("Oto Korvel Otomotiv Yedek Parça"),
                  QStringLiteral(
                      "<p>Bayilerimize özel B2B sipariş sistemi.</p><ul>"
                      "<li><a href=\"formmailgonder.aspx?carino=0\">Bayi başvuru formu</a></li>"
                      "<li><a href=\"exe/OtoKorvelSetup.exe\">B2B programını indir</a></li></ul>"
                      "<p>Sanayi Mah. Yedek Parça Cad. No: 12, Bayrampaşa / İstanbul<br>"
                      "Tel: 0212 555 00 00 — siparis@otokorvel.com.tr</p>")));
}

HttpResponse WebSite::picture(const HttpRequest& r)
{
    bool ok = false;
    // A missing or non-numeric id leaves ok false and gives 404 without touching the database.
    const int id = value(r.query, "id").toInt(&ok);
    if (ok) {
        store::SqlStatement s =
            m_db.query(QStringLiteral("SELECT r.VERI FROM STOK s JOIN RESIM r "
                                      "ON r.RESIMNO = s.RESIMNO WHERE s.STOKNO = ?"),
                       {id});
        if (s.next()) {
            HttpResponse out;
            out.contentType = "image/jpeg";
            out.body = s.value(u"VERI").toByteArray();
            return out;
        }
    }
    return HttpResponse::html(404, page(QStringLiteral("Resim bulunamadı"), {}));
}

HttpResponse WebSite::paymentPage(const HttpRequest& r)
{
    QString rows;
    // Every query parameter is echoed as a table row, key and value HTML-escaped.
    for (const auto& [key, val] : r.query.queryItems(QUrl::FullyDecoded))
        rows += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>")
                    .arg(key.toHtmlEscaped(), val.toHtmlEscaped());
    return HttpResponse::html(
        200, page(QStringLiteral("Sanal Pos Ödeme"),
                  QStringLiteral("<table id=\"parametreler\">%1</table>"
                                 "<form><p>Kart No: <input name=\"kart\" size=\"19\"></p>"
                                 "<p>Son Kullanma: <input name=\"skt\" size=\"5\"> CVV: "
                                 "<input name=\"cvv\" size=\"3\"></p>"
                                 "<p>Tutar: <input name=\"tutar\"></p>"
                                 "<button type=\"button\">Öde</button></form>")
                      .arg(rows)));
}

HttpResponse WebSite::requestForm(const HttpRequest& r)
{
    QString fields;
    for (const char* const* f : formFields)
        fields += QStringLiteral("<p><label>%1: <input name=\"%2\"></label></p>")
                      .arg(QString::fromUtf8(f[1]), QString::fromLatin1(f[0]));
    QString hidden;
    // The caller's carino, kullanici and id are carried as escaped hidden fields so the POST sends
    // them back; id becomes BILGISAYARID when saved.
    for (const char* key : {"carino", "kullanici", "id"})
        hidden += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                      .arg(QString::fromLatin1(key), value(r.query, key).toHtmlEscaped());
    return HttpResponse::html(
        200, page(QStringLiteral("Oto Korvel B2B İstek Formu"),
                  QStringLiteral("<form method=\"post\" action=\"formmailgonder.aspx\">%1%2"
                                 "<button type=\"submit\">Gönder</button></form>")
                      .arg(hidden, fields)));
}

HttpResponse WebSite::saveRequest(const HttpRequest& r)
{
    // The size is checked before the body is decoded.
    if (r.body.size() > MaxFormBytes)
        return HttpResponse::html(413, page(QStringLiteral("Form çok uzun"), {}));
    // Form bodies encode a blank as '+', which QUrlQuery does not decode, so it is replaced first;
    // a literal plus arrives as %2B and survives.
    const QUrlQuery form(QString::fromUtf8(r.body).replace(u'+', u' '));
    const auto fields = form.queryItems(QUrl::FullyDecoded);
    QString body;
    for (const auto& [key, val] : fields) {
        // Every field is one line; a line break would let it write lines of the mail's head.
        if (key.contains(u'\r') || key.contains(u'\n') || val.contains(u'\r') ||
            val.contains(u'\n'))
            return HttpResponse::html(400, page(QStringLiteral("Geçersiz form"), {}));
        // The mail body is one "key: value" line per field, in the order posted.
        body += key + QStringLiteral(": ") + val + u'\n';
    }
    // Malformed and empty forms are refused before the rate limit is consulted.
    if (fields.isEmpty())
        return HttpResponse::html(400, page(QStringLiteral("Form boş"), {}));
    // Posts are limited per r.peer, which is the X-Real-IP address for loopback connections.
    if (!m_formPosts.allow(r.peer)) {
        CallLog::note(QStringLiteral("web request form from %1 refused: too many").arg(r.peer));
        return HttpResponse::html(
            429, page(QStringLiteral("Çok fazla istek"),
                      QStringLiteral("<p>Lütfen biraz sonra tekrar deneyiniz.</p>")));
    }
    m_db.exec(QStringLiteral("INSERT INTO POSTA (TARIH, BILGISAYARID, ALICI, KONU, GOVDE) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {store::SqlDialect::dateTimeText(QDateTime::currentDateTime()),
               value(form, "id").left(100), QStringLiteral("siparis@otokorvel.com.tr"),
               QStringLiteral("B2B Yeni Kullanıcı İstek (web)"), body});
    CallLog::note(QStringLiteral("web request form stored in the outbox"));
    return HttpResponse::html(
        200, page(QStringLiteral("Teşekkürler"), QStringLiteral("<p>İsteğiniz alındı.</p>")));
}

HttpResponse WebSite::health()
{
    HttpResponse out;
    out.contentType = "text/plain; charset=utf-8";
    QString error;
    // ping fills `error` on failure; that text goes to the log, not into the response.
    if (m_db.ping(error)) {
        out.body = "ok\n";
        return out;
    }
    CallLog::note(QStringLiteral("health: database unavailable: ") + error);
    out.status = 503;
    out.body = "database unavailable\n";
    return out;
}

HttpResponse WebSite::metrics()
{
    HttpResponse out;
    // This content type is the Prometheus text exposition format.
    out.contentType = "text/plain; version=0.0.4; charset=utf-8";
    out.body = Metrics::global().prometheusText();
    return out;
}

HttpResponse WebSite::download(const QString& path, bool digest)
{
    QFile file(path);
    // An empty path and an unreadable file both give 404.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return HttpResponse::html(404, page(QStringLiteral("Kurulum dosyası yok"), {}));
    HttpResponse out;
    // The whole file is read into memory, also when only its digest is sent.
    out.body = file.readAll();
    if (!digest) {
        out.contentType = "application/octet-stream";
        return out;
    }
    // As sha256sum writes it, so the file can be checked by hand too.
    out.contentType = "text/plain; charset=utf-8";
    // Layout: 64 lowercase hex digits, two spaces, the bare file name without its directory, then
    // a newline.
    out.body = QCryptographicHash::hash(out.body, QCryptographicHash::Sha256).toHex() + "  " +
               QFileInfo(path).fileName().toUtf8() + '\n';
    return out;
}

} // namespace server::web
