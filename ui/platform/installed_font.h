// The font families the layouts name, resolved to one that is installed.
// A family list whose first name is missing (the layouts' first choices are
// Windows fonts) makes the font matcher ask fontconfig to sort its fall-backs
// for every label; naming the installed family at once skips that.
#pragma once

#include <QStringList>

namespace sq {

// The first of families that is installed, alone; the list as it is when
// none is (its generic last name is then resolved by the font matcher).
// Each list is looked up once per process.
QStringList InstalledFamilies(const QStringList& families);

}  // namespace sq
