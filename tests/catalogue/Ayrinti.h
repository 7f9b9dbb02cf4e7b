/*
 * Looks up the stock detail dialog's child widgets by object name and type once, when constructed,
 * and keeps typed pointers to them so tests reach each widget as a field. The struct holds raw
 * pointers and deletes nothing, so it must not outlive the dialog it was built from.
 */
#pragma once

#include "AdetKutusu.h"
#include "Parts.h"
#include "PictureBox.h"
#include "TAsyncResim.h"
#include "Tstokayarinti.h"
#include "TutarKutusu.h"

#include <QLabel>
#include <QPushButton>

/// The widgets of the stock detail dialog, found by their names.
struct Ayrinti
{
    // Each lookup gives both the object name and the widget type expected under it. The members
    // are declared in the same order as this list, so the lookups run top to bottom.
    explicit Ayrinti(const Tstokayarinti& d)
        : barkod(part<QLabel>(d, QStringLiteral("barkod"))),
          adi(part<QLabel>(d, QStringLiteral("adi"))),
          finishkod(part<QLabel>(d, QStringLiteral("finishkod"))),
          marka(part<QLabel>(d, QStringLiteral("marka"))),
          model(part<QLabel>(d, QStringLiteral("model"))),
          Image1(part<ui::PictureBox>(d, QStringLiteral("Image1"))),
          AsyncResim1(part<TAsyncResim>(d, QStringLiteral("AsyncResim1"))),
          adet(part<AdetKutusu>(d, QStringLiteral("adet"))),
          Label2(part<QLabel>(d, QStringLiteral("Label2"))),
          birimfiyat(part<TutarKutusu>(d, QStringLiteral("birimfiyat"))),
          indirimoran(part<QLabel>(d, QStringLiteral("indirimoran"))),
          indtutar(part<TutarKutusu>(d, QStringLiteral("indtutar"))),
          kdvdahiltutar(part<TutarKutusu>(d, QStringLiteral("kdvdahiltutar"))),
          geneltutar(part<TutarKutusu>(d, QStringLiteral("geneltutar"))),
          GridPanel2(part<QWidget>(d, QStringLiteral("GridPanel2"))),
          edindirim1(part<TutarKutusu>(d, QStringLiteral("edindirim1"))),
          edindirim2(part<TutarKutusu>(d, QStringLiteral("edindirim2"))),
          edindirim3(part<TutarKutusu>(d, QStringLiteral("edindirim3"))),
          edindirim4(part<TutarKutusu>(d, QStringLiteral("edindirim4"))),
          ParcaliTus1(part<QPushButton>(d, QStringLiteral("ParcaliTus1"))),
          ParcaliTus2(part<QPushButton>(d, QStringLiteral("ParcaliTus2")))
    {
    }

    QLabel* barkod;
    QLabel* adi;
    QLabel* finishkod;
    QLabel* marka;
    QLabel* model;
    ui::PictureBox* Image1;
    TAsyncResim* AsyncResim1;
    AdetKutusu* adet;
    QLabel* Label2;
    // The amount fields are TutarKutusu boxes, while indirimoran is a plain QLabel, so tests read
    // the discount rate as label text.
    TutarKutusu* birimfiyat;
    QLabel* indirimoran;
    TutarKutusu* indtutar;
    TutarKutusu* kdvdahiltutar;
    TutarKutusu* geneltutar;
    QWidget* GridPanel2;
    TutarKutusu* edindirim1;
    TutarKutusu* edindirim2;
    TutarKutusu* edindirim3;
    TutarKutusu* edindirim4;
    QPushButton* ParcaliTus1;
    QPushButton* ParcaliTus2;
};
