#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

namespace bench {

/// Gives the benchmark a row in the table. A figure is good up to and including its limit; one without is a detail.
void report(benchmark::State& state, const std::string& figure, double value, std::optional<double> limit = {});

/// Prints the reported figures as a Markdown table.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    using Row = std::array<std::string, 5>;

    void printFigures(const Run& run);
    void print(const Row& row, char padding = ' ');

    int limits_ = 0;
    int missed_ = 0;
};

} // namespace bench
