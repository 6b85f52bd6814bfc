#include <cstdio>

#include "SampleDocuments.h"
#include "document/QORDocumentServices.h"

/// Writes the sample documents into the folder that it is given, creating it, and opens each of them again: a sample
/// that does not open would leave the fuzzer with nothing sound to start from.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        SaveSampleDocuments(argv[1]);
        for (const auto& entry : std::filesystem::directory_iterator{argv[1]}) QORDocumentServices::Open(entry.path());
        QORDocumentServices::CloseAll();
    } catch (const QORError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
