/*
 * Builds the date dialog: two calendar-popup pickers in a grid with the "Seç" button below them.
 * Both dates are set to today during construction, and the getters read the pickers back after
 * exec returns. setIkinciTarihVisible only hides the second row; tarih2 still returns that
 * picker's date, which stays today unless changed.
 */
#include "Ttarihsec.h"

#include "PixelFont.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace ui;

namespace {

// Each picker shows day.month.year and drops down a calendar. The parent passed in owns it, so the
// dialog deletes it.
QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

} // namespace

Ttarihsec::Ttarihsec(QWidget* owner)
    : QDialog(owner), DateTimePicker1(datePicker(QStringLiteral("DateTimePicker1"), this)),
      Label1(new QLabel(QStringLiteral("Tarih 1:"), this)),
      DateTimePicker2(datePicker(QStringLiteral("DateTimePicker2"), this)),
      Label2(new QLabel(QStringLiteral("Tarih 2:"), this)),
      Button1(new QPushButton(QStringLiteral("Seç"), this))
{
    setObjectName(QStringLiteral("tarihsec"));
    setWindowTitle(QStringLiteral("Tarih Seç"));
    setWindowFlag(Qt::Tool);
    setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(DateTimePicker1, 0, 1);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(DateTimePicker2, 1, 1);
    layout->addWidget(Button1, 2, 1, Qt::AlignRight);
    // The dialog is held at the layout's size hint, so hiding the second row shrinks the window
    // instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &Ttarihsec::Button1Click);
    // The dates are set before the dialog is shown, so a caller that reads them after a cancel
    // still gets today.
    FormCreate();
    DateTimePicker1->setFocus();
}

void Ttarihsec::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
}

void Ttarihsec::Button1Click()
{
    accept();
}

void Ttarihsec::setIkinciTarihVisible(bool visible)
{
    Label2->setVisible(visible);
    DateTimePicker2->setVisible(visible);
}

QDate Ttarihsec::tarih1() const
{
    return DateTimePicker1->date();
}

QDate Ttarihsec::tarih2() const
{
    return DateTimePicker2->date();
}
