#include <cstdio>

#include "SampleDocuments.h"
#include "runtime/QORError.h"

/// Writes the sample documents into the folder that it is given, creating it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        SaveSampleDocuments(argv[1]);
    } catch (const QORError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
