/*
 * Prints benchmark figures as a table with their limits. A benchmark stores its figures as
 * counters through report(), and the reporter later pairs each with its limit counter, judges it
 * and keeps the tally for the closing line.
 */
#include "bench/support/FigureTable.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace bench {
namespace {

/// A limit travels as a counter of its own, so that the library's JSON output has it too.
constexpr char LIMIT_OF[] = "limit of ";
constexpr std::array COLUMN_WIDTHS{29, 42, 8, 5, 6};

// Three significant digits below 1000, whole numbers from there on: 1.2345 becomes 1.23 and
// 12345.6 becomes 12346.
std::string rounded(double value) {
    std::ostringstream text;
    text << std::setprecision(value < 1000 ? 3 : 0) << (value < 1000 ? std::defaultfloat : std::fixed) << value;
    return text.str();
}

} // namespace

void report(benchmark::State& state, const std::string& figure, double value, std::optional<double> limit) {
    state.counters[figure] = value;
    if (limit)
        state.counters[LIMIT_OF + figure] = *limit;
}

bool FigureTable::ReportContext(const Context&) {
    print({"benchmark", "figure", "measured", "limit", ""});
    // Empty cells padded with dashes make the rule under the headings.
    print({}, '-');
    return true;
}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Leaves out aggregates such as means over repetitions, which would count their limits
        // again.
        if (run.run_type == Run::RT_Iteration)
            printFigures(run);
    }
}

void FigureTable::Finalize() {
    GetOutputStream() << '\n' << limits_ - missed_ << " of " << limits_ << " limits met.\n";
}

void FigureTable::printFigures(const Run& run) {
    const benchmark::BenchmarkName& parts = run.run_name;
    std::string name = parts.function_name + (parts.args.empty() ? "" : "/" + parts.args);
    for (const auto& [figure, value] : run.counters) {
        if (figure.starts_with(LIMIT_OF))
            continue;
        // The exchange empties the name, so only a benchmark's first row shows it.
        Row row{std::exchange(name, ""), figure, rounded(value)};
        if (const auto limit = run.counters.find(LIMIT_OF + figure); limit != run.counters.end()) {
            // A value equal to its limit meets it, which is what lets a limit of 0 be met.
            const bool met = value <= limit->second;
            row[3] = rounded(limit->second);
            row[4] = met ? "ok" : "MISSED";
            ++limits_;
            missed_ += !met;
        }
        print(row);
    }
}

void FigureTable::print(const Row& row, char padding) {
    std::ostream& out = GetOutputStream() << std::left << std::setfill(padding);
    for (std::size_t column = 0; column < row.size(); ++column)
        out << "| " << std::setw(COLUMN_WIDTHS[column]) << row[column] << ' ';
    out << '|' << std::endl;
}

} // namespace bench
