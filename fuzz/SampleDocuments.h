#pragma once

#include <filesystem>

/// Saves into `folder` the documents from which the fuzzer starts, each of them real and sound:
/// "templates.QORPart", a part with a copy template that has a preview, user features and a document template;
/// "placed.QORPart", a part in which those templates are placed; and "assembly.QORProduct", a product of the two.
void SaveSampleDocuments(const std::filesystem::path& folder);
