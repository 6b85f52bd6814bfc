#include "Figures.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfInstantiate.h"

namespace {

/// A part with an unordered set, in which chains are placed through the interfaces alone.
struct Site {
    static constexpr QORMathPoint kStart{0, 0, 0}, kEnd{0, 2048, 0};
    static constexpr double kRatio = 0.75;

    /// Answers the last of the new features.
    QORISpecObject_var Place(const QORIUdfInstantiate_var& instantiate) const {
        QORPathElement destinationPath;
        QORBaseUnknown_var destination;
        QOROptionalObjects parameters, elements;
        QOROptionalTexts roles;
        instantiate->SetDestinationPath(QORPathOf(part.Part()), destinationPath, destination);
        instantiate->SetDestinationPathOfInsertion(QORPathOf(set), kInsertInside);
        instantiate->SetNewInput(1, QORPathOf(start));
        instantiate->SetNewInput(2, QORPathOf(end));
        instantiate->GetParameters(parameters, roles);
        QORICkeParm_var((*parameters)[1])->Valuate(kRatio);
        instantiate->Instantiate(destination);
        QORIUdfUIInstantiate_var(instantiate)->GetInstantiatedElements(elements);
        instantiate->EndInstantiate();
        return elements->Last();
    }

    void PlaceMany(const QORIUdfFeature_var& reference, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) placed.Append(Place(reference));
    }

    bool AllAreRight() const {
        return std::ranges::all_of(placed, [](const auto& last) {
            return (PositionOf(last) - Chain::LastPoint(kStart, kEnd, kRatio)).Norm() < 1e-9;
        });
    }

    QORPartModeller part;
    QORISpecObject_var set = part.AddSet(QORSetType::Unordered);
    QORISpecObject_var start = part.AddPoint(kStart), end = part.AddPoint(kEnd);
    QORListValQORISpecObject_var placed;
};

void MeasurePlacement(benchmark::State& state, const std::string& figure, const QORIUdfFeature_var& reference) {
    const std::int64_t count = state.range(0);
    Site site;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) seconds = SecondsFor([&] { site.PlaceMany(reference, count); });
    Report(state, figure + "_" + std::to_string(count), seconds * 1e6 / static_cast<double>(count), site.AllAreRight());
}

void PlaceCopies(benchmark::State& state) { MeasurePlacement(state, "copy_place_us", ChainTemplate()); }
BENCHMARK(PlaceCopies)->Arg(100)->Arg(1000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
