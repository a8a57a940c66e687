// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "engine/normal_curve.h"
#include "form/calculate_command.h"
#include "tests/support/simulated_form.h"

namespace morvane {
namespace {

using testing::SimulatedForm;

// Times the calculate command from three different starting fields, and two normal curve functions
// on their own with a moving argument. The calculate runs share this loop, which puts the typed
// texts back on each pass, so that no pass starts from what the one before left in the form. That
// copy is part of the measured time.
void RunCalculate(benchmark::State &state, std::array<std::string, kFieldCount> typed) {
    SimulatedForm form;
    for (auto _ : state) {
        form.texts = typed;
        CalculateCommand(form);
        benchmark::DoNotOptimize(form.texts);
    }
}

void BM_CalculateRawPath(benchmark::State &state) { RunCalculate(state, {"130", "100", "15"}); }
void BM_CalculateStandardPath(benchmark::State &state) { RunCalculate(state, {"", "", "", "", "", "145"}); }
void BM_CalculatePercentilePath(benchmark::State &state) {
    RunCalculate(state, {"", "", "", "", "", "", "", "", "", "16"});
}

void BM_ProportionBelow(benchmark::State &state) {
    double z = -3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProportionBelow(z));
        z = z > 3 ? -3 : z + 0.001;
    }
}

void BM_ZFromProportion(benchmark::State &state) {
    double p = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZFromProportion(p));
        // p goes back to 0.01 once it has passed 0.98, so it stays clear of 0 and 1, where the
        // inverse is infinite.
        p = p > 0.98 ? 0.01 : p + 0.0001;
    }
}

BENCHMARK(BM_CalculateRawPath);
BENCHMARK(BM_CalculateStandardPath);
BENCHMARK(BM_CalculatePercentilePath);
BENCHMARK(BM_ProportionBelow);
BENCHMARK(BM_ZFromProportion);

}  // namespace
}  // namespace morvane
