#pragma once

#include <QObject>

class QWidget;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

/// Opens the documents of the account's statement: an invoice in `Tayrinti_fatura`, a
/// collection or payment in `Tayrinti_tahsilat`, each filled over the main connection
/// before it is shown modally over the main window. The loaders block the window until
/// the server answers; when the connection check fails they leave their part empty (the
/// check has told the user) and the window opens all the same.
class DocumentOpener : public QObject
{
    Q_OBJECT

public:
    /// Opens its windows over `anaPencere`, calling over `bagc` for the session `sbilgi`.
    DocumentOpener(QWidget* anaPencere, remote::RemoteConnection& bagc,
                   const TSonucBilgisi& sbilgi, QObject* parent = nullptr);

    /// Shows the invoice `idno` with its lines and totals.
    void FaturaAc(int idno);
    /// Shows the collection `idno` with its lines and, for a card payment, its receipt.
    void TahsilatAc(int idno);

    /// The lines of the session account's invoice `idno` into `veri`.
    void FaturaSatirlariGetir(remote::ClientDataSet& veri, int idno);
    /// The totals of invoice `idno` into `veri`.
    void FaturaToplamGetir(remote::ClientDataSet& veri, int idno);
    /// The lines of collection `idno` into `veri`, and its virtual-POS payment number into
    /// `sirano` (left as it was when the connection check fails).
    void TahsilatGetir(remote::ClientDataSet& veri, int idno, int& sirano);

private:
    QWidget* m_anaPencere;
    remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
};
