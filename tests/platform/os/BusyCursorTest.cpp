/*
 * Checks that nested BusyCursor objects make the wait cursor the application's override cursor,
 * and that leaving them by a thrown AppError removes the override completely.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "common/AppError.h"
#include "platform/os/BusyCursor.h"

TEST(BusyCursor, ShowsTheHourglassAndRestoresItAlsoWhenTheWorkThrows)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor outer;
        {
            BusyCursor inner;
        }
        // The inner cursor has already gone here, yet the override stays, so ending a nested
        // BusyCursor must not drop the outer one.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw AppError("the walk failed");
    } catch (const AppError&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
