/*
 * Fetches a stock item's picture as a stream through `ResimVer5`, lets `StreamRule::take` read the
 * announced number of bytes, and decodes them as JPEG into the picture box. An exception from the
 * call or the decoding becomes one message: the exception class's short name, then its text. The
 * connection is closed after success and after a reported error.
 */
#include "StokResimAl.h"

#include "AppError.h"
#include "BaglantiKontrol.h"
#include "MessagePresenter.h"
#include "PictureBox.h"
#include "RemoteConnection.h"
#include "StreamRule.h"
#include "TServerMethods1Client.h"

#include <QBuffer>
#include <QImageReader>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

/// A picture the JPEG decoder refused.
class JpegHatasi : public AppError
{
public:
    using AppError::AppError;
};

QString hataAdi(const std::exception& error)
{
    int status = 0;
    // `__cxa_demangle` returns a buffer allocated with malloc, which the `unique_ptr` frees. When
    // the status is nonzero, the raw mangled name is used instead.
    const char* mangled = typeid(error).name();
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // The class's own name, without the namespaces around it.
    return QString::fromLatin1(status == 0 ? name.get() : mangled)
        .section(QStringLiteral("::"), -1);
}

QString hataMetni(const std::exception& error)
{
    // An `AppError` supplies its own text; any other exception supplies `what()`, decoded as
    // UTF-8.
    if (const auto* app = dynamic_cast<const AppError*>(&error))
        return app->text();
    return QString::fromUtf8(error.what());
}

QImage jpegCoz(QByteArray bytes)
{
    // `bytes` is taken by value, so the buffer points at a local array that lives for the whole
    // read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader is fixed to the jpeg format, so data in any other format fails and raises
    // `JpegHatasi`.
    QImageReader reader(&buffer, "jpeg");
    QImage picture;
    if (!reader.read(&picture))
        throw JpegHatasi(reader.errorString());
    return picture;
}

} // namespace

void StokResimAl(RemoteConnection& bagc, int stokno, PictureBox& hedef)
{
    if (!BaglantiKontrol(bagc, true))
        return;
    try {
        TServerMethods1Client proxy(bagc);
        qint64 boy = 0;
        QIODevice* akis = proxy.ResimVer5(stokno, boy);
        if (const std::optional<QByteArray> bytes = StreamRule::take(akis, boy))
            hedef.setPicture(jpegCoz(*bytes));
    } catch (const std::exception& error) {
        MessagePresenter::message(hataAdi(error) + QStringLiteral(": ") + hataMetni(error));
    }
    // The connection is closed after both a successful load and a caught `std::exception`.
    bagc.Close();
}
