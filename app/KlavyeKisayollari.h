#pragma once

#include <QList>
#include <QObject>

class SearchBar;
class WorkTabs;

namespace ui {
class DataGrid;
} // namespace ui

/// The keys of the main window for a user who orders by keyboard: Ctrl+F and F3 put the
/// focus in the search box with its text selected, F5 fetches the visible tab again (the
/// stock list repeats the search in the box), and Escape in a work grid returns to the
/// search box. Enter on a list row opens the item as a double-click does (the tabs listen to
/// their grids for that).
class KlavyeKisayollari : public QObject
{
    Q_OBJECT

public:
    /// The keys of `pencere`, over its search bar `arama`, its tabs `sekmeler` and the work
    /// grids `gridler`.
    KlavyeKisayollari(QWidget* pencere, SearchBar* arama, WorkTabs* sekmeler,
                      const QList<ui::DataGrid*>& gridler);

    /// The list of keys shown from the general menu.
    static QString TusListesi();
    /// "Kısayol Tuşları": shows the list.
    void TusListesiGoster() const;
    /// F5.
    void Yenile();

private:
    void kisayol(QWidget* pencere, const QKeySequence& tus, void (KlavyeKisayollari::*ne)());
    void aramayaGit();

    SearchBar* m_arama;
    WorkTabs* m_sekmeler;
};
