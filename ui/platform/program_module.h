// Loads a module of ours from the folder "modules" beside the program (the
// build tree, a copied program folder and an installed prefix alike), at the
// first use of what it holds. A loaded module stays to the end of the process.
#pragma once

#include <QString>

namespace sq {

// <program folder>/modules/<fileName>
QString ProgramModulePath(const QString& fileName);

// The function named symbol in the module. Throws std::runtime_error
// "the module "<path>" cannot be loaded (<reason>)" when the file
// is missing, is not a module or lacks the function.
void* ProgramModuleFunction(const QString& fileName, const char* symbol);

}  // namespace sq
