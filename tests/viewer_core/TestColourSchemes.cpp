/*
 * Checks the fixed HTML head and the colour schemes by length, prefix and position, so a scheme
 * whose body line strays from the one form fails.
 */
#include "viewer/core/ColourSchemes.h"

#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ColourSchemes, HeadTextHas129Characters) {
    EXPECT_EQ(kHeadText.size(), 129);
    EXPECT_TRUE(kHeadText.startsWith("<!DOCTYPE html PUBLIC"));
    EXPECT_TRUE(kHeadText.endsWith("</head>\r\n"));
}

TEST(ColourSchemes, EveryBodyLineHasTheProgramsFormAndItsBackground) {
    for (const TColourScheme& scheme : ColourSchemes()) {
        EXPECT_EQ(scheme.BodyLine.size(), 55) << scheme.Number;
        EXPECT_TRUE(scheme.BodyLine.startsWith("<body style=\"color:#"));
        // Offsets: the 20-character prefix is followed by six hex digits up to 26, then 19
        // characters up to 45, the seven-character background to 52, and ";\">", ending at 55.
        EXPECT_EQ(scheme.BodyLine.mid(26, 19), "; background-color:");
        EXPECT_EQ(scheme.BodyLine.mid(45, 7), scheme.Background);
        EXPECT_TRUE(scheme.BodyLine.endsWith(";\">"));
    }
    EXPECT_EQ(ColourScheme(1).BodyLine, "<body style=\"color:#B08000; background-color:#FFFBF0;\">");
    EXPECT_EQ(ColourScheme(9).Caption, QStringLiteral("Sepia"));
    EXPECT_EQ(ColourScheme(8).Background, "#000000");
}

TEST(ColourSchemes, ScreenOrderHoldsEverySchemeOnce) {
    auto order = ColourSchemeScreenOrder();
    EXPECT_EQ(ColourScheme(order[2]).Caption, "Mint");
    // Sorted only after order[2] is read. The sorted list must be exactly 1 to kColourSchemeCount.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < kColourSchemeCount; ++i)
        EXPECT_EQ(order[size_t(i)], i + 1);
}
