// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lesson_key.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeLessonKey, BuildsTheKeyOfEachModeAndPage)
{
    struct Case {
        int information, lesson, page;
        const char *key;
    };
    for (const Case &c : {
             Case{-1, 0, 10, "*0100"}, // a lesson's menu page
             Case{-1, 11, 10, "*1200"}, Case{-1, 2, 1, "*0302"}, // lesson 3, page 2
             Case{-1, 11, 9, "*1210"}, Case{0, -1, 0, "*I001"}, // information pages
             Case{0, -1, 9, "*I010"}, Case{0, -1, 10, "*I000"}, // "Menu" in information mode
         }) {
        EXPECT_EQ(lessons::MakeLessonKey(c.information, c.lesson, c.page), c.key)
            << c.information << " " << c.lesson << " " << c.page;
    }
}

} // namespace
