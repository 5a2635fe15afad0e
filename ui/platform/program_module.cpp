#include "ui/platform/program_module.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace sq {

QString ProgramModulePath(const QString& fileName) {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/") + fileName;
}

void ThrowModuleError(const QString& fileName, const QString& reason) {
  throw std::runtime_error(QStringLiteral("the module \"%1\" cannot be loaded (%2)")
                               .arg(ProgramModulePath(fileName), reason)
                               .toStdString());
}

void* ProgramModuleFactory(const QString& fileName, const ModuleInterface& interface) {
  const auto failed = [&] { ThrowModuleError(fileName, QString::fromLocal8Bit(dlerror())); };
  // Loading the same file again only counts up its use; it is never unloaded.
  void* module = dlopen(QFile::encodeName(ProgramModulePath(fileName)).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) failed();
  // The version comes first: a factory of another version may expect other
  // arguments or make an object of another layout.
  const auto version = reinterpret_cast<int (*)()>(dlsym(module, interface.versionSymbol));
  if (!version) failed();
  if (const int built = version(); built != interface.version) {
    ThrowModuleError(fileName, QStringLiteral("interface version %1, the program needs %2")
                                   .arg(built)
                                   .arg(interface.version));
  }
  void* factory = dlsym(module, interface.factorySymbol);
  if (!factory) failed();
  return factory;
}

}  // namespace sq
