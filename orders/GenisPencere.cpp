/*
 * Places a window 50 pixels in from its screen's top-left corner, or the primary screen's when it
 * has none, and sizes it 100 narrower and 150 shorter: a 1920×1080 screen gives 1820×930.
 */
#include "GenisPencere.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void GenisPencere::yerlestir(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    window.move(area.left() + 50, area.top() + 50);
    window.resize(area.width() - 100, area.height() - 150);
}
