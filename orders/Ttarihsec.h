#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

/// The date dialog "Tarih Seç": one or two dates, both today at the start. "Seç" closes it
/// with OK; closing it otherwise is Cancel. A caller that needs a single date hides the
/// second one and reads the first for both ends of its range.
class Ttarihsec : public QDialog
{
    Q_OBJECT

public:
    explicit Ttarihsec(QWidget* owner);

    /// Both dates set to today.
    void FormCreate();
    /// "Seç".
    void Button1Click();
    /// Shows or hides the second date with its label.
    void setIkinciTarihVisible(bool visible);

    QDate tarih1() const;
    QDate tarih2() const;

private:
    QDateEdit* DateTimePicker1;
    QLabel* Label1;
    QDateEdit* DateTimePicker2;
    QLabel* Label2;
    QPushButton* Button1;
};
