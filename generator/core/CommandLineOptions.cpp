/*
 * Parses the command-line arguments, taken as raw bytes, into a TCommandLineOptions by looking
 * each one up in a single table of option definitions. Each definition holds member pointers into
 * the options struct, so a flag sets its bool, while an option with a value sets its Has flag and
 * stores the bytes found after "=" or in the next argument. Parsing stops at the first fault and
 * returns its message.
 */
#include "generator/core/CommandLineOptions.h"

#include "common/text/MessageText.h"

namespace {
// Nothing marks a flag. FileName adds the checks for an empty name and for a zero byte to those of
// Value.
enum class TTakes { Nothing, Value, FileName };

struct TOptionDef {
    const char* Name;
    const char* OtherName; // nullptr when the option has one name
    TTakes Takes;
    bool TCommandLineOptions::*Given; // a flag's value; for the others whether it was given
    // Left null for flags and read only when Takes is not Nothing.
    QByteArray TCommandLineOptions::*Value = nullptr;
};

const TOptionDef kOptionDefs[] = {
    {"--kind", nullptr, TTakes::Value, &TCommandLineOptions::HasKind, &TCommandLineOptions::Kind},
    {"--grid", nullptr, TTakes::FileName, &TCommandLineOptions::HasGrid, &TCommandLineOptions::Grid},
    {"--time", nullptr, TTakes::Value, &TCommandLineOptions::HasTime, &TCommandLineOptions::Time},
    {"--seed", nullptr, TTakes::Value, &TCommandLineOptions::HasSeed, &TCommandLineOptions::Seed},
    {"-o", "--output", TTakes::FileName, &TCommandLineOptions::HasOutput, &TCommandLineOptions::Output},
    {"--draw", nullptr, TTakes::Nothing, &TCommandLineOptions::Draw},
    {"--reversed", nullptr, TTakes::Nothing, &TCommandLineOptions::Reversed},
    {"--names-html", nullptr, TTakes::Nothing, &TCommandLineOptions::NamesHtml},
    {"--names-text", nullptr, TTakes::Nothing, &TCommandLineOptions::NamesText},
    {"--list-kinds", nullptr, TTakes::Nothing, &TCommandLineOptions::ListKinds},
    {"--help", "-h", TTakes::Nothing, &TCommandLineOptions::Help},
    {"--version", nullptr, TTakes::Nothing, &TCommandLineOptions::Version},
};

// A linear search in which a name matches either of an entry's names, so "-o" and "--output" share
// one entry and one Has flag, and giving both counts as giving one option twice.
const TOptionDef* OptionDef(const QByteArray& name) {
    for (const TOptionDef& def : kOptionDefs) {
        if (name == def.Name || (def.OtherName && name == def.OtherName))
            return &def;
    }
    return nullptr;
}

// The value of an option that takes one: after "=", else the next argument (at is moved on to it).
QString TakeValue(const TOptionDef& def, const QByteArrayList& args, qsizetype& at,
                  const std::optional<QByteArray>& inlineValue, const QString& shownName,
                  TCommandLineOptions& options) {
    // Checking Given before setting it makes any repeat a fault, whether written as "--grid a
    // --grid=b" or under the other name.
    if (options.*def.Given)
        return QStringLiteral("%1 given twice").arg(shownName);
    options.*def.Given = true;
    QByteArray& target = options.*def.Value;
    if (inlineValue) {
        target = *inlineValue;
    } else {
        // For args {"--kind"}, at is 0 and the size is 1, so 0 + 1 >= 1 and the option has no
        // value.
        if (at + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(shownName);
        // Moving at on also moves the caller's loop index, so its ++i skips the value. The value
        // is taken as it is, even when it starts with "--".
        target = args[++at];
    }
    // These checks run after target is stored, so on a fault options already holds the Has flag
    // and the bytes.
    if (def.Takes == TTakes::FileName && target.isEmpty())
        return QStringLiteral("%1 needs a file name").arg(shownName);
    if (def.Takes == TTakes::FileName && target.contains('\0'))
        return QStringLiteral("the file name of %1 holds a zero byte").arg(shownName);
    return {};
}
} // namespace

QString ParseCommandLineOptions(const QByteArrayList& args, TCommandLineOptions& options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        QByteArray name = args[i];
        std::optional<QByteArray> inlineValue;
        // Only "--" arguments are split, at the first "=": "--grid=a=b" gives "--grid" and "a=b",
        // and "--grid=" gives an empty value. "-o=x" is looked up whole and so is unknown.
        if (name.startsWith("--") && name.contains('=')) {
            inlineValue = name.mid(name.indexOf('=') + 1);
            name = name.left(name.indexOf('='));
        }
        const TOptionDef* def = OptionDef(name);
        const QString shownName = ShortText(ShownBytes(name));
        // Any "--NAME=VALUE" but of an option with a value is refused for its value, even one
        // whose name is unknown.
        if ((!def || def->Takes == TTakes::Nothing) && inlineValue)
            return QStringLiteral("%1 takes no value").arg(shownName);
        if (!def)
            return QStringLiteral("unknown argument %1").arg(QuotedText(ShownBytes(args[i])));
        // Flags are set without a Given check, so repeating one is no fault.
        if (def->Takes == TTakes::Nothing) {
            options.*def->Given = true;
            continue;
        }
        if (QString fault = TakeValue(*def, args, i, inlineValue, shownName, options); !fault.isEmpty())
            return fault;
    }
    // Also reached when args is empty.
    return {};
}
