#pragma once

#include <string>

namespace cindral {

// A shared library of the system that the program opens when a command first needs it rather
// than linking it, so that starting the program does not load it. Opened libraries stay
// loaded until the process ends.
//   OpenSystemLibrary: the library by its run-time name (for example "libhunspell-1.7.so.0");
//   nullptr, with the reason in error, when it cannot be loaded.
//   FindFunction: a function of an opened library (or of a library it needs); false, with the
//   reason in error, when it has none of that name.
void* OpenSystemLibrary(const char* name, std::string& error);
void* SystemLibrarySymbol(void* library, const char* name, std::string& error);

template <typename Function>
bool FindFunction(void* library, const char* name, Function*& function, std::string& error) {
    function = reinterpret_cast<Function*>(SystemLibrarySymbol(library, name, error));
    return function != nullptr;
}

}  // namespace cindral
