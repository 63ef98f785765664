#pragma once

// For the benchmarks written with Google Benchmark: prints its table as
// usual and keeps each benchmark's time (the median of its repetitions, or
// its single run's) for the figures against their targets.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

class MedianRecorder : public benchmark::ConsoleReporter {
public:
    MedianRecorder() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (single || median)
                microseconds_[nameOf(run)] = run.GetAdjustedRealTime() * microsecondsPer(run.time_unit);
        }
    }

    // In microseconds, whatever unit the benchmark prints in; nullptr when it did not run.
    const double* microseconds(const std::string& name) const
    {
        const auto found = microseconds_.find(name);
        return found == microseconds_.end() ? nullptr : &found->second;
    }

private:
    // "CreateBind" or "ShortLines/1024", without the run options.
    static std::string nameOf(const Run& run)
    {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    static double microsecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1.0;
        case benchmark::kMillisecond:
            return 1e3;
        case benchmark::kSecond:
            return 1e6;
        }
        return 1.0;
    }

    std::map<std::string, double> microseconds_;
};

// Runs the benchmarks the command line selects through `recorder`.
inline void runBenchmarks(int argc, char** argv, MedianRecorder& recorder)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
}

} // namespace bench
