#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

/// Notes a figure for the closing lines, provided that the work it measures gave the right result.
void Report(benchmark::State& state, const std::string& name, double value, bool resultIsRight);

/// Fails the run unless the figure `name` is at most `factor` times the figure `base`. Figures that were not
/// measured, because a filter left them out, are not compared.
void Limit(const std::string& name, const std::string& base, double factor);

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
