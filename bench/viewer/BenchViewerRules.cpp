// The viewer's text rules over spread documents of 1, 10 and 50 MB, each against a baseline that
// only scans the same document's bytes for the same patterns with std::string_view::find: the bytes
// the rule reads (the document as the viewer holds it, UTF-16), and for comparison the document's
// bytes as a UTF-8 file holds them, half as many for a spread.

#include "decks/DeckRegistry.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/LargeDocuments.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/TextRules.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The folder of the set that the generator of the deck in `deck` writes, with a trailing slash.
std::string GeneratedFolder(QStringView deck) {
    return (DeckIn(deck).GeneratorSet().Folder + u'/').toStdString();
}

// One spread of each deck, as the generators write them: card lines with card backs, a table,
// the names, break pairs and blank lines.
std::string SpreadUnit(int seed) {
    std::string unit = "<br>Tarotkaarten + Namen / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n";
    static const std::string folders[] = {GeneratedFolder(u"tar"), GeneratedFolder(u"len"),
                                          GeneratedFolder(u"spk")};
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            const int card = (seed + row * 12 + column) % 37;
            char number[3] = {char('0' + card / 10), char('0' + card % 10), 0};
            unit += "&nbsp<img src=\"" + folders[(row + seed) % 3] + number + ".jpg\">";
        }
        unit += "<br>\r\n";
    }
    unit += "<br>\r\n 1) De Magiër - 2) De Hogepriesteres - 3) De Keizerin<br>\r\n\r\n";
    unit += "<table style=\"text-align: center;\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\">\r\n";
    for (int row = 0; row < 3; ++row) {
        unit += "<tr>";
        for (int column = 0; column < 6; ++column)
            unit +=
                "<td><img src=\"" + folders[1] + "0" + std::to_string((row + column) % 10) + ".jpg\"></td>";
        unit += "</tr>\r\n";
    }
    unit += "</table><br><br>\r\n";
    return unit;
}

struct TDocument {
    QString Text;     // the document as the viewer holds it
    std::string Utf8; // the same document as a file holds it
    std::string_view Bytes() const {
        return {reinterpret_cast<const char*>(Text.constData()), size_t(Text.size()) * sizeof(QChar)};
    }
};

const TDocument& Document(int megabytes) {
    static std::map<int, TDocument> documents;
    auto it = documents.find(megabytes);
    if (it != documents.end())
        return it->second;
    std::string bytes = kHeadText.toStdString() + ColourScheme(1).BodyLine.toStdString();
    const size_t size = size_t(megabytes) * 1024 * 1024;
    for (int seed = 0; bytes.size() < size; ++seed)
        bytes += SpreadUnit(seed);
    bytes += "<br><br></body></html>";
    TDocument& document = documents[megabytes];
    document.Text = QString::fromStdString(bytes);
    document.Utf8 = std::move(bytes);
    return document;
}

// A search of the baseline: every occurrence, or only the first (as a rule asks whether a text holds it).
struct TScan {
    std::string Pattern; // ASCII
    bool Every = true;
};

// The pattern's bytes in the text's encoding.
std::string Encoded(const std::string& pattern, bool utf16) {
    if (!utf16)
        return pattern;
    const QString text = QString::fromStdString(pattern);
    return std::string(reinterpret_cast<const char*>(text.constData()), size_t(text.size()) * sizeof(QChar));
}

size_t Scan(std::string_view bytes, const std::vector<TScan>& scans, bool utf16) {
    size_t found = 0;
    for (const TScan& scan : scans) {
        const std::string pattern = Encoded(scan.Pattern, utf16);
        for (size_t at = bytes.find(pattern); at != std::string_view::npos;
             at = bytes.find(pattern, at + pattern.size())) {
            ++found;
            if (!scan.Every)
                break;
        }
    }
    return found;
}

struct TRule {
    const char* Name;
    std::function<QString(const QString&)> Run;
    std::vector<TScan> Scans;
};

std::vector<TRule> Rules() {
    std::vector<TScan> backs;
    for (const TDeck& deck : Decks())
        for (const TPictureSet& set : deck.Sets)
            for (const QString& back : {BackPictureFile(), TransparentBackFile()})
                backs.push_back(
                    {(QStringLiteral("<img src=\"") + set.Folder + u'/' + back + QStringLiteral("\">"))
                         .toStdString()});
    const TPictureSetSwitch& tarot2 = PictureSetSwitches()[7];
    std::vector<TScan> sources;
    for (const QString& source : tarot2.Sources)
        sources.push_back({source.toStdString()});
    const std::vector<TScan> closing = {{"</body>"}, {"</html>"}, {"<br><br>"}, {"\r\n\r\n"}};
    std::vector<TScan> normalise = {
        {"<body", false}, {"<body style=\"color:", false}, {"background-color:", false}};
    normalise.insert(normalise.end(), closing.begin(), closing.end());
    return {
        {"ZeroCard", [](const QString& t) { return ZeroCardText(t, true); }, {{"00.jpg"}}},
        {"TableBorders", [](const QString& t) { return TableBordersText(t, false); }, {{"border=\"0\""}}},
        {"BodyLine",
         [](const QString& t) { return BodyLineText(t, kHeadText, ColourScheme(5).BodyLine).Text; },
         {{"!DOCTYPE", false}, {"rgb(", false}, {"<body", false}}},
        {"NormaliseDocumentEnd",
         [](const QString& t) { return BodyLineFrom(t, ColourScheme(1).BodyLine) + ClosedDocumentText(t); },
         normalise},
        {"BacksToSpaces", [](const QString& t) { return BacksToSpacesText(t); }, backs},
        {"SwitchPictureSet", [&tarot2](const QString& t) { return SwitchedPictureSetText(t, tarot2); },
         sources},
        {"AppendClipboardText",
         [](const QString& t) { return AppendedText(t, QStringLiteral("<p>added</p>\r\n\r\n")); }, closing},
    };
}

void RegisterAll() {
    static const std::vector<TRule> rules = Rules();
    for (const int megabytes : {1, 10, 50}) {
        for (const TRule& rule : rules) {
            const std::string suffix = std::string(rule.Name) + "/" + std::to_string(megabytes) + "MB";
            benchmark::RegisterBenchmark(("Rule/" + suffix).c_str(), [&rule,
                                                                      megabytes](benchmark::State& state) {
                const QString& text = Document(megabytes).Text;
                // One untimed run first: it maps the heap the rule's result needs, as a viewer that
                // has shown one page already has it. Else one run of a 50 MB rule, all the runs the
                // benchmark's time allows, is mostly the system's first touch of fresh pages.
                benchmark::DoNotOptimize(rule.Run(text).constData());
                for (auto _ : state) {
                    QString result = rule.Run(text);
                    benchmark::DoNotOptimize(result.constData());
                }
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Baseline/" + suffix).c_str(), [&rule, megabytes](
                                                                             benchmark::State& state) {
                const std::string_view bytes = Document(megabytes).Bytes();
                for (auto _ : state)
                    benchmark::DoNotOptimize(Scan(bytes, rule.Scans, true));
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Utf8/" + suffix).c_str(), [&rule,
                                                                      megabytes](benchmark::State& state) {
                const std::string& bytes = Document(megabytes).Utf8;
                for (auto _ : state)
                    benchmark::DoNotOptimize(Scan(bytes, rule.Scans, false));
            })->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // As the viewer runs; without it the figures measure the system's page mapping more than the rules.
    if (!qEnvironmentVariableIsSet("VIEWER_BENCH_DEFAULT_ALLOCATOR"))
        PrepareForLargeDocuments();
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
