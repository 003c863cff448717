#include "tests/shared/QStringPrinting.h"

#include "common/text/DialogFilters.h"

#include <gtest/gtest.h>

TEST(DialogFilters, ParsesTitlesAndPatterns) {
    const QList<TDialogFilter> filters = ParseDialogFilters(
        QStringLiteral("Html tekst (*.html / *.htm)|*.html;*.htm| Tekst (*.txt)|*.txt|Los"));
    ASSERT_EQ(filters.size(), 2) << "a title without patterns is no filter";
    EXPECT_EQ(filters[0].Title, "Html tekst (*.html / *.htm)");
    EXPECT_EQ(filters[0].Patterns, (QStringList{"*.html", "*.htm"}));
    EXPECT_EQ(filters[1].Title, " Tekst (*.txt)");
    EXPECT_EQ(filters[1].Patterns, QStringList{"*.txt"});
    EXPECT_TRUE(ParseDialogFilters(QString()).isEmpty());
}

TEST(DialogFilters, QtNameFiltersAddThePatternsToTheTitleAsWritten) {
    EXPECT_EQ(QtNameFilters(QStringLiteral("Html tekst (*.html / *.htm)|*.html;*.htm|Van alles (*.*)|*.*")),
              (QStringList{"Html tekst (*.html / *.htm) (*.html *.htm)", "Van alles (*.*) (*.*)"}));
    EXPECT_EQ(QtNameFilters(QStringLiteral(" Tekst (*.txt)|*.txt")), QStringList{" Tekst (*.txt) (*.txt)"});
}

TEST(DialogFilters, TitledNameFiltersShowATitleThatNamesItsPatternsAlone) {
    EXPECT_EQ(TitledNameFilters(
                  QStringLiteral("Html tekst (*.htm)|*.htm|Html Tekst (*.Html)|*.Html| Tekst (*.txt)|*.txt")),
              (QStringList{"Html tekst (*.htm)", "Html Tekst (*.Html)", "Tekst (*.txt)"}));
    EXPECT_EQ(TitledNameFilters(QStringLiteral("Webpagina|*.html;*.htm")),
              QStringList{"Webpagina (*.html *.htm)"});
}

// The name of a save: the typed name, the chosen filter (as written in a program), the dialog's
// default suffix, and the name written.
TEST(DialogFilters, SavedFileNameTakesTheSuffixOfTheChosenFilter) {
    const struct {
        const char* Typed;
        const char* Filter;
        const char* Fallback;
        const char* Saved;
    } cases[] = {
        // The faults that were: the title's closing parenthesis became part of the suffix.
        {"/home/u/mijn-gt", "Html Tekst (*.htm)|*.htm", "html", "/home/u/mijn-gt.htm"},
        {"/home/u/mijn-gt", "PNG (*.png)|*.png", "bmp", "/home/u/mijn-gt.png"},
        // ... and the default suffix won over the chosen filter.
        {"/home/u/corb-test", "Html tekst (*.htm)|*.htm", "Html", "/home/u/corb-test.htm"},
        {"/home/u/corb-test", "Html Tekst (*.Html)|*.Html", "Html", "/home/u/corb-test.Html"},
        {"/home/u/x", " Tekst (*.txt)|*.txt", "html", "/home/u/x.txt"},
        {"/home/u/x", "Bitmaps (*.bmp)|*.bmp", "bmp", "/home/u/x.bmp"},
        // The first of several patterns.
        {"/home/u/x", "Html tekst (*.html / *.htm)|*.html;*.htm", "", "/home/u/x.html"},
        // A filter that names no one suffix leaves it to the default suffix, or to nothing.
        {"/home/u/x", "Van alles (*.*)|*.*", "html", "/home/u/x.html"},
        {"/home/u/x", "Alles|*", "", "/home/u/x"},
        {"/home/u/x", "Kaart|kaart?.*", "htm", "/home/u/x.htm"},
        // A name with a suffix of its own keeps it, whatever the filter.
        {"/home/u/mijn.gt", "Html Tekst (*.htm)|*.htm", "html", "/home/u/mijn.gt"},
        {"/home/u/x.PNG", "Bitmaps (*.bmp)|*.bmp", "bmp", "/home/u/x.PNG"},
        {"/home/u/x.txt", "Html tekst (*.htm)|*.htm", "Html", "/home/u/x.txt"},
        {"/home/u/.verborgen", "Html tekst (*.htm)|*.htm", "Html", "/home/u/.verborgen"},
        // A dot in a folder's name is no suffix of the file.
        {"/home/u.v/mijn-gt", "Html Tekst (*.htm)|*.htm", "html", "/home/u.v/mijn-gt.htm"},
        {"mijn-gt", "Html Tekst (*.htm)|*.htm", "html", "mijn-gt.htm"},
        // No name, no file.
        {"", "Html Tekst (*.htm)|*.htm", "html", ""},
        {"/home/u/", "Html Tekst (*.htm)|*.htm", "html", "/home/u/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " | " + c.Filter);
        const QList<TDialogFilter> filters = ParseDialogFilters(QString::fromUtf8(c.Filter));
        ASSERT_EQ(filters.size(), 1);
        EXPECT_EQ(SavedFileName(QString::fromUtf8(c.Typed), filters[0], QString::fromUtf8(c.Fallback)),
                  QString::fromUtf8(c.Saved));
    }
}

TEST(DialogFilters, NoChosenFilterLeavesTheDefaultSuffix) {
    EXPECT_EQ(SavedFileName(QStringLiteral("/a/x"), TDialogFilter(), QStringLiteral("bmp")), "/a/x.bmp");
    EXPECT_EQ(SaveSuffix(TDialogFilter(), QStringLiteral("bmp")), "bmp");
}

// A dialog names its chosen filter as it was given, or, with the patterns hidden, by its title as
// shown; two filters of one title text differ by their patterns.
TEST(DialogFilters, ChosenFilterIsFoundInEveryFormADialogNamesIt) {
    const QString filter =
        QStringLiteral("Html Tekst (*.html)|*.html|Html Tekst (*.htm)|*.htm| Tekst (*.txt)|*.txt");
    const struct {
        const char* Chosen;
        qsizetype Index;
    } cases[] = {
        {"Html Tekst (*.html) (*.html)", 0},
        {"Html Tekst (*.htm) (*.htm)", 1},
        {" Tekst (*.txt) (*.txt)", 2},
        {"Html Tekst (*.htm)", 1},
        {"Tekst (*.txt)", 2},
        {"Html Tekst", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chosen);
        EXPECT_EQ(ChosenFilterIndex(filter, QString::fromUtf8(c.Chosen)), c.Index);
    }
    EXPECT_EQ(ChosenFilter(filter, QStringLiteral("Html Tekst (*.htm)")).Patterns, QStringList{"*.htm"});
    EXPECT_TRUE(ChosenFilter(filter, QStringLiteral("Van alles")).Patterns.isEmpty());
}
