/*
 * Runs the selected benchmarks and prints, after the normal console report, how each registered
 * pair compares. While results arrive, the reporter stores their times by run name; once all are
 * in, it walks the ratio list and divides the measured time by the anchor's. Both must have run in
 * this process, so a filter that drops either one also drops the ratio.
 */
#include "BenchRatios.h"

#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <map>
#include <string>

namespace {

// The console report, then each registered ratio from the medians of this run (the single run's
// time without repetitions), so a reader sees how far each benchmark is from its anchor.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // The adjusted time is in the run's own unit, so it is brought to nanoseconds before
            // runs are compared: 2 ms becomes 2 / 1000 * 1e9 = 2000000.
            const double nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            // Both kinds are stored under the run name without the aggregate suffix, so one name
            // finds either. With repetitions, a later single run overwrites the earlier one.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") m_medians[run.run_name.str()] = nanoseconds;
            else if (run.run_type == Run::RT_Iteration) m_singles[run.run_name.str()] = nanoseconds;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool heading = false;
        for (const bench::Ratio& ratio : bench::Ratios()) {
            const double* measured = Time(ratio.measured);
            const double* anchor = Time(ratio.anchor);
            // Skips pairs with a missing time, and an anchor of zero that would make the division
            // meaningless.
            if (!measured || !anchor || *anchor <= 0.0) continue;
            if (!heading) {
                GetOutputStream() << "\nRatios (real time, median when repeated):\n";
                heading = true;
            }
            const double value = *measured / *anchor;
            std::string line = fmt::format("  {:<34} / {:<34} = {:6.2f}x", ratio.measured, ratio.anchor, value);
            // For example 300 ns against 200 ns gives 1.50x, which misses a target of 1.25 and
            // meets one of 1.50.
            if (ratio.target > 0.0) line += fmt::format("  target <= {:.2f}x: {}", ratio.target, value <= ratio.target ? "met" : "NOT MET");
            GetOutputStream() << line << "\n";
        }
    }

private:
    // Prefers the median over a single run and returns null when the name has neither. The pointer
    // refers into the map.
    const double* Time(const std::string& name) const
    {
        if (const auto found = m_medians.find(name); found != m_medians.end()) return &found->second;
        if (const auto found = m_singles.find(name); found != m_singles.end()) return &found->second;
        return nullptr;
    }

    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_singles;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of the arguments, so whatever is left over is unknown and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The game's info lines would bury the report; warnings and errors still show.
    engine::Log::SetLevel(engine::Log::Level::Warning);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
