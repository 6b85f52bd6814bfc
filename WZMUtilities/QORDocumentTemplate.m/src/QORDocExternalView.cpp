/*
 * Presents a document as a template to callers that expect a user feature, with inputs, outputs,
 * parameters, a preview and an icon. Its data lies in attributes of the extended feature, where
 * inputs and roles, and parameters and roles, are parallel lists with positions from 1.
 * ComputeInputs fills the input list from the external links of a part; FilterInput and
 * SetNewInput then test and replace single inputs where they are. Published objects are looked up
 * in the product at each call. Methods that fill an optional list expect it to come in absent and
 * fail otherwise.
 */
#include "DocumentLinks.h"
#include "InputList.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "definition/Preview.h"
#include "document/QORDocumentLinks.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"
#include "view/QORModelEvents.h"

namespace {

using Services = QORDocTemplateServices;

/// A document shown to the outside as a template. It is never placed: its inputs are rerouted where they are.
class QORDocExternalView final : public QORExtension<QORIDocExternalView, QORIUdfFeature, QORIUdfFeatureInstance,
                                                     QORITemplateOutputs, QORIIcon, QORIAlias, QORICkeManageUndo> {
public:
    // Inputs.
    QORResult ComputeInputs(int& count) override;
    QORResult SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) override;
    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    // Counts the stored positions, including those whose input has been deleted, so the number can
    // exceed the size of the list from GetListInputs. It goes with the calls that take a position.
    QORResult GetInputsNumber(int& count) override {
        count = Attribute(evwDocInputs).GetListSize();
        return QORResult::Ok;
    }
    QORResult GetInputRole(int position, QORUnicodeString& role) override {
        return ReadText(evwDocInputsHelp, position, role);
    }
    QORResult SetInputRole(int position, const QORUnicodeString& role) override {
        return WriteText(evwDocInputsHelp, position, role);
    }
    // The position is that of the stored list. A deleted input gives null, still with Ok.
    QORResult GetInput(int position, QORBaseUnknown_var& input) override {
        input = Attribute(evwDocInputs).GetSpecObject(position);
        return QORResult::Ok;
    }
    QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) override;

    // Outputs.
    QORResult ComputeOutputs(int& count) override;
    QORResult GetPublications(QOROptionalObjects& objects, QOROptionalTexts& names) override;
    QORResult GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) override {
        return GetPublications(outputs, names);
    }
    QORResult GetOutputsNumber(int& count) override {
        count = Attribute(evwDocOutputs).GetListSize();
        return QORResult::Ok;
    }
    QORResult GetOutputRole(int position, QORUnicodeString& role) override {
        return ReadText(evwDocOutputsHelp, position, role);
    }
    QORResult SetOutputRole(int position, const QORUnicodeString& role) override {
        return WriteText(evwDocOutputsHelp, position, role);
    }
    QORResult GetOutput(int position, QORBaseUnknown_var& output) override {
        output = Attribute(evwDocOutputs).GetSpecObject(position);
        return QORResult::Ok;
    }
    QORResult GetOutput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Ok; }

    // Parameters.
    QORResult GetInternalParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult AddParameter(const QORBaseUnknown_var& parameter) override;
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) override;
    QORResult GetParameter(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Ok; }

    // Preview, icon and name.
    QORResult SetPreview(const std::optional<QORPixelImage>& image) override {
        return StorePreview(Attribute(evwBitmap), image);
    }
    QORResult GetPreview(std::optional<QORPixelImage>& image) override {
        // An image that is already present is refused rather than overwritten.
        if (image) return QORResult::Fail;
        image = QORPixelImage::ReadMemoryJPEGPixelImage(Attribute(evwBitmap).GetBytes());
        return QORResult::Ok;
    }
    QORResult GetIconName(QORUnicodeString& name) override {
        name = Attribute(evwIconName).GetString();
        // An empty stored name stands for the default icon.
        if (name.IsEmpty()) name = "I_ExternalView";
        return QORResult::Ok;
    }
    QORResult SetIconName(const QORUnicodeString& name) override {
        Attribute(evwIconName).SetString(name);
        return QORResult::Ok;
    }
    // The alias is the name of the feature itself, so setting one renames the feature.
    void SetAlias(const QORUnicodeString& alias) override { Feature()->SetName(alias); }
    QORUnicodeString GetAlias() override { return Feature()->GetName(); }
    // The view is redrawn on both sides of an undo, once with the state before it and once with
    // the state after it.
    void BeforeUndo() override { QORRedraw(Self()); }
    void AfterUndo() override { QORRedraw(Self()); }

    // A view is no definition to be edited.
    QORResult AddComponents(const QORPathElement&, QORListValQORBaseUnknown_var&, QORUnicodeString&) override {
        return QORResult::Fail;
    }
    QORResult VerifyComponents(const QOROptionalObjects&, QORUnicodeString&) override { return QORResult::Fail; }
    QORResult SetComponents(const QOROptionalObjects&) override { return QORResult::Fail; }
    QOROptionalObjects GetReferenceComponents() override { return std::nullopt; }
    QORResult GetExternalLinks(QOROptionalObjects& links) override;

    // Rerouting in place.
    QORResult Init() override { return QORResult::Ok; }
    QORResult GetSourceInput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    // A role that no remaining input has gives position 0, which the other overload refuses.
    QORResult FilterInput(const QORUnicodeString& role, const QORPathElement& pick, QORPathElement& filtered) override {
        return FilterInput(PositionOf(role), pick, filtered);
    }
    QORResult SetNewInput(const QORUnicodeString&, const QORPathElement&) override { return QORResult::Fail; }
    QORResult SetNewInput(int position, const QORPathElement& pick) override;
    QORResult Reset() override { return QORResult::Ok; }

private:
    QORISpecObject_var Feature() const { return Self(); }
    // The attribute is looked up by key on the extended feature at each call; this class keeps no
    // copy of the stored values.
    QORSpecAttribute Attribute(const QORUnicodeString& key) const { return {Self(), key}; }
    QORDocument_var Document() const { return QORDocumentOf(Self()); }
    bool IsInPart() const {
        const QORDocument_var document = Document();
        return document && document.IsAKindOf(kPartDocument);
    }

    QORResult ReadText(const QORUnicodeString& key, int position, QORUnicodeString& text) const;
    QORResult WriteText(const QORUnicodeString& key, int position, const QORUnicodeString& text) const;
    /// The stored position of the first input that is left with that role; 0 for none.
    int PositionOf(const QORUnicodeString& role) const;
    /// The position of a published parameter among those that are left; 0 for none.
    int ParameterPosition(const QORBaseUnknown_var& parameter);
    /// Whether an element can stand as an input: something uses it, and it may be replaced by itself.
    static bool CanBeInput(const QORISpecObject_var& element);

    /// What the last `ComputeInputs` set aside.
    QORListValQORBaseUnknown_var removedInputs_;
};

// Rebuilds the stored inputs from the links that the part has now. Roles survive for links that
// were inputs before: with former inputs {A, B} named {"Plane", "Line"} and links {B, C}, the new
// roles are {"Line", ""}. Outside a part both lists are written empty and the count is 0.
QORResult QORDocExternalView::ComputeInputs(int& count) {
    QORListValQORBaseUnknown_var inputs;
    QORListValQORUnicodeString roles;
    if (const QORIExternalLinks_var document = IsInPart() ? Document() : nullptr) {
        QORListValQORBaseUnknown_var links;
        document->ListExternalLinks(links);
        for (const QORIExternalLink_var link : links) {
            if (link && IsInputLink(link)) inputs.Append(link);
        }
        QOROptionalObjects former;
        QOROptionalTexts formerRoles;
        // The former lists must be read before SetInputs overwrites them. Read leaves a deleted
        // input out of both, so one position serves for object and role.
        GetListInputs(former, formerRoles);
        for (const auto& input : inputs) {
            const int position = former ? former->Locate(input) : 0;
            roles.Append(position != 0 && formerRoles ? (*formerRoles)[position] : QORUnicodeString{});
        }
        removedInputs_.RemoveAll();
        // The position moves on only past an input that is kept, since a removal brings the next
        // one into the same place. The role is removed along with its input to keep the lists
        // parallel.
        for (int position = 1; position <= inputs.Size();) {
            if (CanBeInput(inputs[position])) {
                ++position;
                continue;
            }
            removedInputs_.Append(inputs[position]);
            inputs.RemovePosition(position);
            roles.RemovePosition(position);
        }
    }
    SetInputs(inputs, roles);
    count = inputs.Size();
    return QORResult::Ok;
}

// The element is offered as its own replacement, which tests whether it can be replaced at all
// without needing another candidate.
bool QORDocExternalView::CanBeInput(const QORISpecObject_var& element) {
    QORMcoReplaceObject object{element};
    object.SetForReplacePath(QORPathOf(element));
    return IsInUse(element) && object.CanBeReplacedBy(element);
}

// Fails without writing when a list is absent or the two differ in size; otherwise the stored
// inputs are replaced as a whole, not added to.
QORResult QORDocExternalView::SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) {
    return InputList{Attribute(evwDocInputs), Attribute(evwDocInputsHelp)}.Write(inputs, roles);
}

QORResult QORDocExternalView::GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    return InputList{Attribute(evwDocInputs), Attribute(evwDocInputsHelp)}.Read(inputs, roles);
}

// The answer counts deleted inputs, unlike a position in the list from GetListInputs. With a
// deleted input first and A second, the role of A gives 2, although A heads that list. FilterInput
// needs the stored position, as it reads the attribute directly.
int QORDocExternalView::PositionOf(const QORUnicodeString& role) const {
    const QORSpecAttribute inputs = Attribute(evwDocInputs);
    const QORSpecAttribute roles = Attribute(evwDocInputsHelp);
    for (const int position : inputs.Positions()) {
        if (inputs.GetSpecObject(position) && roles.GetString(position) == role) return position;
    }
    return 0;
}

// The result tells whether the lists could be read, not whether the role was found: for an unknown
// role `input` stays as it was and the answer is Ok. When several inputs share the role, one
// position is taken from both lists, so the input fits the role found.
QORResult QORDocExternalView::GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    const QORResult result = GetListInputs(inputs, roles);
    if (const int position = roles ? roles->Locate(role) : 0; position != 0 && inputs) input = (*inputs)[position];
    return result;
}

// Positions run from 1 to the size of the list. Outside that range the call fails and `text` keeps
// its value.
QORResult QORDocExternalView::ReadText(const QORUnicodeString& key, int position, QORUnicodeString& text) const {
    const QORSpecAttribute texts = Attribute(key);
    if (position < 1 || position > texts.GetListSize()) return QORResult::Fail;
    text = texts.GetString(position);
    return QORResult::Ok;
}

// Changes an entry that exists and does not extend the list: with two texts stored, position 3
// fails.
QORResult QORDocExternalView::WriteText(const QORUnicodeString& key, int position, const QORUnicodeString& text) const {
    const QORSpecAttribute texts = Attribute(key);
    if (position < 1 || position > texts.GetListSize()) return QORResult::Fail;
    texts.SetString(text, position);
    return QORResult::Ok;
}

// The count is that of the objects published at this moment, and nothing is stored. Outside a part
// it is 0, with Ok.
QORResult QORDocExternalView::ComputeOutputs(int& count) {
    count = 0;
    if (!IsInPart()) return QORResult::Ok;
    QOROptionalObjects objects;
    QOROptionalTexts names;
    const QORResult result = GetPublications(objects, names);
    count = objects ? objects->Size() : 0;
    return result;
}

// Objects and names are appended in pairs, so the two lists stay parallel. A publication without
// an object is left out of both.
QORResult QORDocExternalView::GetPublications(QOROptionalObjects& objects, QOROptionalTexts& names) {
    if (objects || names) return QORResult::Fail;
    objects.emplace();
    names.emplace();
    // A view that is filed in no product shows what its document's product publishes.
    QORIProduct_var product = Feature()->GetFather();
    if (!product && Document()) product = PrdGiveDocRootProduct(Document());
    // The search stays at the depth of the product itself, whereas placement also looks at its
    // descendants.
    for (const QORIPrdPublication_var publication :
         QOROrEmpty(Services::FindPublications(product, Services::Depth::Product))) {
        if (const auto object = publication ? publication->GetObject() : nullptr) {
            objects->Append(object);
            names->Append(publication->GetName());
        }
    }
    return QORResult::Ok;
}

// Walks down from each root of the document and takes the parameters that are shown and whose
// access is not NotSeen. Without a document the list is present but empty.
QORResult QORDocExternalView::GetInternalParameters(QOROptionalObjects& parameters) {
    if (parameters) return QORResult::Fail;
    parameters.emplace();
    const QORDocument_var document = Document();
    for (const auto& root : document ? document->GetRoots() : QORListValQORISpecObject_var{}) {
        for (const auto& parameter : QORPublished<QORICkeParm>(root, QORVisitDepth::Recursive)) {
            if (parameter->IsShown() && parameter->GetAccess() != QORCkeAccess::NotSeen) parameters->Append(parameter);
        }
    }
    return QORResult::Ok;
}

// Reading also tidies up: entries whose parameter has been deleted are removed from storage
// together with their roles. From {A, deleted, C} with roles {"a", "b", "c"}, what is left is {A,
// C} with {"a", "c"}. Afterwards a position in the answered list is also the stored position.
QORResult QORDocExternalView::GetParameters(QOROptionalObjects& parameters) {
    if (parameters) return QORResult::Fail;
    parameters.emplace();
    const QORSpecAttribute published = Attribute(evwPublishedParameters);
    const QORSpecAttribute roles = Attribute(evwPublishedParametersRoles);
    for (int position = 1; position <= published.GetListSize();) {
        if (const auto parameter = published.GetSpecObject(position)) {
            parameters->Append(parameter);
            ++position;
            continue;
        }
        published.RemovePosition(position);
        // The list of roles may be shorter than that of the parameters, so the position is tested
        // before the removal.
        if (position <= roles.GetListSize()) roles.RemovePosition(position);
    }
    return QORResult::Ok;
}

// GetParameters has removed the deleted entries by the time the position is looked up, so callers
// can use the answer directly on both stored attributes. With the stored list {A, deleted, C}, C
// is found at 2, and 2 is also its place in storage by then.
int QORDocExternalView::ParameterPosition(const QORBaseUnknown_var& parameter) {
    QOROptionalObjects parameters;
    GetParameters(parameters);
    return parameter && parameters ? parameters->Locate(parameter) : 0;
}

// A null parameter is refused. One that is already published is not looked for, so a caller who
// wants no duplicates must test first.
QORResult QORDocExternalView::AddParameter(const QORBaseUnknown_var& parameter) {
    if (!parameter) return QORResult::Fail;
    Attribute(evwPublishedParameters).SetSpecObject(parameter);
    Attribute(evwPublishedParametersRoles).SetString({});
    return QORResult::Ok;
}

// A parameter that is not published gives Fail. The position is found once, before either list is
// changed, and serves for both.
QORResult QORDocExternalView::RemoveParameter(const QORBaseUnknown_var& parameter) {
    const int position = ParameterPosition(parameter);
    if (position == 0) return QORResult::Fail;
    Attribute(evwPublishedParameters).RemovePosition(position);
    if (const QORSpecAttribute roles = Attribute(evwPublishedParametersRoles); position <= roles.GetListSize())
        roles.RemovePosition(position);
    return QORResult::Ok;
}

QORResult QORDocExternalView::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    const int position = ParameterPosition(parameter);
    if (position == 0) return QORResult::Fail;
    role = Attribute(evwPublishedParametersRoles).GetString(position);
    return QORResult::Ok;
}

// Fails for a parameter that is not published, and also when no role is stored at its position,
// because WriteText does not extend the list.
QORResult QORDocExternalView::SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) {
    const int position = ParameterPosition(parameter);
    if (position == 0) return QORResult::Fail;
    return WriteText(evwPublishedParametersRoles, position, role);
}

// Takes from the stored inputs those that are external links themselves; inputs of another kind
// are left out.
QORResult QORDocExternalView::GetExternalLinks(QOROptionalObjects& links) {
    if (links) return QORResult::Fail;
    links = QORThoseAnswering<QORIExternalLink>(Attribute(evwDocInputs).GetSpecObjects());
    return QORResult::Ok;
}

// Tests a replacement without making it. On success `filtered` is the pick itself, and on failure
// it is left alone.
QORResult QORDocExternalView::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    const QORSpecAttribute inputs = Attribute(evwDocInputs);
    // Position 0 would read the first input: a role that names no input must find none.
    const QORISpecObject_var input =
        position >= 1 && position <= inputs.GetListSize() ? inputs.GetSpecObject(position) : nullptr;
    if (!input || pick.IsEmpty()) return QORResult::Fail;
    QORMcoReplaceObject object{input};
    // The path goes in before the question is asked, so that the check knows by which way the
    // picked element is reached.
    object.SetForReplacePath(pick);
    if (!object.CanBeReplacedBy(pick.GetLeaf())) return QORResult::Fail;
    filtered = pick;
    return QORResult::Ok;
}

// Replaces the input in the model first and then in the stored list. The new element takes the
// same position, so the role there, which is not touched, now belongs to it. A deleted input
// cannot be replaced, as there is nothing to start from.
QORResult QORDocExternalView::SetNewInput(int position, const QORPathElement& pick) {
    const QORSpecAttribute inputs = Attribute(evwDocInputs);
    if (position < 1 || position > inputs.GetListSize() || pick.IsEmpty()) return QORResult::Fail;
    const QORISpecObject_var old = inputs.GetSpecObject(position);
    if (!old) return QORResult::Fail;
    QORMcoReplaceObject object{old};
    object.NameChildren();
    object.SetForReplacePath(pick);
    const QORISpecObject_var replacing = object.Replace(QORMmuPartInfrastructureSettings::Current());
    // A refused replacement leaves the input where it was.
    if (!replacing) return QORResult::Fail;
    inputs.SetSpecObject(replacing, position);
    return QORResult::Ok;
}

// Initialising this constant registers the class for features of the kind kExternalView. The
// interfaces listed here are the same as those in the base of the class, and a change to one list
// calls for the same change to the other.
const auto registration = QORRegister<QORDocExternalView>("QORDocExternalView")
                              .On(kExternalView)
                              .As<QORIDocExternalView, QORIUdfFeature, QORIUdfFeatureInstance, QORITemplateOutputs,
                                  QORIIcon, QORIAlias, QORICkeManageUndo>();

}  // namespace
