#pragma once

#include <QTabWidget>

namespace ui {
class TabSheet;
} // namespace ui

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
    void setActiveSheet(ui::TabSheet* sheet);
    ui::TabSheet* activeSheet() const;

    ui::TabSheet* const sstoklistesi;
    ui::TabSheet* const ssepet;
    ui::TabSheet* const sonceki;
    ui::TabSheet* const sccariekstre;
    ui::TabSheet* const syeniler;
    ui::TabSheet* const skampanyali;
    ui::TabSheet* const sTabSheetduyuru;
    ui::TabSheet* const sTabbakiyeler;
    ui::TabSheet* const ss;

private:
    ui::TabSheet* addSheet(const QString& name, const QString& caption, int imageIndex);
    void syncTab(ui::TabSheet* sheet);
    void activeChanged(int index);

    ui::TabSheet* m_active = nullptr;
};
