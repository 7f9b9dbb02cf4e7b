#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

/// Paints the program's own pictures: stock status icons, product flags, tab pictures,
/// the busy animation, the search icon, the menu button picture, the logo placeholder and
/// the program's icon.
/// The build writes them once into the resource folder of the user-interface library.
class ArtworkPainter
{
public:
    /// One picture file of the resource folder.
    struct Entry
    {
        QString fileName;
        QByteArray bytes; // PNG or GIF file content
    };

    /// The sizes of the program's icon ("program-icon-N.png"), as desktops look for them.
    static constexpr int ProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

    /// Every picture the program ships, with its file name.
    static QList<Entry> all();

    /// The program's icon, `size` pixels square: the logo's gear on its dark ground.
    static QImage programIcon(int size);

    /// Stock status icon for a `DURUM` code 0..5.
    static QImage stockStatus(int code);
    /// Frames of the busy animation (28 × 27).
    static QList<QImage> busyFrames();
};
