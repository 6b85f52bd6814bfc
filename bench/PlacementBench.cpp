/*
 * Measures how placed chains scale: the time to place them, the memory they take, the time to edit
 * one among many and the time to save and open them. A Site is a fresh part with one destination
 * and the two points that its chains take as inputs, and it remembers the last feature of each
 * chain, by which results are checked. The benchmarks build such sites, keep the preparation out
 * of the figure and hand figure and check to Report together. The placement benchmarks are
 * registered from a table before main runs, with limits on their growth.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <stdexcept>

#include "Figures.h"
#include "document/QORDocumentServices.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfInstantiate.h"

namespace {

enum class Destination { UnorderedSet, OrderedSet, Body };

/// A part in which chains are placed "Inside" one destination, through the interfaces alone.
struct Site {
    static constexpr QORMathPoint kStart{0, 0, 0}, kEnd{0, 2048, 0};
    static constexpr double kRatio = 0.75;

    /// Answers the last of the new features.
    QORISpecObject_var Place(const QORIUdfInstantiate_var& instantiate) const {
        QORPathElement destinationPath;
        QORBaseUnknown_var destination;
        QOROptionalObjects parameters;
        QOROptionalObjects elements;
        QOROptionalTexts roles;
        // This call fills `destination`, which Instantiate takes below. Inputs and the parameter
        // are set before Instantiate, and the new features are asked for before EndInstantiate
        // closes the placement.
        Require(instantiate->SetDestinationPath(QORPathOf(part.Part()), destinationPath, destination), "destination");
        Require(instantiate->SetDestinationPathOfInsertion(QORPathOf(inside), kInsertInside), "place");
        Require(instantiate->SetNewInput(1, QORPathOf(start)), "first input");
        Require(instantiate->SetNewInput(2, QORPathOf(end)), "second input");
        Require(instantiate->GetParameters(parameters, roles), "parameters");
        // The list is an optional that is dereferenced next, so it is tested apart from the result
        // code.
        if (!parameters) throw std::runtime_error{"the chain template lists no parameter"};
        QORICkeParm_var((*parameters)[1])->Valuate(kRatio);
        Require(instantiate->Instantiate(destination), "placement");
        Require(QORIUdfUIInstantiate_var(instantiate)->GetInstantiatedElements(elements), "placed features");
        Require(instantiate->EndInstantiate(), "end of the placement");
        if (!elements) throw std::runtime_error{"the placement lists nothing that it made"};
        return elements->Last();
    }

    // A refused step ends the benchmark with an exception such as "the chain's second input was
    // refused", so no figure comes from a half-made placement.
    static void Require(QORResult result, const char* step) {
        if (Failed(result)) throw std::runtime_error{std::string{"the chain's "} + step + " was refused"};
    }

    void PlaceMany(const QORIUdfFeature_var& reference, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) placed.Append(Place(reference));
    }

    /// Whether every chain ends where it should, and went where the figure says.
    bool AllAreRight() const {
        // The place is checked as well as the position: a chain put elsewhere could end at the
        // same point, and its time would then be reported for the wrong destination.
        return std::ranges::all_of(placed, [this](const auto& last) {
            return last->IsUnder(inside) && (PositionOf(last) - Chain::LastPoint(kStart, kEnd, kRatio)).Norm() < 1e-9;
        });
    }

    explicit Site(Destination kind = Destination::UnorderedSet) : inside{Make(part, kind)} {}

    // Static, because it runs while the Site is still being initialised and needs nothing but the
    // part.
    static QORISpecObject_var Make(const QORPartModeller& part, Destination kind) {
        switch (kind) {
            case Destination::UnorderedSet:
                return part.AddSet(QORSetType::Unordered);
            case Destination::OrderedSet:
                return part.AddSet(QORSetType::Ordered);
            case Destination::Body:
                return part.MainBody();
        }
        throw std::logic_error{"no such destination"};
    }

    // The order of these members matters: they are initialised as declared, and `inside` and the
    // two points are all made in `part`.
    QORPartModeller part;
    QORISpecObject_var inside;
    QORISpecObject_var start = part.AddPoint(kStart), end = part.AddPoint(kEnd);
    QORListValQORISpecObject_var placed;
};

void MeasurePlacement(benchmark::State& state, const std::string& figure, const QORIUdfFeature_var& reference,
                      Destination destination) {
    const std::int64_t count = state.range(0);
    Site site{destination};
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) seconds = SecondsFor([&] { site.PlaceMany(reference, count); });
    // Half a second for 10,000 chains is reported as 50 microseconds each, under a name such as
    // copy_place_us_10000.
    Report(state, figure + "_" + std::to_string(count), seconds * 1e6 / static_cast<double>(count), site.AllAreRight());
}

struct Placements {
    const char* benchmark;
    const char* figure;
    // A function rather than a template, so that the template is made when the benchmark runs and
    // not during start-up. It is called anew for each count, since Report closes all documents
    // after each run.
    QORIUdfFeature_var (*reference)();
    Destination destination;
    /// Whether it is measured among 100,000 as well.
    bool amongVeryMany;
};

QORIUdfFeature_var Copies() { return ChainTemplate(); }
QORIUdfFeature_var Features() { return ChainFeature(); }

// Placement must not slow down as the destination fills.
const bool placementsRegistered = [] {
    constexpr Placements kPlacements[] = {
        {"PlaceCopies", "copy_place_us", Copies, Destination::UnorderedSet, true},
        {"PlaceFeatures", "feature_place_us", Features, Destination::UnorderedSet, true},
        {"PlaceCopiesInBody", "body_copy_place_us", Copies, Destination::Body, false},
        {"PlaceFeaturesInBody", "body_feature_place_us", Features, Destination::Body, false},
        {"PlaceCopiesInOrderedSet", "ordered_copy_place_us", Copies, Destination::OrderedSet, false},
        {"PlaceFeaturesInOrderedSet", "ordered_feature_place_us", Features, Destination::OrderedSet, false},
    };
    for (const auto& [name, figure, reference, destination, amongVeryMany] : kPlacements) {
        auto* measured = benchmark::RegisterBenchmark(
            name, [=](benchmark::State& state) { MeasurePlacement(state, figure, reference(), destination); });
        measured->Arg(100)->Arg(1000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
        const std::string stem = figure;
        // If 100 chains take 50 microseconds each, 10,000 may take up to 65 each. MeasurePlacement
        // ends its figure names with the count, so these suffixes must match the Args above, or
        // the limit finds no figure and is passed over.
        Limit(stem + "_10000", stem + "_100", 1.3);
        if (!amongVeryMany) continue;
        measured->Arg(100'000);
        Limit(stem + "_100000", stem + "_1000", 1.3);
    }
    return true;
}();

double ResidentKilobytes() {
    // What earlier benchmarks freed must not be counted as room that this one needs no longer.
    malloc_trim(0);
    double pages = 0;
    // The first field, the total size, is overwritten by the second, the resident pages. With
    // pages of 4096 bytes, 25,600 of them make 102,400 kilobytes.
    std::ifstream{"/proc/self/statm"} >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// The resident kilobytes that one placed and updated chain takes, among 10,000.
void MeasureMemory(benchmark::State& state, const std::string& figure, const QORIUdfFeature_var& reference) {
    constexpr int kCount = 10'000;
    Site site;
    // Read once the template and the empty site exist, so that neither is counted as memory of the
    // chains.
    const double before = ResidentKilobytes();
    for ([[maybe_unused]] auto iteration : state) {
        site.PlaceMany(reference, kCount);
        site.part.Part()->Update();
    }
    const double grown = ResidentKilobytes() - before;
    Report(state, figure, grown / kCount, site.AllAreRight());
}

void MemoryOfFeatures(benchmark::State& state) { MeasureMemory(state, "feature_kb", Features()); }
BENCHMARK(MemoryOfFeatures)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryOfCopies(benchmark::State& state) { MeasureMemory(state, "copy_kb", Copies()); }
BENCHMARK(MemoryOfCopies)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The seconds for many edits, each of one instance among `count` and followed by an update of the part.
double SecondsForEdits(int count, bool& right) {
    constexpr int kEdits = 2000;
    Site site;
    site.PlaceMany(ChainFeature(), count);
    // Brings all chains up to date before the clock is used, so that each timed update has a
    // single edit to deal with.
    site.part.Part()->Update();
    double seconds = 0;
    for (int edit = 1; edit <= kEdits; ++edit) {
        // The rank runs from 1 to `count`, as the list does: among 100, edit 1 takes number 38 and
        // edit 3 number 12. As 37 shares no factor with 100 or 10,000, an instance comes up again
        // only after all the others have had their turn.
        const QORISpecObject_var& instance = site.placed[1 + edit * 37 % count];
        QOROptionalObjects parameters;
        QORIUdfFeatureInstance_var(instance)->GetParameters(parameters);
        // Runs from 1/2001 to 2000/2001, a new value for each edit and never the 0.75 of the
        // placement, so no edit leaves its parameter as it was.
        const double ratio = static_cast<double>(edit) / (kEdits + 1);
        seconds += SecondsFor([&] {
            QORICkeParm_var((*parameters)[1])->Valuate(ratio);
            site.part.Part()->Update();
        });
        right = right &&
                (QORBodyOf(instance)->GetCentre() - Chain::LastPoint(Site::kStart, Site::kEnd, ratio)).Norm() < 1e-9;
    }
    return seconds;
}

void EditOneFeature(benchmark::State& state) {
    bool right = true;
    double ratio = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double amongFew = SecondsForEdits(100, right);
        // Both calls make the same number of edits, so their total times compare directly. A ratio
        // near 1 means that an edit costs no more among 10,000 than among 100.
        ratio = SecondsForEdits(10'000, right) / amongFew;
    }
    Report(state, "edit_one_ratio", ratio, right);
}
BENCHMARK(EditOneFeature)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The seconds to save a part of `count` placed chains and to open it again, at best of a few rounds: a save waits for
/// the disk, which is busy at times. Sets `right` when the chains that it opens end where those that were saved did.
double SecondsToSaveAndOpen(std::int64_t count, bool& right) {
    using Documents = QORDocumentServices;
    constexpr int kRounds = 3;
    // The process number keeps two runs at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("save_open_" + std::to_string(getpid()) + ".QORPart");
    Site site;
    site.PlaceMany(ChainFeature(), count);
    std::vector<QORTag> tags;
    // The first round closes the document that these handles belong to, so the chains are looked
    // up by tag in the one opened last.
    for (const auto& instance : site.placed) tags.push_back(instance->GetTag());

    QORDocument_var document = site.part.Document();
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds; ++round) {
        double seconds = SecondsFor([&] { Documents::SaveAs(document, file); });
        // Closing is left out of the time. From the second round on, the document saved is the one
        // that the round before opened.
        Documents::Close(document);
        seconds += SecondsFor([&] { document = Documents::Open(file); });
        best = std::min(best, seconds);
    }
    std::filesystem::remove(file);

    const QORIContainer_var container = document->GetMainContainer();
    right = right && std::ranges::all_of(tags, [&](QORTag tag) {
                const auto instance = container->FindByTag(tag);
                return instance &&
                       (PositionOf(instance) - Chain::LastPoint(Site::kStart, Site::kEnd, Site::kRatio)).Norm() < 1e-9;
            });
    Documents::Close(document);
    return best;
}

/// The time per chain to save and open many of them, over that for fewer.
void SaveAndOpenFeatures(benchmark::State& state) {
    constexpr int kFew = 1000;
    constexpr int kMany = 10'000;
    bool right = true;
    double ratio = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double amongFew = SecondsToSaveAndOpen(kFew, right) / kFew;
        // If 1,000 chains take 0.1 s and 10,000 take 1.2 s, the times per chain are 0.1 and 0.12
        // ms, and the growth is 1.2.
        ratio = SecondsToSaveAndOpen(kMany, right) / kMany / amongFew;
    }
    Report(state, "save_open_growth", ratio, right);
}
BENCHMARK(SaveAndOpenFeatures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
