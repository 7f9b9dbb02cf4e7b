/*
 * Downloads the client package for this system, checks it and installs it. The first show or
 * activation starts a GET whose progress fills the label and bar, and failure() decodes and
 * screens the finished answer. A second GET then fetches the published digest, and only a matching
 * SHA-256 lets save() write the file atomically and KurulumCalistir() start the installer before
 * the process ends. Every failure shows an error and ends the process, except a write failure,
 * which leaves the window closable; m_running blocks closing while work is pending.
 */
#include "Tdosyaindir.h"

#include "AppConfig.h"
#include "AppError.h"
#include "Folders.h"
#include "HttpContent.h"
#include "MessagePresenter.h"
#include "PixelFont.h"
#include "ProcessEnd.h"
#include "Shell.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>
#include <climits>

using namespace platform;
using namespace ui;

namespace {

constexpr int TimeoutMs = 60000;

/// "%f" of the progress text: two decimals, the locale's decimal separator, no grouping.
QString fixed2(double value)
{
    QLocale locale;
    // Without this option 1234.5 would read "1,234.50"; with it the text is "1234.50", or
    // "1234,50" where the locale's decimal separator is a comma.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

QNetworkRequest downloadRequest(const QUrl& address)
{
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,"
                                   "image/webp,image/apng,*/*;q=0.8");
    // Because this header is set by hand, Qt leaves the body compressed, which is why failure()
    // decodes it through HttpContent.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                      "(KHTML, like Gecko) Chrome/60.0.3112.32 Safari/537.36");
    // Redirects are followed, except those that go from HTTPS down to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Manual cookie control keeps the manager from adding stored cookies to the request or saving
    // the cookies it receives.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The transfer aborts when no bytes move for 60 seconds.
    request.setTransferTimeout(TimeoutMs);
    return request;
}

} // namespace

Tdosyaindir::Package Tdosyaindir::Package::windows()
{
    return {QStringLiteral("exe/"), QStringLiteral("OtoKorvelSetup.exe"), false};
}

Tdosyaindir::Package Tdosyaindir::Package::debianPackage()
{
    return {QStringLiteral("deb/"), QStringLiteral("otokorvel.deb"), true};
}

Tdosyaindir::Package Tdosyaindir::Package::forThisSystem()
{
#ifdef Q_OS_WIN
    return windows();
#else
    return debianPackage();
#endif
}

QUrl Tdosyaindir::Package::address() const
{
    // The parts are joined by plain concatenation, so downloadBase() must end with a slash for the
    // folder to follow it, as in base + "deb/" + "otokorvel.deb".
    return QUrl(AppConfig::downloadBase() + folder + fileName);
}

QUrl Tdosyaindir::Package::digestAddress() const
{
    return QUrl(AppConfig::downloadBase() + folder + fileName + QStringLiteral(".sha256"));
}

QString Tdosyaindir::Package::targetPath() const
{
    return QDir::toNativeSeparators(localAppDataFolder() + u'/' + fileName);
}

Tdosyaindir::Tdosyaindir(QWidget* owner, int serverVersion, Package package)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sLabel1(new QLabel(this)), Panel1(new QWidget(this)),
      bilgi(new QLabel(QStringLiteral("bilgi"), Panel1)), ProgressBar1(new QProgressBar(Panel1)),
      NetHTTPClient1(new QNetworkAccessManager(this)), m_package(std::move(package))
{
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    bilgi->setObjectName(QStringLiteral("bilgi"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    buildWindow();
    sLabel1->setText(QStringLiteral("Oto Korvel B2B Programının\nYeni versiyonu "
                                    "indirilecektir\nLütfen Bekleyiniz...!\nVersion: %1-%2")
                         .arg(serverVersion)
                         .arg(ClientVersion));
    NetHTTPClient1->setCookieJar(nullptr);
}

void Tdosyaindir::buildWindow()
{
    setWindowTitle(QStringLiteral("Dosya İndir"));
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(543, 309);

    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    sLabel1->setFont(pixelFont(QStringLiteral("Tahoma"), 27));
    QPalette palette = sLabel1->palette();
    palette.setColor(QPalette::WindowText, QColor(67, 76, 88));
    sLabel1->setPalette(palette);

    Panel1->setFixedHeight(58);
    bilgi->setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    bilgi->setFixedHeight(16);
    ProgressBar1->setFixedHeight(30);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(bilgi);
    panelLayout->addWidget(ProgressBar1);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(sLabel1, 1);
    layout->addWidget(Panel1);

    // rect() already has the fixed 543 × 309 size here, so the window's centre lands on the centre
    // of the primary screen's free area; with no screen, the system places the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool Tdosyaindir::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void Tdosyaindir::showEvent(QShowEvent* event)
{
    // Some window managers never activate a tool window; showing it is enough to start.
    QDialog::showEvent(event);
    FormActivate();
}

void Tdosyaindir::FormActivate()
{
    IndirmeBaslat();
}

void Tdosyaindir::IndirmeBaslat()
{
    // basladi makes the download start once, even though showEvent and every WindowActivate call
    // this method.
    if (basladi)
        return;
    basladi = true;
    m_running = true;
    // An older copy is removed first, so a run that fails leaves no earlier package at the target
    // path.
    QFile::remove(m_package.targetPath());
    QNetworkReply* reply = NetHTTPClient1->get(downloadRequest(m_package.address()));
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { NetHTTPClient1ReceiveData(total, received); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void Tdosyaindir::NetHTTPClient1ReceiveData(qint64 contentLength, qint64 bytesRead)
{
    // Returning early here also keeps the percentage from dividing by zero.
    if (contentLength <= 0)
        return;
    const double mb = 1024.0 * 1024.0;
    bilgi->setText(QStringLiteral("Bilgi: %") +
                   QStringLiteral("%1  İndirilen: %2/%3")
                       .arg(fixed2(100.0 * static_cast<double>(bytesRead) /
                                   static_cast<double>(contentLength)),
                            fixed2(static_cast<double>(bytesRead) / mb),
                            fixed2(static_cast<double>(contentLength) / mb)) +
                   QStringLiteral(" Mb"));
    // The bar counts in bytes; files beyond its integer range count in KiB.
    const int shift = contentLength > INT_MAX ? 10 : 0;
    // Example: a 3 GiB file (3221225472 bytes) exceeds INT_MAX, so both values shift by 10 and the
    // bar runs to 3145728.
    ProgressBar1->setMaximum(static_cast<int>(contentLength >> shift));
    ProgressBar1->setValue(static_cast<int>(bytesRead >> shift));
}

QString Tdosyaindir::failure(QNetworkReply* reply, QByteArray& body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is tested first so that a non-2xx answer reports its code and reason, e.g.
    // "Sunucu yanıtı: HTTP 404 Not Found". trimmed() drops the trailing space when the reason
    // phrase is empty. Without any status, the network error decides.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return QStringLiteral("Sunucu yanıtı: HTTP %1 %2")
            .arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    try {
        // Decoding throws for an unknown encoding or a broken stream, and its message becomes the
        // failure text.
        body = HttpContent::decode(reply->rawHeader("Content-Encoding"), reply->readAll());
    } catch (const AppError& e) {
        return e.text();
    }
    if (body.isEmpty())
        return QStringLiteral("Sunucudan boş dosya geldi");
    return {};
}

void Tdosyaindir::finished(QNetworkReply* reply)
{
    // deleteLater is used because the reply is still emitting finished; body is filled only when
    // why comes back empty.
    reply->deleteLater();
    QByteArray body;
    const QString why = failure(reply, body);
    if (!why.isEmpty()) {
        NetHTTPClient1RequestError(why);
        return;
    }
    verify(body);
}

void Tdosyaindir::verify(const QByteArray& installer)
{
    // The lambda captures installer, which keeps the bytes until the digest answer arrives.
    QNetworkReply* reply = NetHTTPClient1->get(downloadRequest(m_package.digestAddress()));
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, installer] { digestArrived(reply, installer); });
}

void Tdosyaindir::digestArrived(QNetworkReply* reply, const QByteArray& installer)
{
    reply->deleteLater();
    QByteArray body;
    const QString why = failure(reply, body);
    if (!why.isEmpty()) {
        NetHTTPClient1RequestError(QStringLiteral("SHA-256 özeti alınamadı: ") + why);
        return;
    }
    // As sha256sum writes it: the digest in hex, then possibly the file's name.
    const QByteArray published = body.simplified().split(' ').first().toLower();
    // Example: "3F…  otokorvel.deb\n" becomes its lowercase first word. toLower matters because
    // toHex below yields lowercase, and the pattern rejects anything but exactly 64 hex digits,
    // including an empty first word.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(QString::fromLatin1(published)).hasMatch()) {
        NetHTTPClient1RequestError(QStringLiteral("Sunucudan geçersiz SHA-256 özeti geldi"));
        return;
    }
    if (QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() != published) {
        NetHTTPClient1RequestError(
            QStringLiteral("İndirilen dosya doğrulanamadı: SHA-256 özeti tutmuyor"));
        return;
    }
    save(installer);
}

void Tdosyaindir::save(const QByteArray& installer)
{
    const QString path = m_package.targetPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it only on commit, so a short write or a
    // failed commit leaves no partial package at path.
    if (!file.open(QIODevice::WriteOnly) || file.write(installer) != installer.size() ||
        !file.commit()) {
        // The window stays open without downloading again; closing it returns to the login.
        m_running = false;
        MessagePresenter::error(
            QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(path, file.errorString()));
        return;
    }
    KurulumCalistir(path);
}

void Tdosyaindir::KurulumCalistir(const QString& path)
{
    // The shell's answer does not matter: the installer replaces this program either way.
    if (m_package.debian)
        Shell::open(QStringLiteral("/usr/bin/pkexec"),
                    {QStringLiteral("/usr/bin/apt-get"), QStringLiteral("install"),
                     QStringLiteral("--reinstall"), QStringLiteral("-y"), path});
    else
        Shell::open(path, {QStringLiteral("/silent")});
    ProcessEnd::now(0);
}

void Tdosyaindir::NetHTTPClient1RequestError(const QString& errorText)
{
    MessagePresenter::error(QStringLiteral("Hata Oluştu !\r\nHata: ") + errorText);
    // The process ends right after the message, so m_running never needs resetting on this path.
    ProcessEnd::now(0);
}

void Tdosyaindir::reject()
{
    // Escape reaches reject(); while m_running it is ignored, so the transfer cannot be abandoned
    // halfway.
    if (!m_running)
        QDialog::reject();
}

void Tdosyaindir::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
