// Must not compile: the test build refuses QtTest's checking macros inside GoogleTest tests
// (RefuseQtTestChecks.h). Compiled when the build is configured, for the test
// test_build_refuses_qtest_checks.
#include <gtest/gtest.h>

TEST(RefusedCheck, QtTestCheckInsideGoogleTest) {
    const int value = 1;
    QCOMPARE(value, 2);
}
