/*
 * Keeps server-sent documents in the Documents folder: reads a stream of known length, writes it
 * whole, and opens the resulting file.
 */
#include "BelgeDosyasi.h"

#include "Folders.h"
#include "Shell.h"
#include "StreamRule.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace platform;
using namespace remote;

QString BelgeDosyasi::yol(const QString& ad)
{
    return QDir::toNativeSeparators(QDir::fromNativeSeparators(documentsFolder()) + u'/' + ad);
}

bool BelgeDosyasi::kaydet(QIODevice* stream, qint64 boy, const QString& yol)
{
    const std::optional<QByteArray> belge = StreamRule::take(stream, boy);
    if (!belge)
        return false;
    // Written aside and put in place whole, so a viewer never opens half a document.
    QSaveFile file(yol);
    return file.open(QIODevice::WriteOnly) && file.write(*belge) == belge->size() && file.commit();
}

void BelgeDosyasi::getirAc(const QString& yol, const std::function<void()>& getir)
{
    // Removing first means a failed fetch leaves no file to open unless the removal also failed.
    QFile::remove(yol);
    getir();
    if (QFile::exists(yol))
        Shell::open(yol);
}
