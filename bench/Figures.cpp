#include "Figures.h"

#include <cstdio>
#include <vector>

#include "document/QORDocumentServices.h"

namespace {

std::vector<std::pair<std::string, double>> figures;
bool allRight = true;

}  // namespace

void Report(benchmark::State& state, const std::string& name, double value, bool resultIsRight) {
    QORDocumentServices::CloseAll();
    if (resultIsRight) {
        figures.emplace_back(name, value);
    } else {
        state.SkipWithError((name + ": wrong result").c_str());
        allRight = false;
    }
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [name, value] : figures) std::printf("%s %.2f\n", name.c_str(), value);
    return allRight ? 0 : 1;
}
