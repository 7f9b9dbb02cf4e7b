/*
 * Downloads the picture for a web address into the picture control and, when a cache folder is
 * set, keeps it on disk. `SetUrl` calls `Indir`, which cancels any transfer in flight. It then
 * either serves the cached bytes through `diskten` or starts a GET whose `finished` signal reaches
 * `Geldi`. Both paths decode through `ResimCoz` and emit `finished`. `iptal`, set only by the
 * destructor, keeps late data from touching the picture.
 */
#include "TAsyncResim.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

using namespace ui;

namespace {

// Shared by every control. A control reads it only when it is constructed, so a folder set later
// applies only to controls built after that.
QString& cacheFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void TAsyncResim::setCacheFolder(const QString& folder)
{
    cacheFolder() = folder;
}

TAsyncResim::TAsyncResim(QWidget* parent)
    : PictureBox(parent), FHTTPClient(new QNetworkAccessManager(this))
{
    setStretch(true);
    setProportional(true);
    setCenter(true);
    setTransparent(true);
    if (!cacheFolder().isEmpty()) {
        m_cache = new QNetworkDiskCache(this);
        m_cache->setCacheDirectory(cacheFolder());
    }
}

TAsyncResim::~TAsyncResim()
{
    // A reply still delivering data aborts itself in `VeriAlindi` once this flag is seen.
    iptal = true;
    if (FHTTPRequest) {
        FHTTPRequest->disconnect(this);
        FHTTPRequest->abort();
    }
}

void TAsyncResim::SetUrl(const QString& url)
{
    if (url == FUrl)
        return;
    FUrl = url;
    Indir();
}

void TAsyncResim::Indir()
{
    // Only the latest address may set the picture: an older transfer still under way
    // would otherwise overwrite it when it ends later.
    if (FHTTPRequest) {
        // Disconnecting before the abort keeps the aborted reply's `finished` signal from reaching
        // `Geldi`.
        FHTTPRequest->disconnect(this);
        FHTTPRequest->abort();
        FHTTPRequest->deleteLater();
    }
    if (FUrl.isEmpty())
        return;
    // A picture once fetched is taken from the disk, however old: pictures do not change.
    if (diskten())
        return;
    QNetworkReply* reply = FHTTPClient->get(QNetworkRequest(QUrl(FUrl)));
    FHTTPRequest = reply;
    connect(reply, &QIODevice::readyRead, this, &TAsyncResim::VeriAlindi);
    // The reply is captured so that `Geldi` can tell whether it is still the current request.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Geldi(reply); });
}

void TAsyncResim::VeriAlindi()
{
    if (iptal && FHTTPRequest)
        FHTTPRequest->abort();
}

void TAsyncResim::Geldi(QNetworkReply* reply)
{
    // The body stays unread until here, because `VeriAlindi` reads nothing, so `bytesAvailable`
    // covers the whole response.
    reply->deleteLater();
    if (reply == FHTTPRequest)
        FHTTPRequest = nullptr;
    if (!iptal && reply->bytesAvailable() > 0) {
        const QString contentType = QString::fromLatin1(reply->rawHeader("Content-Type"));
        const QByteArray body = reply->readAll();
        QBuffer stream;
        stream.setData(body);
        stream.open(QIODevice::ReadOnly);
        // Only a picture is kept: an error page is asked for again next time.
        if (ResimCoz(contentType, stream) && m_cache) {
            QNetworkCacheMetaData meta;
            meta.setUrl(reply->url());
            meta.setRawHeaders({{"Content-Type", contentType.toLatin1()}});
            meta.setSaveToDisk(true);
            // `prepare` yields no device when the cache declines the entry, and then nothing is
            // stored.
            if (QIODevice* out = m_cache->prepare(meta)) {
                out->write(body);
                m_cache->insert(out);
            }
        }
    }
    emit finished();
}

bool TAsyncResim::diskten()
{
    const QUrl url(FUrl);
    // The device returned by the cache is owned here and deleted when this method returns.
    std::unique_ptr<QIODevice> kept(m_cache ? m_cache->data(url) : nullptr);
    if (!kept)
        return false;
    // `Geldi` stores Content-Type as the only raw header, so the first header is taken.
    const QString contentType =
        QString::fromLatin1(m_cache->metaData(url).rawHeaders().value(0).second);
    auto bytes = std::make_shared<QByteArray>(kept->readAll());
    // Queued so that the picture arrives after `SetUrl` returns, as a download would. The address
    // is captured so that a newer address set in the meantime wins.
    QMetaObject::invokeMethod(
        this,
        [this, contentType, bytes, url = FUrl] {
            if (url != FUrl || iptal)
                return;
            QBuffer stream(bytes.get());
            stream.open(QIODevice::ReadOnly);
            ResimCoz(contentType, stream);
            emit finished();
        },
        Qt::QueuedConnection);
    return true;
}

bool TAsyncResim::ResimCoz(const QString& contentType, QIODevice& stream)
{
    // Drops the first six characters: "image/png" gives "png" and the PNG decoder, while
    // "image/gif" gives no decoder and false.
    const QString type = contentType.mid(6).toLower();
    const char* format = type == QLatin1String("jpeg") || type == QLatin1String("jpg") ? "JPEG"
                         : type == QLatin1String("bmp")                                ? "BMP"
                         : type == QLatin1String("png")                                ? "PNG"
                                                                                       : nullptr;
    if (!format)
        return false;
    QImage decoded;
    if (!decoded.loadFromData(stream.readAll(), format))
        return false;
    setPicture(decoded);
    return true;
}
