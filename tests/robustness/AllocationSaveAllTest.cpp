#include <list>

#include "product/QORIProduct.h"
#include "robustness/AllocationTrial.h"
#include "support/DocumentTemplates.h"
#include "support/SampleModels.h"

namespace {

using Documents = QORDocumentServices;

/// A product "Pair" of two parts, each with a chain, all new; saved once when `saved`, and then each changed.
struct TwoParts {
    explicit TwoParts(const std::filesystem::path& folder, bool saved) {
        product->Rename("Pair.QORProduct");
        for (int number = 1; number <= 2; ++number) {
            const Chain& chain = chains.emplace_back();
            chain.part.Document()->Rename("Piece" + std::to_string(number) + ".QORPart");
            QORIAProducts_var(PrdGiveDocRootProduct(product))
                ->AddComponent(PrdGiveDocRootProduct(chain.part.Document()));
        }
        if (!saved) return;
        Documents::SaveAll(product, folder);
        for (const auto& chain : chains) chain.Ratio()->Valuate(0.25);
        QORIProduct_var(PrdGiveDocRootProduct(product))->SetPartNumber("Pair, changed");
    }

    std::vector<QORDocument_var> All() const {
        return {product, chains.front().part.Document(), chains.back().part.Document()};
    }

    QORDocument_var product = Documents::New(kProductDocument);
    std::list<Chain> chains;
};

/// The content of each file that the documents are stored in, or of the file that they would go to; empty when there
/// is none.
std::vector<std::string> FilesOf(const TwoParts& parts, const std::filesystem::path& folder) {
    std::vector<std::string> contents;
    for (const auto& document : parts.All()) {
        const auto file = folder / document->GetName().Utf8();
        contents.push_back(std::filesystem::exists(file) ? BytesOf(file) : "");
        // Every storage name is a file that is there, in the folder.
        if (!document->GetStorageName().empty()) {
            EXPECT_EQ(document->GetStorageName(), file);
        }
        EXPECT_EQ(document->GetStorageName().empty(), !std::filesystem::exists(file));
    }
    return contents;
}

TEST(AllocationTrial, SaveAllOfAProductWithTwoParts) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved before" : "new");
        const auto trial = [&](std::int64_t failing) {
            Documents::CloseAll();
            const TemporaryFolder folder;
            const TwoParts parts{folder.Path(), saved};
            const auto before = FilesOf(parts, folder.Path());
            std::int64_t count = 0;
            if (failing == 0) {
                count = AllocationsOf([&] { Documents::SaveAll(parts.product, folder.Path()); });
            } else {
                FailingAllocation(failing, [&] { Documents::SaveAll(parts.product, folder.Path()); });
            }
            const auto after = FilesOf(parts, folder.Path());
            // Each file as before, or the new set whole.
            const bool none = after == before;
            if (!none) {
                for (std::size_t position = 0; position < after.size(); ++position) {
                    EXPECT_FALSE(after[position].empty());
                    EXPECT_NE(after[position], before[position]);
                }
            }
            Documents::SaveAll(parts.product, folder.Path());
            for (const auto& document : parts.All()) EXPECT_FALSE(document->IsDirty());
            return count;
        };
        trial(0);
        const std::int64_t count = trial(0);
        const auto failing = AllocationsToFail(count);
        ReportSweep(count, failing);
        for (const std::int64_t n : failing) {
            SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
            trial(n);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
