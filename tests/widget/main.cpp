// SPDX-License-Identifier: MIT
// The widget tests share one application on Qt's offscreen platform, as a program using the
// widget would make it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The platform unless the environment names one; a program may ask for screens of its own.
#ifndef CALSTRIP_TEST_PLATFORM
#define CALSTRIP_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", CALSTRIP_TEST_PLATFORM, 0);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
