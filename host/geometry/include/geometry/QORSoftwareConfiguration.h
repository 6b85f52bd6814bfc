#pragma once

/// The version of the geometric algorithms that a feature was made with, and must be built with ever after.
struct QORSoftwareConfiguration {
    static constexpr int kCurrentVersion = 1;

    int version = kCurrentVersion;
};
