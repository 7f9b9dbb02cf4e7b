/*
 * Loads and stores the remembered login through IniFile under fixed section and key names, in
 * ayar.ini of the settings folder by default.
 */
#include "LoginSettings.h"

#include "Folders.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

const QString Section = QStringLiteral("kullanici");
const QString NameKey = QStringLiteral("isim");
const QString PasswordKey = QStringLiteral("sifre");
// A non-ASCII key; IniFile writes it as its UTF-8 bytes and matches it on reading.
const QString RememberKey = QStringLiteral("hatırla");

} // namespace

QString LoginSettings::defaultPath()
{
    return QDir::toNativeSeparators(QDir(AyarKlasoru()).filePath(QStringLiteral("ayar.ini")));
}

std::optional<LoginSettings> LoginSettings::load(const QString& path)
{
    // Checked first because IniFile::load turns a missing file into empty settings, which would
    // otherwise read as a saved blank login.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const IniFile ini = IniFile::load(path);
    return LoginSettings{ini.value(Section, NameKey), ini.value(Section, PasswordKey),
                         ini.boolValue(Section, RememberKey, true)};
}

void LoginSettings::save(const QString& path) const
{
    // Loading first keeps the file's other sections and keys; a missing file starts empty.
    IniFile ini = IniFile::load(path);
    ini.setValue(Section, NameKey, isim);
    ini.setValue(Section, PasswordKey, sifre);
    ini.setBool(Section, RememberKey, hatirla);
    ini.save(path);
}

} // namespace platform
