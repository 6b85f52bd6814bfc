#include <regex>

#include "build/PlacedFeatures.h"
#include "document/QORDocumentServices.h"
#include "support/DocumentTemplates.h"
#include "support/SampleModels.h"
#include "support/SampleTemplates.h"

namespace {

const std::filesystem::path kTexts = std::filesystem::path{QOR_TESTS_SOURCE_DIR} / "document" / "texts";

/// Identities differ from run to run; everything else of the text is fixed.
std::string Masked(const std::string& text) {
    static const std::regex identity{R"("identity":"[^"]*")"};
    return std::regex_replace(text, identity, R"("identity":"")");
}

// The text is written as it goes; its bytes are those that a whole tree of the JSON library gave, key order, numbers
// and escapes included. The expected files were written so.
TEST(DocumentText, IsWrittenByteForByteAsBefore) {
    const TemporaryFolder folder;
    const BossModel model;
    const auto reference = BossFeature(model);
    const Plate plate;
    PlaceBoss(reference, plate);
    const Chain chain;
    chain.Ratio()->Valuate(0.25);
    Named(chain.points[2], "Quote\"Back\\slash\tTab\x01 é");
    const std::pair<const char*, QORDocument_var> samples[] = {
        {"BossTemplate.QORPart", model.plate.Document()},
        {"PlateWithABoss.QORPart", plate.Document()},
        {"Chain.QORPart", chain.part.Document()},
    };
    for (const auto& [name, document] : samples) {
        SCOPED_TRACE(name);
        QORDocumentServices::SaveAs(document, folder.Path() / name);
    }
    for (const auto& [name, document] : samples) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Masked(BytesOf(folder.Path() / name)), BytesOf(kTexts / name));
    }
}

}  // namespace
