// Must not compile: the test build refuses QtTest's checking macros inside GoogleTest tests
// (RefuseQtTestChecks.h). Built only by the test test_build_refuses_qtest_checks.
#include <gtest/gtest.h>

TEST(RefusedCheck, QtTestCheckInsideGoogleTest) {
    const int value = 1;
    QCOMPARE(value, 2);
}
