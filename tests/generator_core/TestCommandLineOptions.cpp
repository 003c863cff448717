/*
 * Checks ParseCommandLineOptions. It fills a TCommandLineOptions from a list of byte-string
 * arguments and returns an error message, which is empty when every argument was accepted. The
 * tests cover the whole table of options, values kept byte for byte, and the message for the first
 * wrong argument. Each parse goes into a fresh TCommandLineOptions.
 */
#include "generator/core/CommandLineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Builds the argument list from C strings. Each string ends at its first zero byte, so an argument
// that must hold a zero byte is built as a QByteArray with an explicit length, as in the fault
// cases below.
QByteArrayList Args(std::initializer_list<const char*> args) {
    QByteArrayList list;
    for (const char* arg : args)
        list.append(QByteArray(arg));
    return list;
}

// The options' table: names, values taken after a blank or a sign, flags, and what it refuses.
TEST(CommandLineOptions, TakesEveryOptionOfTheTable) {
    TCommandLineOptions options;
    // Flags may repeat, as --draw does here, while a value option given twice is a fault.
    // toStdString turns the returned message into text, so a failure prints it.
    ASSERT_EQ(ParseCommandLineOptions(
                  Args({"--kind", "cards-table", "--grid=spread.txt", "--time", "2024-03-05T09:07:03",
                        "--seed=7", "--output", "out.htm", "--draw", "--draw", "--names-html", "--names-text",
                        "--list-kinds", "-h", "--version"}),
                  options)
                  .toStdString(),
              "");
    EXPECT_EQ(options.Kind, "cards-table");
    EXPECT_EQ(options.Grid, "spread.txt");
    EXPECT_EQ(options.Time, "2024-03-05T09:07:03");
    EXPECT_EQ(options.Seed, "7");
    EXPECT_EQ(options.Output, "out.htm");
    EXPECT_TRUE(options.HasKind && options.HasGrid && options.HasTime && options.HasSeed &&
                options.HasOutput);
    EXPECT_TRUE(options.Draw && options.NamesHtml && options.NamesText && options.ListKinds && options.Help &&
                options.Version);

    TCommandLineOptions none;
    // An empty argument list is no error and leaves every Has field and every flag false.
    ASSERT_TRUE(ParseCommandLineOptions({}, none).isEmpty());
    EXPECT_FALSE(none.HasKind || none.HasGrid || none.HasTime || none.HasSeed || none.HasOutput ||
                 none.Draw || none.NamesHtml || none.NamesText || none.ListKinds || none.Help ||
                 none.Version);
}

TEST(CommandLineOptions, ValuesAreBytesAsGiven) {
    TCommandLineOptions options;
    // A value may start with dashes or hold a sign; "-o" takes its value only as the next argument.
    ASSERT_TRUE(
        ParseCommandLineOptions(Args({"-o", "--kind=x", "--kind", "a=b", "--grid", "\xFF\xFE"}), options)
            .isEmpty());
    // -o took the next argument whole, so "--kind=x" became the output name and was not read as an
    // option.
    EXPECT_EQ(options.Output, "--kind=x");
    EXPECT_EQ(options.Kind, "a=b");
    EXPECT_EQ(options.Grid, QByteArray("\xFF\xFE"));
    TCommandLineOptions empty;
    // A sign with nothing after it still counts as given, with an empty value. --time is not
    // checked as a file name, unlike --grid and --output below.
    ASSERT_TRUE(ParseCommandLineOptions(Args({"--time="}), empty).isEmpty());
    EXPECT_TRUE(empty.HasTime);
    EXPECT_TRUE(empty.Time.isEmpty());
}

TEST(CommandLineOptions, TheFirstWrongArgumentIsTold) {
    struct TCase {
        std::vector<QByteArray> Args;
        const char* Fault;
    };
    // Each case expects the message for the first argument that fails, in list order. For example,
    // in {"--kind","a","extra","--kind"} the stray "extra" comes before the second --kind, so it
    // is the one reported. Control bytes in a reported argument appear escaped, as the last case
    // shows.
    const std::vector<TCase> cases = {
        {{"--kind", "a", "--kind", "b"}, "--kind given twice"},
        {{"--output=a", "-o", "b"}, "-o given twice"},
        {{"--seed"}, "--seed needs a value"},
        {{"--grid"}, "--grid needs a value"},
        {{"--grid="}, "--grid needs a file name"},
        {{"-o", ""}, "-o needs a file name"},
        {{"--output", QByteArray("a\0b", 3)}, "the file name of --output holds a zero byte"},
        {{"--draw=yes"}, "--draw takes no value"},
        {{"--help=1"}, "--help takes no value"},
        // A sign makes any unknown name an option given a value.
        {{"--colour=red"}, "--colour takes no value"},
        {{"--colour"}, "unknown argument '--colour'"},
        {{"-o=a"}, "unknown argument '-o=a'"},
        {{"spread.txt"}, "unknown argument 'spread.txt'"},
        {{"--kind", "a", "extra", "--kind"}, "unknown argument 'extra'"},
        {{"-x\x1b"}, "unknown argument '-x\\x1b'"},
    };
    for (const TCase& c : cases) {
        TCommandLineOptions options;
        const QByteArrayList args(c.Args.begin(), c.Args.end());
        // The joined arguments are printed on failure to tell which case broke.
        EXPECT_EQ(ParseCommandLineOptions(args, options).toStdString(), c.Fault)
            << args.join(' ').toStdString();
    }
}
} // namespace
