#include "Figures.h"
#include "support/SampleModels.h"

namespace {

/// The microseconds per point for the first update of one long chain.
void UpdateChain(benchmark::State& state) {
    constexpr int kPoints = 100'000;
    const Chain chain{QORPartModeller{}, kPoints};
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) seconds = SecondsFor([&] { chain.part.Part()->Update(); });
    Report(state, "point_update_us", seconds * 1e6 / kPoints, (PositionOf(chain.Last()) - Chain::kEnd).Norm() < 1e-9);
}
BENCHMARK(UpdateChain)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
