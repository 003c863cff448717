// The edition list's own rules, which the viewer's companion buttons, the packaging and the tools rely
// on: every edition has a deck of the registry, a program name of its own and a companion place of
// its own, and a name that is not in the list is found nowhere.

#include "decks/DeckRegistry.h"
#include "decks/EditionList.h"
#include "tests/shared/QStringPrinting.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(EditionList, EveryEditionHasADeckOfTheRegistry) {
    ASSERT_FALSE(Editions().isEmpty());
    for (const TEditionEntry& edition : Editions()) {
        bool found = false;
        for (const TDeck& deck : Decks())
            found = found || deck.Folder == edition.DeckFolder;
        EXPECT_TRUE(found) << edition.Program.toStdString() << ": no deck in "
                           << edition.DeckFolder.toStdString();
    }
}

TEST(EditionList, ProgramsAndCompanionPlacesAreTheirOwn) {
    QSet<QString> programs;
    QSet<int> places;
    for (const TEditionEntry& edition : Editions()) {
        EXPECT_FALSE(programs.contains(edition.Program.toLower())) << edition.Program.toStdString();
        programs.insert(edition.Program.toLower());
        EXPECT_GE(edition.CompanionButton, 1) << edition.Program.toStdString();
        EXPECT_FALSE(places.contains(edition.CompanionButton)) << edition.Program.toStdString();
        places.insert(edition.CompanionButton);
        EXPECT_FALSE(edition.Summary.isEmpty()) << edition.Program.toStdString();
        EXPECT_FALSE(edition.IconMark.isEmpty()) << edition.Program.toStdString();
        EXPECT_LE(edition.IconColour, 0xFFFFFFu) << edition.Program.toStdString();
    }
}

TEST(EditionList, EachProgramIsFoundByItsExactNameAndNoOtherNameIs) {
    for (const TEditionEntry& edition : Editions())
        EXPECT_EQ(EditionOfProgram(edition.Program), &edition);
    const TEditionEntry& first = Editions().constFirst();
    for (const QString& name : {QString(), first.Program.toLower(), first.Program + u' ',
                                first.Program.left(3), QStringLiteral("Vistarel")})
        EXPECT_EQ(EditionOfProgram(name), nullptr) << name.toStdString();
}

TEST(EditionList, TheProgramsReadAsASentence) {
    QStringList programs;
    for (const TEditionEntry& edition : Editions())
        programs << edition.Program;
    QString expected = programs.constLast();
    if (programs.size() > 1)
        expected = programs.mid(0, programs.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
                   programs.constLast();
    EXPECT_EQ(EditionProgramsText(u" or "), expected);
}

// The demo deck holds one spread a demo kind (KIND.htm), and the viewer's help names the edition that
// writes the one --demo shows: a demo kind belongs to one edition.
TEST(EditionList, EachDemoIsFoundByItsKindAndNoOtherKindIs) {
    QSet<QString> kinds;
    for (const TEditionEntry& edition : Editions()) {
        if (edition.DemoKind.isEmpty())
            continue;
        EXPECT_FALSE(kinds.contains(edition.DemoKind)) << edition.DemoKind.toStdString();
        kinds.insert(edition.DemoKind);
        EXPECT_EQ(EditionOfDemo(edition.DemoKind), &edition) << edition.Program.toStdString();
        EXPECT_EQ(EditionOfDemo(edition.DemoKind.toUpper()), nullptr) << edition.Program.toStdString();
        EXPECT_EQ(EditionOfDemo(edition.DemoKind + u' '), nullptr) << edition.Program.toStdString();
    }
    EXPECT_FALSE(kinds.isEmpty()) << "no edition has a demo spread";
    EXPECT_EQ(EditionOfDemo(QString()), nullptr);
}
