// The core's readers and writers beside the standard library's conversions on the same texts
// and values, and each pure calculation from input texts to answer text, in one run.

#include "bench/TableReport.h"
#include "calculators/AttackRating.h"
#include "calculators/ExperienceAdded.h"
#include "calculators/ExperienceLoss.h"
#include "calculators/ManaRegeneration.h"
#include "calculators/MeleeDamage.h"
#include "calculators/MonsterBaseExperience.h"
#include "calculators/ThrowingDamage.h"
#include "core/Conversions.h"
#include "cube/CubeFormulas.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow::bench {

namespace {

// Numbers as players type them: small game figures, grouped thousands, a blank or two.
const std::vector<std::string> kRealisticFloating{
    "25",   "100",     "1,250",  "3,520,000", "0.5",   "12.75", " 42 ",  "-3",
    "99.9", "1,000.5", "150000", "7",         "0.125", "640",   "2,048", "33.3"};
// Long digit strings, extreme exponents and texts that lie exactly halfway between two values.
const std::vector<std::string> kAdversarialFloating{
    "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899",
    "9007199254740993",
    "1.00000005960464477539062500",
    "2.2250738585072014e-308",
    "4.9406564584124654e-324",
    "1.7976931348623157e308",
    "123456789012345678901234567890123456789012345678901234567890e-40",
    "0.000000000000000000000000000000000000000000000000001",
    "5e-1",
    "1.5e10",
    "8.98846567431158e307",
    "16777217",
    "0.30000000000000004",
    "123,456,789,012,345,678,901",
    "2.5",
    "7.2057594037927933e16"};
// The same traps within a Single's range, so that no text is refused by one reader only.
const std::vector<std::string> kAdversarialSingle{
    "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899",
    "16777217",
    "1.00000005960464477539062500",
    "1.1754943508222875e-38",
    "1.401298464324817e-45",
    "3.4028234663852886e38",
    "123456789012345678901234567890123456789012345678901234567890e-40",
    "0.000000000000000000000000000000000000001",
    "5e-1",
    "1.5e10",
    "0.100000001490116119384765625",
    "8388609.5",
    "0.30000000000000004",
    "123,456,789,012,345,678,901",
    "2.5",
    "3.4028235677973366e38"};
const std::vector<std::string> kRealisticInteger{"25", "100", "1,250", "8",      " 42 ", "-3",
                                                 "99", "640", "2,048", "32,000", "7",    "12"};
// Both ends of the 16-bit range, with and without grouping, and long runs of leading zeros, which
// add digits to scan but nothing to the value: the last text is just 1.
const std::vector<std::string> kAdversarialInteger{
    "32767",  "-32768",  "000000000000000000000000000000012345",
    "32,767", "-32,768", "10,000",
    "-1",     "30,000",  "00000000000000000000000000000000000000000000000000000000000000000001"};

// What std::from_chars is given: the same texts without blanks and grouping.
std::vector<std::string> Plain(const std::vector<std::string>& texts) {
    std::vector<std::string> plain;
    // Taken by value, so the erasures leave the shared lists as they are. from_chars skips no
    // blanks and stops at a comma: " 42 " would fail and "1,250" would give 1.
    for (std::string text : texts) {
        std::erase(text, ',');
        std::erase(text, ' ');
        plain.push_back(text);
    }
    return plain;
}

// Times reader over the whole list in each iteration and counts every text as one item. Collector
// turns that rate into ns per text, so lists of different lengths, such as 16 floating texts and
// 12 integers, compare directly.
template <typename Reader>
void RunReader(benchmark::State& state, const std::vector<std::string>& texts, Reader reader) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(reader(std::string_view(text)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

template <typename Number>
void RunFromChars(benchmark::State& state, const std::vector<std::string>& texts) {
    // Stripped before the timed loop starts, so the baseline pays nothing for blanks and grouping,
    // while the core's readers meet them in the raw texts inside the timing.
    const std::vector<std::string> plain = Plain(texts);
    RunReader(state, plain, [](std::string_view text) {
        // from_chars leaves value alone when it fails, so a refused text yields zero, as it does
        // in ReadOrZero.
        Number value{};
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}

// Input for the writers, read with from_chars and not with the core's readers, so both writers of
// a pair get identical numbers whatever those readers do.
template <typename Number> std::vector<Number> ValuesOf(const std::vector<std::string>& texts) {
    std::vector<Number> values;
    for (const std::string& text : Plain(texts)) {
        Number value{};
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
    }
    return values;
}

// Like RunReader, with one written value as the item. The string is built and destroyed inside the
// loop, so any allocation it makes counts for both writers.
template <typename Number, typename Writer>
void RunWriter(benchmark::State& state, const std::vector<Number>& values, Writer writer) {
    for (auto _ : state) {
        for (const Number value : values) {
            std::string text = writer(value);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The standard writer gives the same result type: a string of the shortest form at the
// writer's precision.
template <int kPrecision> std::string ToChars(double value) {
    // At 15 digits the longest result is a sign, the digits, a point and an exponent such as
    // e-308: 22 characters. to_chars adds no terminating null, so the length comes from
    // written.ptr.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::general, kPrecision);
    return std::string(buffer, written.ptr);
}

std::string IntegerToChars(Integer value) {
    // A 16-bit value needs six characters at most, as in -32768.
    char buffer[8];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// What players type, and beside it the long and exact cases.
struct Mix {
    const char* name;
    const std::vector<std::string>* floating;
    const std::vector<std::string>* single;
    const std::vector<std::string>* integer;
};
const Mix kMixes[] = {
    {"realistic", &kRealisticFloating, &kRealisticFloating, &kRealisticInteger},
    {"adversarial", &kAdversarialFloating, &kAdversarialSingle, &kAdversarialInteger}};

// Texts some readers refuse: the readers raise, and a refused text costs what it costs.
template <typename Number>
Number ReadOrZero(Number (*reader)(std::string_view), std::string_view t) {
    // The throw and the catch fall inside the timed loop. Only CalculationError becomes zero; any
    // other exception passes through.
    try {
        return reader(t);
    } catch (const CalculationError&) {
        return Number{};
    }
}

// Each pair is (measured, baseline), printed with the ratio between them. The writers' goal is
// set on that ratio; the readers have none: they are exact and read one text per click, at a
// cost no player can feel.
struct Pair {
    // measured and baseline are registered names and the keys into Collector's nsPerItem; the
    // labels are only printed. One pair has the keys TextToDouble/realistic and
    // from_chars<double>/realistic, and the labels "TextToDouble realistic" and
    // "from_chars<double>".
    std::string measured;
    std::string baseline;
    std::string label;
    std::string baselineLabel;
    double goal;
};
constexpr double kWriterGoal = 1.5;
constexpr double kNoGoal = 0;
// Filled by RegisterConversions and read by main in the same order: six realistic pairs, then six
// adversarial ones.
std::vector<Pair> pairs;

// Registers both sides of six conversions for each mix, 24 benchmarks in all, and notes each pair
// for main. Nothing is timed yet: the lambdas run from RunSpecifiedBenchmarks, after this function
// has returned, which decides how they may capture.
void RegisterConversions() {
    for (const Mix& mix : kMixes) {
        // Keeps the two mixes apart; equal names would overwrite each other in nsPerItem.
        const std::string suffix = std::string("/") + mix.name;
        const auto add = [&](const std::string& name, const std::string& baseline, auto mine,
                             auto standard, double goal) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), mine);
            benchmark::RegisterBenchmark((baseline + suffix).c_str(), standard);
            pairs.push_back(
                {name + suffix, baseline + suffix, name + " " + mix.name, baseline, goal});
        };
        // These refer to vectors at namespace scope, not to locals, so the reader lambdas can
        // capture them by reference and still find them when the benchmarks run.
        const auto& floating = *mix.floating;
        const auto& single = *mix.single;
        const auto& integer = *mix.integer;
        add(
            "TextToDouble", "from_chars<double>",
            [&floating](benchmark::State& s) {
                RunReader(s, floating,
                          [](std::string_view t) { return ReadOrZero(&TextToDouble, t); });
            },
            [&floating](benchmark::State& s) { RunFromChars<double>(s, floating); }, kNoGoal);
        add(
            "TextToSingle", "from_chars<float>",
            [&single](benchmark::State& s) {
                RunReader(s, single,
                          [](std::string_view t) { return ReadOrZero(&TextToSingle, t); });
            },
            [&single](benchmark::State& s) { RunFromChars<float>(s, single); }, kNoGoal);
        add(
            "TextToInteger", "from_chars<int16_t>",
            [&integer](benchmark::State& s) {
                RunReader(s, integer,
                          [](std::string_view t) { return ReadOrZero(&TextToInteger, t); });
            },
            [&integer](benchmark::State& s) { RunFromChars<Integer>(s, integer); }, kNoGoal);
        // The texts are converted once, at registration, and each lambda owns its vector; a
        // reference to a local one would dangle by the time the benchmark runs.
        add(
            "DoubleToText", "to_chars(double, 15)",
            [values = ValuesOf<double>(floating)](benchmark::State& s) {
                RunWriter(s, values, &DoubleToText);
            },
            [values = ValuesOf<double>(floating)](benchmark::State& s) {
                RunWriter(s, values, &ToChars<15>);
            },
            kWriterGoal);
        add(
            "SingleToText", "to_chars(float, 7)",
            [values = ValuesOf<float>(single)](benchmark::State& s) {
                RunWriter(s, values, &SingleToText);
            },
            [values = ValuesOf<float>(single)](benchmark::State& s) {
                RunWriter(s, values, [](float v) { return ToChars<7>(v); });
            },
            kWriterGoal);
        add(
            "IntegerToText", "to_chars(int16_t)",
            [values = ValuesOf<Integer>(integer)](benchmark::State& s) {
                RunWriter(s, values, &IntegerToText);
            },
            [values = ValuesOf<Integer>(integer)](benchmark::State& s) {
                RunWriter(s, values, &IntegerToChars);
            },
            kWriterGoal);
    }
}

template <typename Calculation>
void RunCalculation(benchmark::State& state, Calculation calculation) {
    for (auto _ : state) {
        auto answer = calculation();
        benchmark::DoNotOptimize(answer);
    }
    // One call is one item. Without this there would be no items_per_second counter, Collector
    // would skip the run and main would print no row for it.
    state.SetItemsProcessed(state.iterations());
}

std::vector<std::string> calculations;

void RegisterCalculations() {
    const auto add = [](const char* name, auto calculation) {
        calculations.emplace_back(name);
        // Copied into the lambda because the parameter is gone once add returns, before any
        // benchmark runs.
        benchmark::RegisterBenchmark(
            name, [calculation](benchmark::State& s) { RunCalculation(s, calculation); });
    };
    add("MonsterBaseExperienceAnswer", [] { return MonsterBaseExperienceAnswer("1,250", "4"); });
    add("ExperienceAddedAnswer", [] { return ExperienceAddedAnswer("5"); });
    add("ExperienceLossAnswer",
        [] { return ExperienceLossAnswer("1,500,000", "1,900,000", Difficulty::Hell); });
    add("MeleeDamageAnswer", [] { return MeleeDamageAnswer("150", "12", "35.5"); });
    add("ThrowingDamageAnswer", [] { return ThrowingDamageAnswer("95", "8", "24"); });
    add("AttackRatingAnswer", [] { return AttackRatingAnswer("125", "30"); });
    add("ManaRegenerationAnswer", [] { return ManaRegenerationAnswer("400", "25"); });
    // The selection is built anew in each timed call, so the figure covers three Select calls as
    // well as the lookup.
    add("LookupCubeResult", [] {
        CubeSelection selection;
        selection.Select(Ingredient::ThreeHealthPotions);
        selection.Select(Ingredient::ThreeManaPotions);
        selection.Select(Ingredient::Gem);
        return LookupCubeResult(selection);
    });
}

// Keeps the median of repeated runs (or the single run) in ns per item.
class Collector : public benchmark::ConsoleReporter {
public:
    // With repetitions, the single runs arrive first, each overwriting the last under the same
    // name, and the median then replaces them. run_name carries no _median suffix, so the key
    // equals the registered name.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const auto items = run.counters.find("items_per_second");
                // Also keeps zero out of the division. 20,000,000 items per second give 1e9 /
                // 20,000,000 = 50 ns per item.
                if (items != run.counters.end() && items->second.value > 0) {
                    nsPerItem[run.run_name.str()] = 1e9 / items->second.value;
                }
            }
        }
    }
    void Finalize() override {}
    // True lets the benchmarks go ahead; on false the library would run none.
    bool ReportContext(const Context&) override { return true; }

    std::map<std::string, double> nsPerItem;
};

} // namespace

} // namespace grimhollow::bench

int main(int argc, char** argv) {
    using namespace grimhollow::bench;
    benchmark::Initialize(&argc, argv);
    RegisterConversions();
    RegisterCalculations();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // A filter on the command line may leave some out.
    const auto measured = [&collector](const std::string& name) {
        return collector.nsPerItem.contains(name);
    };
    for (const Pair& pair : pairs) {
        // The row compares the two sides, so one alone is not printed: a filter of TextToDouble
        // leaves out from_chars<double>, and with it the pair.
        if (measured(pair.measured) && measured(pair.baseline)) {
            PrintRow({pair.label, collector.nsPerItem[pair.measured], "ns", pair.baselineLabel,
                      collector.nsPerItem[pair.baseline], pair.goal});
        }
    }
    for (const std::string& name : calculations) {
        if (measured(name)) {
            PrintRow({name + " (per call)", collector.nsPerItem[name], "ns", ""});
        }
    }
    benchmark::Shutdown();
}
