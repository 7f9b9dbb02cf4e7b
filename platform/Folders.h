#pragma once

#include <QString>

/// The program's settings folder: "otokorvel" in the user's configuration folder (the
/// roaming application-data folder on Windows), created when missing; no trailing
/// separator.
QString AyarKlasoru();

/// "otokorvel" in the user's cache folder, created when missing; no trailing separator.
QString cacheFolder();

/// The user's local (not roaming) application-data folder, where downloads are kept.
QString localAppDataFolder();

/// The user's Documents folder (the shell's personal folder on Windows), created when
/// missing; no trailing separator. On Linux it follows the desktop's user folders, so a
/// test moves it with `XDG_DOCUMENTS_DIR` in `$XDG_CONFIG_HOME/user-dirs.dirs` or with `HOME`.
QString documentsFolder();
