#pragma once
// The program's modules (the windows, the print dialog): shared libraries loaded when first
// needed, found beside the program in the build tree and in the program's library folder when
// installed. Qt Core only: the program looks for its windows before any application object.

#include <QFunctionPointer>
#include <QString>

namespace modules {

struct Loaded {
    QFunctionPointer entry = nullptr; // none: the module could not be loaded
    QString file;                     // the module file loaded, else the one the failure is about
                                      // (its bytes kept: sysfile::DecodeName)
    QString failure;                  // the loader's reason
};

// Loads lib`name`.so and resolves its entry `symbol`. Where it is: installed, in the library
// folder beside the program's bin (TARNEX_MODULE_SUBDIR); in the build tree, beside the
// program, or one folder up from a test. A failure names the first of these that holds the
// file (a module there that does not load), else the first place.
Loaded Load(const QString& name, const char* symbol);

} // namespace modules
