#include "ui/platform/program_module.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace sq {

QString ProgramModulePath(const QString& fileName) {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/") + fileName;
}

void* ProgramModuleFunction(const QString& fileName, const char* symbol) {
  const QString path = ProgramModulePath(fileName);
  const auto fail = [&](const char* reason) {
    throw std::runtime_error(
        QStringLiteral("the module \"%1\" cannot be loaded (%2)").arg(path, QString::fromLocal8Bit(reason)).toStdString());
  };
  // Loading the same file again only counts up its use; it is never unloaded.
  void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) fail(dlerror());
  void* function = dlsym(module, symbol);
  if (!function) fail(dlerror());
  return function;
}

}  // namespace sq
