#pragma once

// Shared by the benchmark programs: an allocation count over the C++ heap and
// the Lua state, and a reporter that states ratios of figures measured in the
// same run. Include it in one source file per program: it replaces operator new.

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace bench_support {

inline long long heapAllocations = 0;
inline long long luaAllocations = 0;

inline long long Allocations() { return heapAllocations + luaAllocations; }

// Counts the blocks Lua takes or grows from here on.
inline void CountLuaAllocations(lua_State* L) {
    static lua_Alloc inner = nullptr;
    static void* innerData = nullptr;
    inner = lua_getallocf(L, &innerData);
    lua_setallocf(
        L,
        [](void*, void* block, size_t oldSize, size_t newSize) -> void* {
            if (newSize > 0 && (block == nullptr || newSize > oldSize)) ++luaAllocations;
            return inner(innerData, block, oldSize, newSize);
        },
        nullptr);
}

// Allocations per item over the benchmark's timed loop, as a counter.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(Allocations()) {}
    void Report(double itemsPerIteration) {
        state_.counters["allocs_per_item"] = static_cast<double>(Allocations() - start_) /
                                             (static_cast<double>(state_.iterations()) * itemsPerIteration);
    }

private:
    benchmark::State& state_;
    long long start_;
};

// The console output, then one line per ratio of two benchmarks' real time per
// iteration: of their medians when the run has repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string what;
        std::string numerator;
        std::string denominator;
        double target;  // 0: none
    };
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Ratio& ratio : ratios_) {
            const auto a = Find(ratio.numerator);
            const auto b = Find(ratio.denominator);
            if (a == seconds_.end() || b == seconds_.end()) continue;
            const double value = a->second / b->second;
            std::printf("ratio %-60s %6.2f", ratio.what.c_str(), value);
            if (ratio.target > 0) std::printf("  (target at most %.2f: %s)", ratio.target, value <= ratio.target ? "met" : "missed");
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double>::const_iterator Find(const std::string& name) const {
        const auto median = seconds_.find(name + "_median");
        return median != seconds_.end() ? median : seconds_.find(name);
    }

    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
};

inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support

// Counted, then served as the default operator new would. None of these is
// inlined, so the compiler pairs each delete with operator new, not with malloc.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++bench_support::heapAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
