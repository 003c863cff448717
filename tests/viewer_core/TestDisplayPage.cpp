#include "DisplayPage.h"

#include "Fakes.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";
const QByteArray kBase = "<base href=\"file:///spreads/my%20deck/\">";

} // namespace

TEST(DisplayPage, WithoutFolderTheDocumentInUtf8) {
    EXPECT_EQ(DisplayPageBytes(QStringLiteral("<p>é</p>"), QString()), kBom + "<p>\xC3\xA9</p>");
}

TEST(DisplayPage, TheBaseGoesAfterALeadingDoctype) {
    EXPECT_EQ(DisplayPageBytes("<!DOCTYPE html>\r\n<html>", "/spreads/my deck"),
              kBom + "<!DOCTYPE html>" + kBase + "\r\n<html>");
    EXPECT_EQ(DisplayPageBytes(" <!-- made -->\n<!doctype html><p>", "/spreads/my deck"),
              kBom + " <!-- made -->\n<!doctype html>" + kBase + "<p>");
}

TEST(DisplayPage, TheBaseGoesInFrontOfAFragment) {
    EXPECT_EQ(DisplayPageBytes("<br>spread <!DOCTYPE", "/spreads/my deck"),
              kBom + kBase + "<br>spread <!DOCTYPE");
    EXPECT_EQ(DisplayPageBytes("<!-- open", "/spreads/my deck"), kBom + kBase + "<!-- open");
}

TEST(DisplayPage, TheFolderIsEscapedForTheAttribute) {
    EXPECT_EQ(DisplayPageBytes("x", "/a&b\"c"), kBom + "<base href=\"file:///a&amp;b%22c/\">x");
}
