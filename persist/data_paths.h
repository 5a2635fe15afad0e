// Where the options file and the top-ten table live.
#pragma once

#include <QString>

namespace sq {

// "sq.ini" and "top10.dat" sit in the program's folder when it is writable
// (a portable install, or the build tree); otherwise in the user's XDG config
// and data folders under "squarrel", which are created on demand. A program
// installed for all users (the Debian package) always uses the XDG folders:
// root, who could write beside it, must not leave files under /usr.
// The file beside the program that marks an install for all users.
inline constexpr const char* kAllUsersMarker = "installed-for-all-users";
bool InstalledForAllUsers(const QString& appPath);

QString OptionsFilePath(const QString& appPath);
QString Top10FilePath(const QString& appPath);

}  // namespace sq
