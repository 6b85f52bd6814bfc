/*
 * Checks which entries the context menus of templates, user features, their sets and their outputs
 * offer. MenuOf flattens a menu into one line of text, so a test compares names, order and
 * separators at once. What appears depends on whether the feature is a reference or a placed
 * instance, on an editor being open, on level flags, and on an application menu that is registered
 * here for features with two special names.
 */
#include "WZMUtilities/QORUdfInstanceCustomizeAdapter.h"
#include "WZMUtilities/QORUdfPreconditions.h"
#include "build/PlacedFeatures.h"
#include "presentation/BareFeatures.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "view/QORFrmEditor.h"
#include "view/QORIContextualSubMenu.h"

namespace {

/// The entries in their order, separators in brackets.
std::string MenuOf(const QORIContextualSubMenu_var& object) {
    // Walks the chain from its first entry. A separator followed by one command gives
    // "(Separator1) Instanciate", and an object without a menu gives an empty string.
    std::string menu;
    for (auto item = object->GetContextualSubMenu(); item; item = item->GetNext()) {
        const std::string name{item->GetName()};
        menu += (menu.empty() ? "" : " ") + (item->GetKind() == QORCmdAccess::Kind::Starter ? name : "(" + name + ")");
    }
    return menu;
}

/// An application that has entries for the features named "Custom", and fails for those named "Broken".
class CustomMenu final : public QORUdfInstanceCustomizeAdapter {
public:
    static bool Applies(const QORBaseUnknown_var& object) {
        const auto name = QORISpecObject_var(object)->GetName();
        return name == "Custom" || name == "Broken";
    }

    QORResult GetSubMenu(QORList<QORCmdAccess_var>& items) override {
        // The list is filled even when the call then fails for "Broken", so the menu must go by
        // the result and drop these entries. The null between the two commands must be skipped.
        items = {QORCmdStarter("Paint"), nullptr, QORCmdStarter("Weigh")};
        return OkOrFail(QORISpecObject_var(Self())->GetName() == "Custom");
    }
};

// Registers for user features in general when the program starts; the condition narrows it down to
// the two names.
const auto registration =
    QORRegister<CustomMenu>("CustomMenu").On(kUdfFeature).AsWhen<QORIUdfInstanceCustomize>(CustomMenu::Applies);

TEST(Menu, OfACopyTemplateIsBuiltAnewEachTimeAndOfItsSetIsEmpty) {
    const QORIContextualSubMenu_var menu = ChainTemplate();
    // Holds the first entry of an earlier menu. Building the next menu cuts its link, so a menu
    // has to be walked before another one is asked for.
    const auto old = menu->GetContextualSubMenu();
    EXPECT_EQ(MenuOf(menu), "(Separator1) Instanciate");
    EXPECT_FALSE(old->GetNext());
    EXPECT_EQ(MenuOf(QORISpecObject_var(menu)->GetFather()), "");
}

TEST(Menu, OfAUserFeatureReferenceStartsWithASeparatorWhereItCanBeEdited) {
    const QORPartModeller part;
    // Bears the name the application looks for, yet gets no Paint or Weigh, because it has no
    // father and so is a reference.
    const auto reference = Bare(part, kUdfFeature, "Custom");
    EXPECT_EQ(MenuOf(reference), "Instanciate (Separator2) Upgrade FeatureStructure");
    const QORFrmEditor editor{part.Document()};
    EXPECT_EQ(MenuOf(reference), "(Separator1) Instanciate (Separator2) Upgrade FeatureStructure");
}

// The application text ends with a blank because FeatureStructure follows it directly. For
// "Custom" the end reads "PrtResetProp (Separator5) Paint Weigh FeatureStructure"; "Broken" loses
// the separator along with the entries.
TEST(Menu, OfAnInstanceDependsOnItsSetAndItsApplication) {
    const QORPartModeller part;
    const QORFrmEditor editor{part.Document()};
    const struct {
        QORSetType set;
        const char* name;
        std::string move, application;
    } cases[] = {
        {QORSetType::Ordered, "Plain", "Reorder", ""},
        {QORSetType::Unordered, "Custom", "ChangeBody", "(Separator5) Paint Weigh "},
        {QORSetType::Unordered, "Broken", "ChangeBody", ""},
    };
    for (const auto& [set, name, move, application] : cases) {
        const std::string menu = std::string{"(Separator1) Deactivate "}
                                     .append(move)
                                     .append(" (Separator3) Upgrade PrtResetProp ")
                                     .append(application)
                                     .append("FeatureStructure");
        EXPECT_EQ(MenuOf(BareInstance(part, part.AddSet(set), name)), menu);
    }
}

TEST(Menu, OffersToDebugAWhiteBoxOnly) {
    const Plate plate;
    const auto reference = BossFeature();
    QORIUdfFeatureUser_var(reference)->SetBlackBox(QORUdfBlackBox::WhiteBox);
    const QORIUdfFeatureUser_var boss = PlaceBoss(reference, plate);
    EXPECT_THAT(MenuOf(boss), testing::EndsWith("PrtResetProp (Separator4) UdfFamilyDebug FeatureStructure"));
    // Changing the box on the instance is enough; the debug entry disappears together with its
    // separator.
    boss->SetBlackBox(QORUdfBlackBox::BlackBox);
    EXPECT_THAT(MenuOf(boss), testing::EndsWith("PrtResetProp FeatureStructure"));
}

TEST(Menu, OfAnOutputIsEmptyUnlessOutputsAreActivatedOnTheirOwn) {
    const QORPartModeller part;
    const auto output = BareOutput(part, BareInstance(part, part.AddSet(QORSetType::Unordered)));
    EXPECT_EQ(MenuOf(output), "");
    // Lasts to the end of the test. The flag alone is not enough: the output without a user
    // feature still has an empty menu under it.
    const QORLevelFlagOverride level{QORUdfLevelManager::UDF_PROTO("UNSYNCOUTPUTS")};
    EXPECT_EQ(MenuOf(output), "Deactivate");
    EXPECT_EQ(MenuOf(Bare(part, kUdfFeatureOutput)), "");
}

TEST(Menu, IsOfferedOnlyForFeaturesOfThePartBeingEdited) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    const auto foreign = ChainTemplate();
    for (const auto isOffered :
         {QOREUdfTemplateContextualSubMenuPreCond, QOREUdfTemplateInstanceContextualSubMenuPreCond,
          QOREExtViewContextualSubMenuPreCond}) {
        EXPECT_FALSE(isOffered(reference));
        // Created inside the loop, so that each condition is first asked while no editor is open
        // on the part.
        QORFrmEditor editor{chain.part.Document()};
        EXPECT_TRUE(isOffered(reference));
        EXPECT_FALSE(isOffered(foreign));
        EXPECT_FALSE(isOffered(nullptr));
        // An active object within the part keeps the menu offered, while an empty path withdraws
        // it although the editor is still there.
        editor.SetUIActiveObject(QORPathOf(chain.start));
        EXPECT_TRUE(isOffered(reference));
        editor.SetUIActiveObject({});
        EXPECT_FALSE(isOffered(reference));
    }
}

}  // namespace
