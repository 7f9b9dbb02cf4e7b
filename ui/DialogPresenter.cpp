/*
 * Shows the program's dialogs over the window held in m_mainWindow. showDialog passes the text,
 * kind, buttons and default button to MesajDialog and returns what its run gives. showMessage and
 * showError share one box that shows plain text and has a single OK button with its own caption,
 * and differ only in the icon.
 */
#include "DialogPresenter.h"

#include "MesajDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

void showBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // Plain text stops characters in the message that look like markup from being read as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

} // namespace

int DialogPresenter::showDialog(const QString& text, std::uint8_t kind, std::uint16_t buttons,
                                std::uint8_t defaultButton)
{
    MesajDialog dialog(text, kind, buttons, defaultButton, m_mainWindow);
    return dialog.run();
}

void DialogPresenter::showMessage(const QString& text)
{
    showBox(QMessageBox::NoIcon, text, m_mainWindow);
}

void DialogPresenter::showError(const QString& text)
{
    showBox(QMessageBox::Critical, text, m_mainWindow);
}

} // namespace ui
