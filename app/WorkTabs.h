#pragma once

#include <QTabWidget>

class TabSheet;

/// The main window's work area `sPageControl1`: the nine work tabs in their fixed order,
/// each with its caption and 32 × 32 picture. A tab becomes active only by a click on its
/// header or by the program (a page's `activate`); the page that stops being active hears
/// `Hide`, the one that becomes active `Show`. The pages are there for the main window to
/// hand to the tab classes.
class WorkTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit WorkTabs(QWidget* parent = nullptr);

    /// Makes `sheet` the active page (nothing when its tab is hidden).
    void setActiveSheet(TabSheet* sheet);
    TabSheet* activeSheet() const;

    TabSheet* const sstoklistesi;
    TabSheet* const ssepet;
    TabSheet* const sonceki;
    TabSheet* const sccariekstre;
    TabSheet* const syeniler;
    TabSheet* const skampanyali;
    TabSheet* const sTabSheetduyuru;
    TabSheet* const sTabbakiyeler;
    TabSheet* const ss;

private:
    TabSheet* addSheet(const QString& name, const QString& caption, int imageIndex);
    void syncTab(TabSheet* sheet);
    void activeChanged(int index);

    TabSheet* m_active = nullptr;
};
