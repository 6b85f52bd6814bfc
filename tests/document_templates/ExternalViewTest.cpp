/*
 * Checks the external views of a document: which inputs, parameters and outputs a view shows, how
 * an input is rerouted, and how activating a view seals its document. Most tests start from a
 * bracket whose geometry hangs on a point imported from a skeleton part, so that a reroute can be
 * read from the centre of the solid. One view object is reached through several interfaces, as a
 * template instance, a definition or a knowledge instance, and they share its stored attributes.
 * Positions count from 1. Inputs must be computed or set before a role can be given to them.
 */
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocumentExternalViews.h"
#include "document/QORDocumentServices.h"
#include "feature/QORIExtendable.h"
#include "knowledge/QORIDynamicalType.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIObjectRightsManager.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"
#include "view/QORIContextualSubMenu.h"
#include "view/QORINavigateObject.h"
#include "view/QORModelEvents.h"

namespace {

using enum QORResult;
using testing::ElementsAre;

// The list of views is an extension of the factory's external views root, not of the factory
// itself, so it takes two steps to reach it. The tests use this for a model just built and for one
// opened again.
QORIDocumentExternalViews_var ViewsOf(const QORIUdfFactory_var& factory) {
    return QORIExtendable_var(factory->GetExternalViewsRoot())->FindExtension(kExternalViews);
}

/// A bracket that stands on a point of a skeleton part, which it imports, and that imports a second point that it
/// does not use. Its document shows itself through one external view.
struct Bracket {
    // Only anchor goes into the rectangle and so into the pad, which is what makes it a used
    // import while the other one stays unused.
    Bracket() {
        const auto rectangle = bracket.AddRectangle(bracket.OriginPlane(), anchor, 40, 20);
        pad = bracket.AddPad(rectangle, 10);
        // Creating the view does not list it. This call does, and gives it position 1 for the
        // tests that add more.
        views->AddExternalView(view);
    }

    // The body is updated before it is measured, otherwise a reroute might not show yet. The pad
    // is 40 by 20 by 10 and centred on its anchor, so an anchor at the origin gives (0, 0, 5).
    QORMathPoint Centre() const {
        QORISpecObject_var(bracket.MainBody())->Update();
        return QORBodyOf(bracket.MainBody())->GetCentre();
    }
    // New, unset results are made for each call, because GetListInputs refuses those that are
    // already filled.
    QOROptionalObjects Inputs() const {
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        view->GetListInputs(inputs, roles);
        return inputs;
    }

    // The order of these members matters. The points need the skeleton, the imports need the
    // points, and the view and the list of views need the factory. Moving one up would use
    // something not yet built.
    QORPartModeller skeleton, bracket;
    QORISpecObject_var origin = skeleton.AddPoint({0, 0, 0}), far = skeleton.AddPoint({100, 0, 0});
    QORISpecObject_var anchor = bracket.AddImport(QORPathOf(origin)), unused = bracket.AddImport(QORPathOf(far));
    QORISpecObject_var pad;
    QORIUdfFactory_var factory = bracket.Container();
    QORIDocExternalView_var view = factory->CreateExternalView();
    QORIDocumentExternalViews_var views = ViewsOf(factory);
};

TEST(ExternalView, FindsTheImportsThatThePartUsesAndKeepsTheirRoles) {
    const Bracket model;
    // The count starts at a value that no result can have, so a call that leaves it alone is
    // noticed.
    int count = -1;
    EXPECT_EQ(model.view->ComputeInputs(count), Ok);
    // The bracket has two imports, but only the one under the pad counts.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(model.Inputs(), QORListValQORBaseUnknown_var{model.anchor});
    EXPECT_EQ(model.view->SetInputRole(1, "Anchor"), Ok);
    // There is one input, so position 2 lies beyond the list and is refused.
    EXPECT_EQ(model.view->SetInputRole(2, "Nothing"), Fail);

    // A second pad on a new import gives the part another input that it uses.
    const auto further = model.bracket.AddImport(QORPathOf(model.skeleton.AddPoint({0, 50, 0})));
    model.bracket.AddPad(model.bracket.AddRectangle(model.bracket.OriginPlane(), further, 10, 10), 5);
    EXPECT_EQ(model.view->ComputeInputs(count), Ok);
    EXPECT_EQ(count, 2);
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    EXPECT_EQ(model.view->GetListInputs(inputs, roles), Ok);
    EXPECT_EQ(inputs, (QORListValQORBaseUnknown_var{model.anchor, further}));
    // Computing again keeps the role given before. The input that is new gets an empty one, so the
    // two lists stay equally long.
    EXPECT_THAT(*roles, ElementsAre("Anchor", ""));
    // Both results still hold the lists of the previous call, and such results are not
    // overwritten.
    EXPECT_EQ(model.view->GetListInputs(inputs, roles), Fail);

    const QORIUdfFeatureInstance_var instance = model.view;
    QORBaseUnknown_var input;
    // The role doubles as a name by which the input is found.
    EXPECT_EQ(instance->GetInput("Anchor", input), Ok);
    EXPECT_EQ(input, model.anchor);

    // A product has nothing to take from elsewhere.
    const QORIDocExternalView_var inProduct =
        QORIUdfFactory_var(QORDocumentServices::New(kProductDocument)->GetMainContainer())->CreateExternalView();
    // Inputs and roles are planted first, to show that computing also clears what is there. Both
    // the count and the stored list of roles end at 0.
    inProduct->SetInputs(QORListValQORBaseUnknown_var{model.anchor}, QORListValQORUnicodeString{"Stale"});
    EXPECT_EQ(inProduct->ComputeInputs(count), Ok);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(QORSpecAttribute(inProduct, evwDocInputsHelp).GetListSize(), 0);
}

TEST(ExternalView, ReroutesAnInputInPlaceSoThatTheGeometryFollowsAlsoAfterOpening) {
    const TemporaryFolder folder;
    const Bracket model;
    int count = 0;
    model.view->ComputeInputs(count);
    const QORIUdfFeatureInstance_var instance = model.view;
    EXPECT_THAT(model.Centre(), IsAt(0, 0, 5));

    const auto moved = model.skeleton.AddPoint({30, 40, 0});
    // The view has one input, so these are the positions just before and just after the valid
    // range.
    for (const int position : {0, 2}) EXPECT_EQ(instance->SetNewInput(position, QORPathOf(moved)), Fail);
    // No role has been given in this test, and the call by name fails.
    EXPECT_EQ(instance->SetNewInput("Anchor", QORPathOf(moved)), Fail);
    QORPathElement filtered;
    // A point may replace a point, so the filter hands back the path as it came. Filtering does
    // not reroute anything.
    EXPECT_EQ(instance->FilterInput(1, QORPathOf(moved), filtered), Ok);
    EXPECT_EQ(filtered, QORPathOf(moved));
    // What cannot stand for a point is refused, and the input stays.
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(model.skeleton.OriginPlane())), Fail);
    EXPECT_EQ(model.Inputs().value()[1], model.anchor);

    // The input is replaced by a different object, so a handle to the old import no longer equals
    // what the view lists.
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(moved)), Ok);
    const QORISpecObject_var rerouted = model.Inputs().value()[1];
    EXPECT_NE(rerouted, model.anchor);
    // The pad follows the new point in x and y, while z stays at half its height of 10.
    EXPECT_THAT(model.Centre(), IsAt(30, 40, 5));
    EXPECT_TRUE(IsConsistent(model.bracket.Document()));

    // The skeleton is given its file before the bracket is stored and opened again, because the
    // bracket's imports refer to that document.
    QORDocumentServices::SaveAs(model.skeleton.Document(), folder / "Skeleton.QORPart");
    const QORPartModeller reopened{folder.Reopen(model.bracket.Document(), "Bracket.QORPart")};
    QOROptionalObjects views;
    ViewsOf(reopened.Container())->GetAllExternalViews(views);
    // The view is fetched anew from the reopened document, as the handle in the fixture belongs to
    // the model that was built in memory.
    const QORIDocExternalView_var kept = views.value()[1];
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    kept->GetListInputs(inputs, roles);
    ASSERT_EQ(inputs->Size(), 1);
    QORISpecObject_var(reopened.MainBody())->Update();
    EXPECT_THAT(QORBodyOf(reopened.MainBody())->GetCentre(), IsAt(30, 40, 5));
    // The view must still work after opening, not just be listed: a further reroute moves the
    // reopened pad to x -10.
    const auto again = model.skeleton.AddPoint({-10, 0, 0});
    EXPECT_EQ(QORIUdfFeatureInstance_var(kept)->SetNewInput(1, QORPathOf(again)), Ok);
    QORISpecObject_var(reopened.MainBody())->Update();
    EXPECT_THAT(QORBodyOf(reopened.MainBody())->GetCentre(), IsAt(-10, 0, 5));
}

TEST(ExternalView, PublishesChosenParametersAndWhatItsProductPublishes) {
    const Bracket model;
    const auto width = model.bracket.AddParameter("Width", 40.0);
    const auto depth = model.bracket.AddParameter("Depth", 20.0);
    QOROptionalObjects internal;
    EXPECT_EQ(model.view->GetInternalParameters(internal), Ok);
    // The part's own parameters are offered here before one of them has been published.
    EXPECT_TRUE(internal->Contains(width) && internal->Contains(depth));

    // A repeated parameter is accepted too. What follows depends on it: width, depth and width go
    // in, removing width takes out a single entry, and depth with one width is left.
    for (const auto& parameter : {width, depth, width}) EXPECT_EQ(model.view->AddParameter(parameter), Ok);
    EXPECT_EQ(model.view->AddParameter(nullptr), Fail);
    EXPECT_EQ(model.view->SetParameterRole(depth, "D"), Ok);
    EXPECT_EQ(model.view->RemoveParameter(width), Ok);
    QORUnicodeString role;
    EXPECT_EQ(model.view->GetParameterRole(depth, role), Ok);
    EXPECT_EQ(role, "D");
    const auto other = model.bracket.AddParameter("Other", 1.0);
    // A parameter that exists but was never added to the view fails in each of these calls, and so
    // does null.
    for (const auto result : {model.view->RemoveParameter(other), model.view->GetParameterRole(other, role),
                              model.view->SetParameterRole(other, "O"), model.view->RemoveParameter(nullptr)})
        EXPECT_EQ(result, Fail);

    // A deleted parameter is forgotten, with its role.
    QORISpecObject_var(depth)->Remove();
    QOROptionalObjects published;
    EXPECT_EQ(model.view->GetParameters(published), Ok);
    // Of the two entries that were left, depth has gone with its parameter. The stored lists below
    // confirm it: one entry, and one role, which is empty since width never had any.
    EXPECT_EQ(published, QORListValQORBaseUnknown_var{width});
    EXPECT_EQ(QORSpecAttribute(model.view, evwPublishedParameters).GetListSize(), 1);
    EXPECT_THAT(QORSpecAttribute(model.view, evwPublishedParametersRoles).GetStrings(), ElementsAre(""));

    // The view takes its outputs from what the product of its document publishes, and the
    // published name becomes the name of the output.
    QORIPrdObjectPublisher_var(PrdGiveDocRootProduct(model.bracket.Document()))->Publish("Base", model.pad);
    int count = 0;
    EXPECT_EQ(model.view->ComputeOutputs(count), Ok);
    EXPECT_EQ(count, 1);
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    EXPECT_EQ(QORITemplateOutputs_var(model.view)->GetListOutputs(outputs, names), Ok);
    EXPECT_EQ(outputs, QORListValQORBaseUnknown_var{model.pad});
    EXPECT_THAT(*names, ElementsAre("Base"));
}

TEST(ExternalView, HasAnIconAPreviewAndANameButNoDefinition) {
    const Bracket model;
    QORUnicodeString icon;
    const QORIIcon_var icons = model.view;
    EXPECT_EQ(icons->GetIconName(icon), Ok);
    EXPECT_EQ(icon, "I_ExternalView");
    // The icon name starts with a default and can be replaced for this view.
    icons->SetIconName("I_Mine");
    icons->GetIconName(icon);
    EXPECT_EQ(icon, "I_Mine");
    QORIAlias_var(model.view)->SetAlias("Outside");
    EXPECT_EQ(QORISpecObject_var(model.view)->GetName(), "Outside");

    std::optional<QORPixelImage> preview;
    EXPECT_EQ(model.view->SetPreview(QORPixelImage{4, 4}), Ok);
    EXPECT_EQ(model.view->GetPreview(preview), Ok);
    EXPECT_EQ(preview->GetWidth(), 4);
    // The preview is still set from the call before, so it is refused as a result. It has to be
    // reset before the next reading.
    EXPECT_EQ(model.view->GetPreview(preview), Fail);
    // Setting no preview takes the stored one away. Reading then succeeds and leaves the result
    // empty, so a missing preview is not an error.
    EXPECT_EQ(model.view->SetPreview(std::nullopt), Ok);
    preview.reset();
    EXPECT_EQ(model.view->GetPreview(preview), Ok);
    EXPECT_FALSE(preview);

    // The view offers the interface of a definition, but its calls for components fail and it has
    // no reference components to give.
    const QORIUdfFeature_var definition = model.view;
    QORListValQORBaseUnknown_var components;
    QORUnicodeString message;
    EXPECT_EQ(definition->AddComponents(QORPathOf(model.pad), components, message), Fail);
    EXPECT_EQ(definition->VerifyComponents(components, message), Fail);
    EXPECT_EQ(definition->SetComponents(components), Fail);
    EXPECT_FALSE(definition->GetReferenceComponents());
    // The conversion gives a null handle: an external view cannot be instantiated.
    EXPECT_FALSE(QORIUdfInstantiate_var(model.view));
}

TEST(ExternalView, AnswersAsAPlacedTemplateOverItsOwnAttributes) {
    const Bracket model;
    const QORFrmEditor editor{model.bracket.Document()};
    // The inputs are set by hand so that the unused import is among them. ComputeInputs would have
    // left it out.
    model.view->SetInputs(QORListValQORBaseUnknown_var{model.anchor, model.unused},
                          QORListValQORUnicodeString{"Anchor", "Unused"});
    const QORIUdfFeature_var definition = model.view;
    const QORIUdfFeatureInstance_var instance = model.view;
    EXPECT_EQ(instance->Init(), Ok);

    // Read as a definition and as a placed instance, the inputs are the same.
    const auto readInputs = [&](auto& reader) {
        // The reader is a generic parameter because the same checks run on two different
        // interfaces of the one view.
        int number = 0;
        EXPECT_EQ(reader.GetInputsNumber(number), Ok);
        EXPECT_EQ(number, 2);
        QORUnicodeString role;
        EXPECT_EQ(reader.GetInputRole(2, role), Ok);
        EXPECT_EQ(role, "Unused");
        // With two inputs, 0 and 3 are the nearest positions outside the range.
        for (const int outside : {0, 3}) EXPECT_EQ(reader.GetInputRole(outside, role), Fail);
        QORBaseUnknown_var input;
        EXPECT_EQ(reader.GetInput(1, input), Ok);
        EXPECT_EQ(input, model.anchor);
    };
    readInputs(*definition);
    readInputs(*instance);
    QORBaseUnknown_var found;
    // A source input is not available, even for a role that the view knows.
    EXPECT_EQ(instance->GetSourceInput("Anchor", found), Fail);
    QORPathElement filtered;
    const auto moved = model.skeleton.AddPoint({30, 40, 0});
    // With the role set, the filter finds the input by name, and an unknown name fails.
    EXPECT_EQ(instance->FilterInput("Anchor", QORPathOf(moved), filtered), Ok);
    EXPECT_EQ(filtered, QORPathOf(moved));
    EXPECT_EQ(instance->FilterInput("Nobody", QORPathOf(moved), filtered), Fail);

    // Both are imports, so both are links that leave the document.
    QOROptionalObjects links;
    EXPECT_EQ(instance->GetExternalLinks(links), Ok);
    EXPECT_EQ(links, (QORListValQORBaseUnknown_var{model.anchor, model.unused}));
    // The list is still filled from the call before, and a filled result is refused here too.
    EXPECT_EQ(instance->GetExternalLinks(links), Fail);

    // Outputs are whatever another library stored; by name, and by parameter role, nothing is looked up.
    QORSpecAttribute(model.view, evwDocOutputs).SetSpecObject(model.pad);
    // A single object and a single string are stored here, and the view reads them as lists of
    // one: one output with the role "Block".
    QORSpecAttribute(model.view, evwDocOutputsHelp).SetString("Block");
    int outputs = 0;
    EXPECT_EQ(instance->GetOutputsNumber(outputs), Ok);
    EXPECT_EQ(outputs, 1);
    QORBaseUnknown_var output;
    EXPECT_EQ(instance->GetOutput(1, output), Ok);
    EXPECT_EQ(output, model.pad);
    QORUnicodeString role;
    // The new role replaces "Block". Position 2 is refused because there is only one output.
    EXPECT_EQ(model.view->SetOutputRole(1, "Base"), Ok);
    EXPECT_EQ(model.view->SetOutputRole(2, "Beyond"), Fail);
    EXPECT_EQ(model.view->GetOutputRole(1, role), Ok);
    EXPECT_EQ(role, "Base");
    EXPECT_EQ(model.view->GetOutputRole(2, role), Fail);
    // The handle is filled beforehand, to show that these two calls report success and still leave
    // it as it was.
    QORBaseUnknown_var untouched = model.anchor;
    EXPECT_EQ(instance->GetOutput("Base", untouched), Ok);
    EXPECT_EQ(instance->GetParameter("Base", untouched), Ok);
    EXPECT_EQ(untouched, model.anchor);
    // Reset succeeds without dropping the inputs that were set.
    EXPECT_EQ(instance->Reset(), Ok);
    EXPECT_EQ(model.Inputs(), (QORListValQORBaseUnknown_var{model.anchor, model.unused}));

    QORIAlias_var(model.view)->SetAlias("Outside");
    EXPECT_EQ(QORIAlias_var(model.view)->GetAlias(), "Outside");
    int redrawn = 0;
    // The subscription is kept in a variable for the rest of the test, as events are still counted
    // at its end.
    const auto subscription = QOREvents::Subscribe(model.view, kRedraw, [&](const QORBaseUnknown_var&) { ++redrawn; });
    QORICkeManageUndo_var(model.view)->BeforeUndo();
    QORICkeManageUndo_var(model.view)->AfterUndo();
    // One redraw comes before the undo and one after it.
    EXPECT_EQ(redrawn, 2);
    // The tree hears of its removal before it goes.
    RemoveUdfFeature(model.view);
    // The removal adds one event to the two from the undo.
    EXPECT_EQ(redrawn, 3);
    EXPECT_FALSE(model.view);
}

// SetValue takes a value and not an object, so an object that is to become an input is wrapped in
// a reference first. AsObject is the way back.
QORIValue_var ReferenceTo(const QORBaseUnknown_var& object) {
    return QORParmDictionary::GetVolatileFactory().CreateObjectReference({}, object);
}

TEST(ExternalView, IsReadAndWrittenByNameInputsFirst) {
    const Bracket model;
    const QORFrmEditor editor{model.bracket.Document()};
    int count = 0;
    // The inputs are computed first, since a role can only be given to a position that exists.
    model.view->ComputeInputs(count);
    model.view->SetInputRole(1, "Anchor");
    const auto width = model.bracket.AddParameter("Width", 40.0);
    // This parameter gets the same name as the input, to find out which of them wins.
    const auto anchorParameter = model.bracket.AddParameter("A", 1.0);
    model.view->AddParameter(width);
    model.view->SetParameterRole(width, "Width");
    model.view->AddParameter(anchorParameter);
    model.view->SetParameterRole(anchorParameter, "Anchor");
    QORIPrdObjectPublisher_var(PrdGiveDocRootProduct(model.bracket.Document()))->Publish("Base", model.pad);

    const QORIInstance_var instance = model.view;
    // Two things answer to "Anchor", and the input is found before the parameter.
    EXPECT_EQ(instance->GetValue("Anchor")->AsObject(), model.anchor);
    EXPECT_EQ(instance->GetValue("Width"), QORIValue_var{width});
    // The published pad is found by its name, although ComputeOutputs is not called in this test.
    // Outputs can be read this way, but writing one fails.
    EXPECT_EQ(instance->GetValue("Base")->AsObject(), model.pad);
    EXPECT_EQ(instance->SetValue("Base", ReferenceTo(model.anchor)), Fail);

    // The value is taken over, not the parameter: width stays the published parameter and now
    // holds 55.
    EXPECT_EQ(instance->SetValue("Width", QORIValue_var{model.bracket.AddParameter("New", 55.0)}), Ok);
    EXPECT_EQ(width->Value(), QORCkeValue{55.0});
    // Only a parameter can give a parameter its value, and not one that a formula drives.
    EXPECT_NE(instance->SetValue("Width", QORParmDictionary::GetVolatileFactory().CreateLiteral({}, 3.0)), Ok);
    EXPECT_EQ(width->Value(), QORCkeValue{55.0});
    // From here on a formula drives width, so the next write is refused and the value stays at 55
    // instead of becoming 66.
    model.bracket.AddFormula(width, 12, {});
    EXPECT_NE(instance->SetValue("Width", QORIValue_var{model.bracket.AddParameter("Newer", 66.0)}), Ok);
    EXPECT_EQ(width->Value(), QORCkeValue{55.0});

    // Each change that is reported adds its name, so the list shows both what was reported and how
    // often.
    QORListValQORUnicodeString changed;
    const auto listener = QOREvents::Subscribe(instance, kAttributeChanged,
                                               [&](const QORIValue_var& value) { changed.Append(value->Name()); });
    const auto moved = model.skeleton.AddPoint({0, 70, 0});
    // Writing an input by name reroutes it: the pad moves to the new point, and one change is
    // reported under the role of the input.
    EXPECT_EQ(instance->SetValue("Anchor", ReferenceTo(moved)), Ok);
    EXPECT_THAT(model.Centre(), IsAt(0, 70, 5));
    EXPECT_THAT(changed, ElementsAre("Anchor"));

    QORList<QORIType_var> types;
    EXPECT_EQ(instance->ListSupportedTypes(types), Ok);
    EXPECT_TRUE(types.Contains(QORGlobalFunctions::GetTypeDictionary().FindType(QORTypeDictionary::kRootType)));
}

TEST(ExternalView, SupportsTheTypeItWasMadeInto) {
    const Bracket model;
    int count = 0;
    model.view->ComputeInputs(count);
    model.view->SetInputRole(1, "Anchor");
    const QORIInstance_var instance = model.view;
    const auto& dictionary = QORGlobalFunctions::GetTypeDictionary();
    const QORIType_var feature = dictionary.FindType(QORTypeDictionary::kRootType);

    // Without a type of its own, the view is a feature to the knowledge layer, and listed so once.
    QORList<QORIType_var> types{feature};
    // The list already holds the feature type when it is passed in. The call must not add it a
    // second time, so the count stays 1.
    EXPECT_EQ(instance->ListSupportedTypes(types), Ok);
    EXPECT_EQ(std::ranges::count(types, feature), 1);

    // A view makes no type of its own, but may be given the name of one.
    const QORIType_var own = QORGlobalFunctions::GetTypeDictionary().AddType("AnchoredBracketView", feature, {});
    // Both this type and its name have to be in place before the view can be given that name, so
    // the test stops if either step fails.
    ASSERT_TRUE(own);
    ASSERT_EQ(QORIDynamicalType_var(model.view)->SetTypeName("AnchoredBracketView"), Ok);
    // The list is emptied so that the counts below come from this call alone. It gives the view's
    // own type and the feature type it is based on, each once.
    types.RemoveAll();
    EXPECT_EQ(instance->ListSupportedTypes(types), Ok);
    EXPECT_EQ(std::ranges::count(types, own), 1);
    EXPECT_EQ(std::ranges::count(types, feature), 1);
    EXPECT_TRUE(instance->IsSupporting(own));
}

TEST(ExternalView, ReroutesByNameTheInputAtItsOwnPlaceAfterAnEarlierOneWasDeleted) {
    const Bracket model;
    const QORFrmEditor editor{model.bracket.Document()};
    // The second import carries a pad of its own, so the reroute below has to replace it in real
    // geometry.
    const auto second = model.bracket.AddImport(QORPathOf(model.skeleton.AddPoint({0, 30, 0})));
    model.bracket.AddPad(model.bracket.AddRectangle(model.bracket.OriginPlane(), second, 10, 10), 50);
    model.view->SetInputs(QORListValQORBaseUnknown_var{model.unused, second}, QORListValQORUnicodeString{"U", "S"});
    // The role "S" belongs to position 2. Deleting the first input must not make that name lead to
    // position 1.
    QORISpecObject_var(model.unused)->Remove();

    const auto moved = model.skeleton.AddPoint({0, -30, 0});
    QORPathElement filtered;
    EXPECT_EQ(QORIUdfFeatureInstance_var(model.view)->FilterInput("S", QORPathOf(moved), filtered), Ok);
    EXPECT_EQ(QORIInstance_var(model.view)->SetValue("S", ReferenceTo(moved)), Ok);
    const QORSpecAttribute inputs{model.view, evwDocInputs};
    // The list keeps its length. The deleted input leaves an empty place at 1, and the rerouted
    // one is a new object at 2.
    EXPECT_EQ(inputs.GetListSize(), 2);
    EXPECT_FALSE(inputs.GetSpecObject(1));
    EXPECT_NE(inputs.GetSpecObject(2), second);
    EXPECT_TRUE(IsConsistent(model.bracket.Document()));
}

TEST(ExternalViews, ActivateOneViewAtATimeAndSealTheDocumentAlsoAfterOpening) {
    const TemporaryFolder folder;
    const Bracket model;
    const QORIDocExternalView_var second = model.factory->CreateExternalView();
    const QORIDocExternalView_var third = model.factory->CreateExternalView();
    // The fixture has listed its own view at position 1, so these two come to stand at 2 and 3.
    model.views->AddExternalView(second);
    model.views->AddExternalView(third);
    const QORIObjectRightsRuntime_var rights = model.bracket.Document();
    // The answer starts as false, so a call that does not write it cannot pass for an editable
    // document.
    const auto editable = [&](const QORUnicodeString& asker = {}) {
        bool answer = false;
        rights->IsEditable(answer, asker);
        return answer;
    };
    const auto menuOf = [](const QORBaseUnknown_var& view) {
        std::vector<std::string> names;
        // The entries of the menu form a chain, which is followed until there is no next one.
        for (auto item = QORIContextualSubMenu_var(view)->GetContextualSubMenu(); item; item = item->GetNext())
            names.push_back(item->GetName());
        return names;
    };

    QORBaseUnknown_var activated;
    // Having no active view is reported as a failure, not as success with a null result.
    EXPECT_EQ(model.views->GetActivatedExternalView(activated), Fail);
    EXPECT_THAT(menuOf(second), ElementsAre("Separator1", "Activate"));
    EXPECT_EQ(model.views->ActivateExternalView(second), Ok);
    // The active view is stored as its position in the list, so this number has to stay right when
    // other views come and go.
    EXPECT_EQ(QORSpecAttribute(model.views, levActivatedExternalView).GetInteger(), 2);
    EXPECT_EQ(model.views->GetActivatedExternalView(activated), Ok);
    EXPECT_EQ(activated, second);
    // An active view seals the document for everyone but the sealer named in the settings.
    EXPECT_FALSE(editable());
    EXPECT_TRUE(editable(QORExternalViewSettings::Current().sealer));
    // The entry in the menu depends on the state, so the active view offers the opposite action.
    EXPECT_THAT(menuOf(second), ElementsAre("Separator1", "DeActivate"));

    // Another document's view is not this one's; removing another view moves nothing.
    const QORIDocExternalView_var foreign = QORIUdfFactory_var(QORPartModeller{}.Container())->CreateExternalView();
    EXPECT_EQ(model.views->ActivateExternalView(foreign), Fail);
    // The view at position 1 is removed while position 2 is active, and the active view is still
    // found afterwards.
    LifeCycleObject_var(model.view)->remove();
    EXPECT_EQ(model.views->GetActivatedExternalView(activated), Ok);
    EXPECT_EQ(activated, second);

    QORDocumentServices::SaveAs(model.skeleton.Document(), folder / "Skeleton.QORPart");
    const QORPartModeller reopened{folder.Reopen(model.bracket.Document(), "Bracket.QORPart")};
    const auto views = ViewsOf(reopened.Container());
    EXPECT_EQ(views->GetActivatedExternalView(activated), Ok);
    // The answer starts as true here, so the refusal has to come from the call.
    bool answer = true;
    QORIObjectRightsRuntime_var(reopened.Document())->IsEditable(answer, {});
    EXPECT_FALSE(answer);
    EXPECT_THAT(menuOf(activated), ElementsAre("Separator1", "DeActivate"));

    // Ending the activation also lifts the seal, so the document can be edited again.
    EXPECT_EQ(views->DeActivateExternalView(), Ok);
    EXPECT_EQ(views->GetActivatedExternalView(activated), Fail);
    QORIObjectRightsRuntime_var(reopened.Document())->IsEditable(answer, {});
    EXPECT_TRUE(answer);
    QOROptionalObjects all;
    views->GetAllExternalViews(all);
    // The third view is still at position 3 although the first one was removed, so the remaining
    // views keep their places.
    EXPECT_THAT(menuOf(all.value()[3]), ElementsAre("Separator1", "Activate"));
}

TEST(ExternalViews, ListAViewTwiceAndRefuseAPositionBeyondTheList) {
    const Bracket model;
    // The fixture has added this view already, so the list now holds it at 1 and at 2. Activating
    // it takes the first of the two places.
    model.views->AddExternalView(model.view);
    QOROptionalObjects all;
    EXPECT_EQ(model.views->GetAllExternalViews(all), Ok);
    EXPECT_EQ(all->Size(), 2);
    EXPECT_EQ(model.views->ActivateExternalView(model.view), Ok);
    EXPECT_EQ(QORSpecAttribute(model.views, levActivatedExternalView).GetInteger(), 1);

    // The stored position is set beyond the list of two. Reading the active view then fails and
    // leaves the result null.
    QORSpecAttribute(model.views, levActivatedExternalView).SetInteger(5);
    QORBaseUnknown_var activated;
    EXPECT_EQ(model.views->GetActivatedExternalView(activated), Fail);
    EXPECT_FALSE(activated);
}

TEST(ExternalViews, SealWithTheNameThatTheSettingsGive) {
    const Bracket model;
    QORExternalViewSettings& settings = QORExternalViewSettings::Current();
    EXPECT_EQ(settings.sealer, "BoxedSealer");
    // The settings are shared by the whole program, so the former name is kept to be put back at
    // the end.
    const QORUnicodeString former = settings.sealer;
    // The name is changed before the activation, so the seal is made with the new one. The former
    // sealer is then refused like any other asker.
    settings.sealer = "Workshop";
    EXPECT_EQ(model.views->ActivateExternalView(model.view), Ok);
    bool editable = false;
    QORIObjectRightsRuntime_var(model.bracket.Document())->IsEditable(editable, "Workshop");
    EXPECT_TRUE(editable);
    QORIObjectRightsRuntime_var(model.bracket.Document())->IsEditable(editable, former);
    EXPECT_FALSE(editable);
    // The checks above do not leave the test when they fail, so this line is reached and later
    // tests find the usual name.
    settings.sealer = former;
}

}  // namespace
