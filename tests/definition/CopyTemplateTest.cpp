#include "support/Checks.h"
#include "support/SampleTemplates.h"

namespace {

TEST(CopyTemplate, HasOneInputForAllLinksToIt) {
    const std::pair<QORIUdfFeature_var, QORListValQORUnicodeString> cases[] = {
        {ChainTemplate(), {"Start", "End"}},
        {BossTemplate(), {"Support", "Centre"}},
        {BossTemplate(BossModel{BossModel::On::Face}), {"Support", "Centre"}},
    };
    for (const auto& [reference, expected] : cases) {
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        EXPECT_EQ(reference->GetListInputs(inputs, roles), QORResult::Ok);
        EXPECT_EQ(roles, expected);
        EXPECT_TRUE(IsConsistent(QORDocumentOf(reference)));
    }
}

}  // namespace
