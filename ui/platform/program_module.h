// Loads a module of ours from the folder "modules" beside the program (the
// build tree, a copied program folder and an installed prefix alike), at the
// first use of what it holds. A loaded module stays to the end of the process.
#pragma once

#include <QString>
#include <utility>

namespace sq {

// <program folder>/modules/<fileName>
QString ProgramModulePath(const QString& fileName);

// What the program expects of a module: the function that makes its object,
// and the function that gives the interface version the module was built
// for, with the version the program was built for.
struct ModuleInterface {
  const char* factorySymbol;
  const char* versionSymbol;
  int version;
};

// The factory of the module once its interface version is the program's.
// Throws std::runtime_error "the module "<path>" cannot be loaded (<reason>)"
// when the file is missing, is not a module, lacks a function or was built
// for another interface version.
void* ProgramModuleFactory(const QString& fileName, const ModuleInterface& interface);

// The same error, for a module whose factory made nothing.
[[noreturn]] void ThrowModuleError(const QString& fileName, const QString& reason);

// A new object from the module's factory (of type Factory, given args);
// throws as above, also when the factory makes nothing.
template <class Factory, class... Args>
auto NewFromModule(const QString& fileName, const ModuleInterface& interface, Args&&... args) {
  const auto make = reinterpret_cast<Factory>(ProgramModuleFactory(fileName, interface));
  auto* made = make(std::forward<Args>(args)...);
  if (!made) ThrowModuleError(fileName, QStringLiteral("its factory made nothing"));
  return made;
}

}  // namespace sq
