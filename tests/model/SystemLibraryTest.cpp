/*
 * Tests loading a shared library by name and looking up a typed function pointer in it, using the
 * C math library as a known target, and checks the error text for a missing library and for a
 * missing function.
 */
#include "model/SystemLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cindral {
namespace {

TEST(SystemLibrary, AFunctionOfAnOpenedLibraryIsCalled) {
    std::string error;
    void* library = OpenSystemLibrary("libm.so.6", error);
    ASSERT_NE(library, nullptr) << error;
    double (*root)(double) = nullptr;
    ASSERT_TRUE(FindFunction(library, "sqrt", root, error)) << error;
    EXPECT_EQ(root(16.0), 4.0);
}

TEST(SystemLibrary, WhatCannotBeFoundIsNamedInTheReason) {
    std::string error;
    EXPECT_EQ(OpenSystemLibrary("libcindral-none.so.0", error), nullptr);
    EXPECT_NE(error.find("The library libcindral-none.so.0 could not be loaded"), std::string::npos) << error;
    void* library = OpenSystemLibrary("libm.so.6", error);
    ASSERT_NE(library, nullptr);
    void (*missing)() = nullptr;
    EXPECT_FALSE(FindFunction(library, "cindral_no_such_function", missing, error));
    // On failure the pointer stays null and the error holds exactly this message, whatever it held
    // before.
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(error, "The function cindral_no_such_function was not found in its library.");
}

}  // namespace
}  // namespace cindral
