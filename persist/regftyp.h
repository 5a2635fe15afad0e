// Ties a file type to the program in the desktop's shell (freedesktop form).
#pragma once

#include <QString>

namespace sq {

// Writes, in the user's XDG folders:
//   $XDG_DATA_HOME/mime/packages/<program>-<ext>.xml  the MIME type, its glob
//                                                     "*<extension>", comment
//                                                     `description`, icon
//   $XDG_DATA_HOME/applications/<program>.desktop     opens that type with
//                                                     `program` and the file
//   $XDG_DATA_HOME/icons/hicolor/<n>x<n>/apps/<program>.png  when `icon` is set
//   $XDG_CONFIG_HOME/mimeapps.list                    the entry as the type's
//                                                     default; other lines kept
// then refreshes the MIME and desktop databases where their tools exist.
// <program> is the program file's base name. `typeName` is the MIME type; when
// empty it is "application/x-<program>-game". `icon` is a PNG file (a Qt
// resource path will do); empty writes no icon. A file or folder that cannot
// be written throws std::runtime_error naming it; what was written before
// stays. Every call brings all four up to date: a file that differs from its
// entry (changed, removed, or naming an older program path) is replaced.
void RegisterFileType(const QString& extension, const QString& typeName,
                      const QString& description, const QString& icon, const QString& program);

// $XDG_DATA_HOME and $XDG_CONFIG_HOME, or their defaults under $HOME when unset
// or not absolute.
QString XdgDataHome();
QString XdgConfigHome();

}  // namespace sq
