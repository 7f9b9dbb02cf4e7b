#pragma once

#include <QObject>
#include <optional>

class DuyuruEylemi;
class QWidget;

namespace remote {
class RemoteConnection;
} // namespace remote

namespace ui {
class TabSheet;
} // namespace ui

/// The main window's opening advertisement: the start-up batch fetches the number of
/// opening screens (`AcilisReklamAdetAl`, also written into the announcements tab's caption),
/// and once the batch has ended `AcilisReklamGoster` shows the slide window when there is
/// any screen. A clicked picture's action is carried out after the window has closed.
class AcilisReklami : public QObject
{
    Q_OBJECT

public:
    /// `anaPencere` owns the slide window and is the one it is centred over.
    AcilisReklami(const remote::RemoteConnection& bagc, ui::TabSheet* sTabSheetduyuru,
                  DuyuruEylemi* eylem, QWidget* anaPencere);

    /// The work on the batch's task: `AcilisReklamAdet` over `klon` with the reporting
    /// connection check; nothing when the check failed or the call raised.
    static std::optional<int> AcilisReklamAdetAl(remote::RemoteConnection& klon);
    /// The GUI half: keeps the count (0 without one) and writes it into the announcements
    /// tab's caption, which stays as it was without a count.
    void adetGeldi(std::optional<int> adet);
    /// Shows the slide window modally unless there is no screen, then carries out the
    /// action of a clicked picture.
    void AcilisReklamGoster();

    /// The number of opening screens; 0 at creation and whenever it could not be fetched.
    int _acilisadet = 0;

private:
    const remote::RemoteConnection& m_bagc;
    ui::TabSheet* m_sTabSheetduyuru;
    DuyuruEylemi* m_eylem;
    QWidget* m_anaPencere;
};
