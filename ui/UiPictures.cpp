/*
 * Builds the grids' and tabs' image lists from the library's resource pictures, plus the maps from
 * data codes to image indexes and captions. The index maps point into `gridImages`. The flag icons
 * start at `flagBase`, so they stay clear of the status indexes 0 to 8.
 */
#include "UiPictures.h"

namespace ui {

namespace {

// The first grid image index of the product flag icons; the flag maps add 0 to 4 to it.
constexpr int flagBase = 20;

// Indexes left out of a list stay empty, for example 3, 6 and 7 in the grid list.
ImageList listOf(std::initializer_list<std::pair<int, const char*>> entries)
{
    ImageList list;
    for (const auto& [index, file] : entries)
        list.set(index, UiPictures::picture(QString::fromLatin1(file)));
    return list;
}

} // namespace

QPixmap UiPictures::picture(const QString& fileName)
{
    // A file name that is not in the resources gives a null pixmap.
    return QPixmap(QStringLiteral(":/ui/pictures/") + fileName);
}

QIcon UiPictures::programIcon()
{
    QIcon icon;
    // Each size is a separate file, and the icon picks the closest one for the size it is drawn
    // at.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/ui/pictures/program-icon-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

ImageList UiPictures::gridImages()
{
    return listOf({{0, "durum-var.png"},
                   {1, "durum-ozel.png"},
                   {2, "durum-yolda.png"},
                   {4, "durum-yok.png"},
                   {5, "durum-tedarik.png"},
                   {8, "durum-telefon.png"},
                   {flagBase + 0, "yeni-hayir.png"},
                   {flagBase + 1, "yeni-evet.png"},
                   {flagBase + 2, "kampanya-hayir.png"},
                   {flagBase + 3, "kampanya-evet.png"},
                   {flagBase + 4, "resim-var.png"}});
}

QHash<int, int> UiPictures::durumIndexes()
{
    // Maps status codes to grid images: code 3 goes to image 2 ("durum-yolda.png") and code 0 to
    // image 4 ("durum-yok.png"). Codes 6 and above have no entry.
    return {{0, 4}, {1, 0}, {2, 8}, {3, 2}, {4, 1}, {5, 5}};
}

QHash<int, QString> UiPictures::durumCaptions()
{
    return {{0, QStringLiteral("Yok")},
            {1, QStringLiteral("Var")},
            {2, QStringLiteral("Telefon Açınız")},
            {3, QStringLiteral("Yolda")},
            {4, QStringLiteral("Özel Sipariş")},
            {5, QStringLiteral("Tedarik Sürecinde")}};
}

QHash<int, int> UiPictures::yeniIndexes()
{
    return {{0, flagBase + 0}, {1, flagBase + 1}};
}

QHash<int, int> UiPictures::kampanyaIndexes()
{
    return {{0, flagBase + 2}, {1, flagBase + 3}};
}

QHash<int, int> UiPictures::resimIndexes()
{
    // Only 1 has an icon; looking up 0 finds nothing.
    return {{1, flagBase + 4}};
}

QHash<int, QString> UiPictures::flagCaptions()
{
    return {{0, QStringLiteral("Hayır")}, {1, QStringLiteral("Evet")}};
}

ImageList UiPictures::tabImages()
{
    return listOf({{0, "tab-stok.png"},
                   {1, "tab-ekstre.png"},
                   {3, "tab-onceki.png"},
                   {5, "tab-duyuru.png"},
                   {6, "tab-kampanya.png"},
                   {7, "tab-bakiye.png"},
                   {8, "tab-sepet.png"},
                   {10, "tab-yeni.png"},
                   {12, "tab-pos.png"}});
}

QString UiPictures::busyAnimation()
{
    return QStringLiteral(":/ui/pictures/busy.gif");
}

QPixmap UiPictures::searchIcon()
{
    return picture(QStringLiteral("search.png"));
}

QPixmap UiPictures::logo()
{
    return picture(QStringLiteral("logo.png"));
}

QPixmap UiPictures::menuIcon()
{
    return picture(QStringLiteral("menu.png"));
}

QPixmap UiPictures::selectAllIcon()
{
    return picture(QStringLiteral("select-all.png"));
}

QPixmap UiPictures::selectNoneIcon()
{
    return picture(QStringLiteral("select-none.png"));
}

} // namespace ui
