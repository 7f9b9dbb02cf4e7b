/*
 * Shows one collection's lines in a document grid over `TAH`, with buttons for the receipt PDF,
 * Excel export and closing. `setSirano` decides whether "PDF Al" is visible. Clicking it builds
 * the receipt's path and gives `BelgeDosyasi::getirAc` a callback to `dekontGetir`. That callback
 * opens the connection, asks the server for the PDF stream and saves it to that path, and `Closer`
 * closes the connection on every exit. `EnIyile` formats the amounts only once the dataset is
 * active.
 */
#include "Tayrinti_tahsilat.h"

#include "BelgeDosyasi.h"
#include "ClientDataSet.h"
#include "ColumnTable.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DocumentGrid.h"
#include "GridExcelExport.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

namespace {

// The server names these columns in mixed case, and the headers show the names.
QList<GridColumn> collectionColumns()
{
    // There are three groups: columns shown from the start, columns the user may add (EvrakNo,
    // Ref, Saat), and the currency columns, which are withheld.
    QList<GridColumn> c =
        ColumnTable::shown({{"Tarih"}, {"Türü"}, {"Cins"}, {"Vade"}, {"Tutar"}, {"Açıklama"}});
    c << ColumnTable::offered({{"EvrakNo"}, {"Ref"}, {"Saat"}});
    c << ColumnTable::withheld({{"Kur"}, {"KurTL"}, {"Döviz Tutar"}});
    return c;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Not auto-default, so Enter in the dialog does not press any of these buttons.
    b->setAutoDefault(false);
    b->setMinimumWidth(128);
    return b;
}

/// Closes the connection when the call path ends, however it ends.
struct Closer
{
    // A reference only: the closer does not own the connection, it just closes it.
    RemoteConnection& connection;
    ~Closer() { connection.Close(); }
};

} // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget* owner, RemoteConnection& con)
    : QDialog(owner), con(con), TAH(new ClientDataSet(this)),
      cxGrid2(DocumentGrid::create(QStringLiteral("cxGrid2"), collectionColumns(), this)),
      belgeyaz(button(QStringLiteral("belgeyaz"), QStringLiteral("PDF Al"), this)),
      Kapat(button(QStringLiteral("Kapat"), QStringLiteral("Kapat"), this)),
      Button2(button(QStringLiteral("Button2"), QStringLiteral("Excel Kaydet"), this))
{
    setObjectName(QStringLiteral("ayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    resize(1000, 450);
    TAH->setObjectName(QStringLiteral("TAH"));
    cxGrid2->setAutoWidth(true);
    cxGrid2->setDataSet(TAH);
    // Stays hidden until `setSirano` sets a number above 0.
    belgeyaz->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(belgeyaz);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    buttons->addWidget(Kapat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxGrid2, 1);
    layout->addLayout(buttons);
    connect(belgeyaz, &QPushButton::clicked, this, &Tayrinti_tahsilat::belgeyazClick);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_tahsilat::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);
}

void Tayrinti_tahsilat::setSirano(int sirano)
{
    this->sirano = sirano;
    // A number of 0 or below hides "PDF Al". For example, 57 shows it, and its receipt becomes
    // "sanalposodeme57.pdf".
    belgeyaz->setVisible(sirano > 0);
}

void Tayrinti_tahsilat::EnIyile()
{
    // A dataset that is not yet active is left unformatted.
    if (TAH->Active())
        TutarBicimlendir(*TAH);
}

QString Tayrinti_tahsilat::DekontYolu(int sirano)
{
    // For example, 57 gives the name "sanalposodeme57.pdf", and `BelgeDosyasi::yol` decides its
    // folder.
    return BelgeDosyasi::yol(QStringLiteral("sanalposodeme") + QString::number(sirano) +
                             QStringLiteral(".pdf"));
}

void Tayrinti_tahsilat::belgeyazClick()
{
    const QString yol = DekontYolu(sirano);
    // The receipt is fetched only when `getirAc` runs the callback, and `sirano` is read at that
    // moment.
    BelgeDosyasi::getirAc(yol, [this, &yol] { dekontGetir(yol); });
}

void Tayrinti_tahsilat::dekontGetir(const QString& yol)
{
    // A connection that cannot be opened is an error of this handler; what goes wrong
    // after that leaves the receipt unwritten without a word.
    Closer closer{con};
    con.Open();
    try {
        TServerMethods1Client proxy(con);
        qint64 boy = 0;
        // The server reports the stream's length in `boy`, and `kaydet` takes it together with the
        // stream.
        QIODevice* stream = proxy.SAnalPosPdfVer(sirano, boy);
        BelgeDosyasi::kaydet(stream, boy, yol);
    } catch (const std::exception&) {
    }
}

void Tayrinti_tahsilat::KapatClick()
{
    close();
}

void Tayrinti_tahsilat::Button2Click()
{
    GridExcelExport::saveWithDialog(*cxGrid2, this);
}
