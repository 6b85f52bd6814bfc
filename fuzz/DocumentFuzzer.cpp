#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "document/QORDocumentServices.h"
#include "templates/QORIUdfFactory.h"

// Opens each input as a document and reads what the template dialogs read from it. A refused file must be refused
// with a framework error; a file that opens must answer every question about its templates without throwing.

namespace {

/// The input goes beside the sample documents, so that its links to them lead somewhere.
std::filesystem::path inputFile;

/// Reads what templates and their instances share, asking for positions just outside the lists too.
template <class Holder>
void ReadInputsAndParameters(const Holder& holder) {
    QORUnicodeString role;
    int count = 0;
    holder->GetInputsNumber(count);
    for (int position = 0; position <= count + 1; ++position) {
        QORBaseUnknown_var input;
        holder->GetInput(position, input);
        holder->GetInputRole(position, role);
    }
    QOROptionalObjects parameters;
    QOROptionalObjects links;
    holder->GetParameters(parameters);
    for (const auto& parameter : QOROrEmpty(parameters)) holder->GetParameterRole(parameter, role);
    holder->GetExternalLinks(links);
}

void ReadTemplate(const QORIUdfFeature_var& reference) {
    QORUnicodeString report;
    reference->VerifyComponents(reference->GetReferenceComponents(), report);
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    reference->GetListInputs(inputs, roles);
    ReadInputsAndParameters(reference);
    std::optional<QORPixelImage> preview;
    reference->GetPreview(preview);
}

void ReadInstance(const QORIUdfFeatureInstance_var& instance) {
    ReadInputsAndParameters(instance);
    int count = 0;
    instance->GetOutputsNumber(count);
    for (int number = 0; number <= count + 1; ++number) {
        QORBaseUnknown_var output;
        instance->GetOutput(number, output);
    }
}

void ReadTemplatesOf(const QORDocument_var& document) {
    for (const auto& container : document->ListContainers()) {
        if (const QORIUdfFactory_var factory = container) {
            for (const auto& list : {factory->ListCopyTemplates(), factory->ListUserFeatures(),
                                     factory->ListDocumentTemplates(), factory->ListExternalViews()}) {
                for (const QORIUdfFeature_var reference : QOROrEmpty(list)) {
                    if (reference) ReadTemplate(reference);
                }
            }
        }
        for (const QORIUdfFeatureInstance_var instance : container->ListMembers()) {
            if (instance) ReadInstance(instance);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("QOR_FUZZ_DOCUMENTS");
    inputFile = std::filesystem::path{folder ? folder : std::filesystem::temp_directory_path().c_str()} / ".fuzzed";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream{inputFile, std::ios::binary | std::ios::trunc}.write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
    QORDocument_var document;
    try {
        document = QORDocumentServices::Open(inputFile);
    } catch (const QORError&) {
        return 0;
    }
    ReadTemplatesOf(document);
    QORDocumentServices::CloseAll();
    return 0;
}
