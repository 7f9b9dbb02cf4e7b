#pragma once

#include <QString>
#include <functional>

class QIODevice;

/// A PDF document the server sends (a payment receipt, an account report), kept under a
/// fixed name in the user's Documents folder and opened with the desktop's viewer.
class BelgeDosyasi
{
public:
    /// The file `ad` in the Documents folder, with the platform's separators.
    static QString yol(const QString& ad);
    /// Saves `stream` of announced length `boy` at `yol` when it arrived whole (copied in
    /// 1024-byte reads, exactly `boy` bytes). Returns whether it was saved.
    static bool kaydet(QIODevice* stream, qint64 boy, const QString& yol);
    /// Removes the file at `yol`, runs `getir` (which asks the server and saves the
    /// document), then opens the file with the shell when there is one: the new document,
    /// or an older one that could not be removed.
    static void getirAc(const QString& yol, const std::function<void()>& getir);
};
