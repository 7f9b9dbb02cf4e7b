/*
 * Dialog that holds a QWebEngineView above a 41-pixel panel with a single "Kapat" button. SayfaAc
 * loads a URL into the view, and the button rejects the dialog.
 */
#include "Tformistekyeni.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>

Tformistekyeni::Tformistekyeni(QWidget* owner)
    : QDialog(owner), sitem(new QWebEngineView(this)), Panel1(new QWidget(this)),
      Button1(new QPushButton(QStringLiteral("Kapat"), Panel1))
{
    resize(780, 555);
    sitem->setObjectName(QStringLiteral("sitem"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button1->setObjectName(QStringLiteral("Button1"));

    Panel1->setFixedHeight(41);
    Button1->setFixedSize(131, 39);
    // The only button is kept from being the default one, so pressing Enter does not close the
    // window.
    Button1->setAutoDefault(false);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(Button1);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sitem, 1);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the primary screen's free area using the size set by resize() above; without a
    // screen, the system places the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tformistekyeni::SayfaAc(const QUrl& url)
{
    sitem->setUrl(url);
}
