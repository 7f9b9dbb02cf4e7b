#pragma once

#include <QObject>

/// The action of an announcement or opening screen, as the main window carries it out: the
/// tag "#KAMPANYA#" opens the campaign products, "#YENİ#" the new products, and any other
/// text is searched for in the stock. The tags match exactly (letter case and blanks
/// included); whoever calls decides first whether a text counts as an action at all.
class DuyuruEylemi : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Asks for what `arama` means.
    void Yap(const QString& arama);

signals:
    /// The campaign-products tab is wanted.
    void kampanyalilarIstendi();
    /// The new-products tab is wanted.
    void yenilerIstendi();
    /// A stock search for `metin`, as typed into the search box and "Ara" pressed.
    void aramaIstendi(const QString& metin);
};
