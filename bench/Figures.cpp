/*
 * Collects the benchmarks' figures while they run, prints them at the end and sets the exit code.
 * A wrong result or a figure over its limit makes that code 1.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "document/QORDocumentServices.h"

namespace {

std::vector<std::pair<std::string, double>> figures;
bool allRight = true;

struct Bound {
    std::string name, base;
    double factor;
};

// Limits are also added by initialisers that run before main, so the list is built on first use
// and exists whenever it is needed.
std::vector<Bound>& Bounds() {
    static std::vector<Bound> bounds;
    return bounds;
}

const double* FigureNamed(const std::string& name) {
    const auto found = std::ranges::find(figures, name, &std::pair<std::string, double>::first);
    return found == figures.end() ? nullptr : &found->second;
}

bool WithinBounds() {
    bool within = true;
    for (const auto& [name, base, factor] : Bounds()) {
        const double* value = FigureNamed(name);
        const double* baseValue = FigureNamed(base);
        // With a factor of 1.3 and a base of 50, a value of 65 passes and 66 is reported.
        if (!value || !baseValue || *value <= factor * *baseValue) continue;
        std::fprintf(stderr, "%s is %.2f times %s, over the limit of %.2f\n", name.c_str(), *value / *baseValue,
                     base.c_str(), factor);
        within = false;
    }
    return within;
}

}  // namespace

void Report(benchmark::State& state, const std::string& name, double value, bool resultIsRight) {
    // The caller's check is already done when it passes `resultIsRight`, so its documents can go,
    // and the next benchmark starts with none open.
    QORDocumentServices::CloseAll();
    if (resultIsRight) {
        figures.emplace_back(name, value);
    } else {
        state.SkipWithError((name + ": wrong result").c_str());
        allRight = false;
    }
}

void Limit(const std::string& name, const std::string& base, double factor) {
    Bounds().push_back({name, base, factor});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [name, value] : figures) std::printf("%s %.2f\n", name.c_str(), value);
    // Called ahead of the return, so that overruns are printed even after a wrong result.
    const bool within = WithinBounds();
    return allRight && within ? 0 : 1;
}
