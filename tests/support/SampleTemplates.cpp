/*
 * Turns the sample models into copy templates and user features, and wraps the calls that edit,
 * instantiate and question them. The paired WithRoles functions give a definition its input and
 * parameter roles, so that both kinds of template of one model answer to the same names. A product
 * with a formula serves as a template without geometry. Outputs are numbered from 1, the main one
 * first.
 */
#include "support/SampleTemplates.h"

#include "document/QORDocumentServices.h"
#include "knowledge/QORIParmPublisher.h"
#include "product/QORIProduct.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFeatureUser.h"
#include "view/QORApplicationFrame.h"
#include "view/QORIVisProperties.h"

namespace {

QORIUdfFeature_var WithRoles(const QORTemplateDefinition& definition, const Chain& chain) {
    return definition.NameInput(chain.start, "Start")
        .NameInput(chain.end, "End")
        .Publish(chain.Ratio(), "Ratio")
        .Reference();
}

QORIUdfFeature_var WithRoles(const QORTemplateDefinition& definition, const BossModel& model) {
    return definition.NameInput(model.support, "Support")
        .NameInput(model.centre, "Centre")
        .Publish(model.boss.Height(), "Height")
        .Reference();
}

}  // namespace

// Plane and face both lie at z = 10, as does the centre, so the boss stands in the same place
// either way. The boss comes last because it is built on the three members before it.
BossModel::BossModel(On on)
    : support{on == On::Plane ? QORBaseUnknown_var{plate.TopPlane()} : QORBaseUnknown_var{plate.TopFace()}},
      centre{plate.PointAt(100, 100)},
      boss{plate, support, centre} {}

QORIUdfFeature_var ChainTemplate(const Chain& chain) {
    return WithRoles(QORTemplateDefinition::CopyTemplate("Chain", chain.points), chain);
}

QORIUdfFeature_var BossTemplate(const BossModel& model) {
    return WithRoles(QORTemplateDefinition::CopyTemplate("Boss", model.boss.Features()), model);
}

QORIUdfFeature_var ChainFeature(const Chain& chain) {
    for (const auto& point : chain.points) {
        // The points are hidden before the feature is defined, because what is visible then
        // decides its outputs. This changes the caller's model, although the chain is passed as
        // const.
        if (point != chain.Last()) QORIVisProperties_var(point)->SetShowAttr(QORShowAttr::Hidden);
    }
    return WithRoles(QORTemplateDefinition::UserFeature("Chain", chain.points), chain);
}

QORIUdfFeature_var BossFeature(const BossModel& model) {
    return WithRoles(QORTemplateDefinition::UserFeature("Boss", model.boss.Features()), model);
}

// The member initialisers have already named the points and defined the reference. The last point
// is output 1, so the two added here get the numbers 2 and 3; they lie at x = 512 and 768.
NewerChain::NewerChain() {
    user->AddOutput(chain.points[1]);
    user->AddOutput(chain.points[2]);
    user->SetOutputRole(2, "Near");
    user->SetOutputRole(3, "Far");
}

std::vector<std::string> NewerChain::Roles() const {
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    std::vector<std::string> roles;
    // Starts at 2 to leave out the main output, so the first string belongs to output 2. With no
    // further outputs the result is empty.
    for (int number = 2; number <= QOROrEmpty(outputs).Size(); ++number) {
        QORUnicodeString role;
        user->GetOutputRole(number, role);
        roles.push_back(role.Utf8());
    }
    return roles;
}

void Edit(const QORIUdfFeature_var& reference, const QORListValQORISpecObject_var& picks) {
    const QORIUdfFeatureUserEdit_var edit = reference;
    QOROptionalObjects sources;
    QORUnicodeString gone;
    // The sources are asked for before the edit is prepared, and serve as the components when the
    // caller gives no picks.
    edit->GetSourceComponents(sources, gone);
    edit->PrepareEdit();
    QORThenAlways(
        [&] {
            QORTemplateDefinition{reference}.Define(picks.IsEmpty() ? QORThoseAnswering<QORISpecObject>(*sources)
                                                                    : picks);
        },
        [&] { edit->RemapAfterEdit(); });
}

std::string EditOnceAnInternalOutputIsGone(const QORIUdfFeature_var& reference, int number,
                                           const QORListValQORISpecObject_var& picks) {
    QOROptionalObjects outputs;
    QORIUdfFeatureUser_var(reference)->GetOutputs(outputs);
    QORISpecObject_var(QOROrEmpty(std::move(outputs))[number])->Remove();
    // The frame has to exist before the edit starts, since the warnings are read from it
    // afterwards. The removal above comes before it, so what is collected belongs to the edit.
    const QORApplicationFrame frame;
    Edit(reference, picks);
    std::string shown;
    for (const auto& message : frame.GetShown()) shown += message.text.Utf8();
    return shown;
}

QOROptionalTexts PresentedRolesOf(const QORIUdfFeaturePrivate_var& reference) {
    QORListValQORBaseUnknown_var inputs;
    QORListValQORUnicodeString roles;
    // A failure gives an absent value, which a caller can tell from the empty list of a template
    // without inputs.
    if (Failed(reference->GetOrderedInputsList(inputs, roles))) return std::nullopt;
    return roles;
}

QORListValQORUnicodeString PublishedRolesOf(const QORIUdfFeature_var& reference) {
    QOROptionalObjects parameters;
    reference->GetParameters(parameters);
    QORListValQORUnicodeString roles;
    // The roles come in the order of the parameters; a reference that answers none gives an empty
    // list.
    for (const auto& parameter : QOROrEmpty(parameters)) {
        QORUnicodeString role;
        reference->GetParameterRole(parameter, role);
        roles.Append(role);
    }
    return roles;
}

QORIUdfFeatureInstance_var LinkedCopyOf(const QORBaseUnknown_var& reference, const QORPartModeller& part) {
    QORBaseUnknown_var instance;
    // The result code is not looked at: the instance starts out null, and that is what shows a
    // failure.
    QORIUdfFactoryPrivate_var(part.Container())->CreateTemplateInstance(reference, instance, /*duplicate=*/true);
    return instance;
}

SumModel::SumModel()
    : source{PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument))},
      width{AddParameter(source, "Width", 1)},
      margin{AddParameter(source, "Margin", 2)},
      total{AddParameter(source, "Total", 0)},
      formula{
          QORICkeRelationFactory_var(source->GetFeatContainer())->CreateFormula(total, 0, {{1, width}, {2, margin}})} {
    QORIParmPublisher_var(source)->Append(formula);
    // The width is left out of the components, though the formula uses it, and so becomes the
    // input. The margin is copied and published, so each copy can have its own.
    reference = QORTemplateDefinition::CopyTemplate("Sum", {margin, total, formula})
                    .NameInput(width, "Width")
                    .Publish(margin, "Margin")
                    .Reference();
}

QORICkeParm_var SumModel::AddParameter(const QORISpecObject_var& product, const QORUnicodeString& name, double value) {
    auto parameter = QORICkeParmFactory_var(product->GetFeatContainer())->CreateLiteral(name, value);
    QORIParmPublisher_var(product)->Append(parameter);
    return parameter;
}
