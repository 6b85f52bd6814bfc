/*
 * Times one update of a plate with fifty placed bosses against the same solid made by direct
 * kernel calls, and reports the quotient of the two. Both solids must also have the volume worked
 * out by formula, so a fast but wrong update counts as a failure.
 */
#include "Figures.h"
#include "geometry/QORTopoOperators.h"
#include "support/SampleTemplates.h"
#include "templates/QORTemplatePlacement.h"

namespace {

constexpr int kBosses = 50;

// Ten bosses to a row: boss 49 is in row 4 and stands at (177, 140, 10). With a radius of 6 and
// centres at least 18 apart no two touch, so their volumes simply add up.
QORMathPoint CentreOf(int boss) {
    const int row = boss / 10;
    return {15.0 + 18 * (boss % 10), 20.0 + 30.0 * row, 10};
}

QORBody_var BossesByKernel() {
    using Operators = QORTopoOperators;
    QORBody_var solid = Operators::Extrude(*Operators::Rectangle({{100, 100, 0}}, 200, 200), 10, 1);
    for (int boss = 0; boss < kBosses; ++boss) {
        solid = Operators::Unite(*solid, *Operators::Extrude(*Operators::Circle({CentreOf(boss)}, 6), 8, 2 + 2 * boss));
        // The hole starts at the boss's top, z = 18, and runs down 18 to z = 0, so it goes through
        // the plate as well.
        solid = Operators::Subtract(
            *solid,
            *Operators::Extrude(*Operators::Circle({CentreOf(boss) + QORMathVector{0, 0, 8}}, 2), -18, 3 + 2 * boss));
    }
    return solid;
}

/// A full update of placed bosses, against the same booleans called directly.
void UpdateBosses(benchmark::State& state) {
    const auto reference = BossFeature();
    const Plate plate;
    const auto top = plate.TopPlane();
    for (int boss = 0; boss < kBosses; ++boss) {
        QORTemplatePlacement{reference, plate.Part()}
            .SetInput("Support", top)
            .SetInput("Centre", plate.PointAt(CentreOf(boss).x, CentreOf(boss).y))
            .Finish();
    }
    double ratio = 0;
    QORBody_var direct;
    for ([[maybe_unused]] auto iteration : state) {
        const double kernel = SecondsFor([&] { direct = BossesByKernel(); });
        ratio = SecondsFor([&] { plate.Part()->Update(); }) / kernel;
    }
    const double expected = Plate::kVolume + kBosses * Boss::Volume(8);
    Report(state, "boss_kernel_ratio", ratio,
           std::abs(plate.Volume() - expected) < 1e-4 && std::abs(direct->GetMeasure() - expected) < 1e-4);
}
BENCHMARK(UpdateBosses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
