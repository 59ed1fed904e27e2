/*
 * Opens system libraries and finds their functions at run time through dlopen and dlsym. On
 * failure each call returns nullptr and writes a readable reason into error; error is left
 * untouched when a call succeeds.
 */
#include "model/SystemLibrary.h"

#include <dlfcn.h>

namespace cindral {

void* OpenSystemLibrary(const char* name, std::string& error) {
    // RTLD_NOW resolves every symbol while loading, so missing dependencies fail here. RTLD_LOCAL
    // keeps the library's symbols out of global lookup.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error = std::string("The library ") + name + " could not be loaded" + (reason != nullptr ? ": " : ".") +
                (reason != nullptr ? reason : "");
    }
    return library;
}

void* SystemLibrarySymbol(void* library, const char* name, std::string& error) {
    // This clears any earlier error state before the lookup.
    dlerror();
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) error = std::string("The function ") + name + " was not found in its library.";
    return symbol;
}

}  // namespace cindral
