#pragma once

#include "HizliSatir.h"

#include <QDialog>

class QListWidget;

/// "Stok Seçimi": the items that match a quick order's code, for the user to pick one
/// (Enter or double-click takes the highlighted one).
class TAdaySec : public QDialog
{
    Q_OBJECT

public:
    TAdaySec(QWidget* owner, const QString& kod, const QList<HizliUrun>& adaylar);

    /// The item picked, by its place in the list given; -1 before OK.
    int secilen() const;

private:
    QListWidget* adaylist;
};
