// Where the options file and the top-ten table live.
#pragma once

#include <QString>

namespace sq {

// "sq.ini" and "top10.dat" sit in the program's folder when it is writable
// (a portable install, or the build tree); otherwise in the user's XDG config
// and data folders under "squarrel", which are created on demand.
QString OptionsFilePath(const QString& appPath);
QString Top10FilePath(const QString& appPath);

}  // namespace sq
