#include "WZMUtilities/QORUdfChkRuleInputs.h"

#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "checks/CleanerText.h"
#include "checks/InputRedeclaration.h"
#include "checks/RoleTableRows.h"
#include "definition/InputTables.h"
#include "feature/QORAttributesBackup.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"

namespace {

constexpr char kLocateHint[] =
    " To correct the input, we need to be able to locate a document referenced by this input\n"
    " Try to locate it with File/Desk before launching cleaner.";

/// The attribute in which a relation takes its parameters.
const QORUnicodeString strRelationInputs = "Terms";

QORSpecAttribute TableOf(const QORISpecObject_var& feature) { return {feature, strUdfInputsRoleTable}; }

/// The relation into whose intermediate features an input attribute leads; null when it leads into none.
QORISpecObject_var RelationEnteredBy(const QORSpecAttribute& attribute) {
    const QORSpecAttribute designated = attribute.GetDesignated();
    if (!designated || designated.GetName() == strRelationInputs) return nullptr;
    QORISpecObject_var father = designated.GetOwner()->GetFather();
    while (father && !father.IsAKindOf(kRelation)) father = father->GetFather();
    return father;
}

void SayCleanedOnce(const QORISpecObject_var& feature, QORUnicodeString& report) {
    if (report.IsEmpty()) report = msg::kCleanerInputCleaned(GetUdfSpecDisplayName(feature));
}

bool HasVoidInput(const QORIUdfFeatureInstance_var& instance) {
    instance->Init();
    int count = 0;
    instance->GetInputsNumber(count);
    bool isVoid = false;
    for (int position = 1; position <= count && !isVoid; ++position) {
        QORBaseUnknown_var input;
        instance->GetInput(position, input);
        isVoid = !input;
    }
    instance->Reset();
    return isVoid;
}

}  // namespace

struct QORUdfChkRuleInputs::Run {
    QORISpecObject_var feature;
    Mode mode;
    QORUnicodeString& report;
    int count = 0;
    bool seeksRedundancy = true;
    QORSpecAttributes intoRelations = {};
    /// Whether entries were removed whose attribute is gone, and with it a place that held an input.
    bool lostPlaces = false;

    bool Detects() const { return mode == Mode::Detect; }
    void Say(const QORMessage& message, const QORUnicodeString& help = {}) const {
        AddLine(report, message(GetUdfSpecDisplayName(feature)) + help);
    }
};

QORResult QORUdfChkRuleInputs::CheckObject(const QORBaseUnknown_var& object) {
    QORUnicodeString report;
    const int count = CleanUserFeature(object, Mode::Detect, report);
    if (count > 0) SetTexts(SummaryOf("Invalid input declaration", count), report);
    return OkOrFail(count == 0);
}

int QORUdfChkRuleInputs::CleanUserFeature(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report) {
    if (!feature) return 0;
    if (mode == Mode::Detect) return RunPasses(feature, mode, report);
    // A clean that cannot finish changes nothing, and claims nothing: the feature and the report are as they were.
    const QORAttributesBackup backup{feature};
    const QORUnicodeString before = report;
    try {
        return RunPasses(feature, mode, report);
    } catch (const QORError& error) {
        backup.Restore();
        report = before;
        AddLine(report, msg::kCleanerNotCleaned(GetUdfSpecDisplayName(feature), error.GetNLSMessage()));
        return 1;
    } catch (...) {
        backup.Restore();
        report = before;
        throw;
    }
}

int QORUdfChkRuleInputs::RunPasses(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report) {
    Run run{feature, mode, report};
    CleanRoleTable(run);
    CleanShapeFlag(run);
    if (run.seeksRedundancy) run.count += CleanInputAttributeRedundancy(feature, mode, report);
    run.count += CleanUdfInputRoleTableCoherence(feature, mode, report);
    run.count += CleanUserFeatureParams(feature, mode, report);
    if (run.lostPlaces) KeepAPlaceForEachInput(run);
    return run.count;
}

void QORUdfChkRuleInputs::KeepAPlaceForEachInput(Run& run) {
    const QOREUdfFeatureCommon common{run.feature};
    const QORSpecAttribute roles{run.feature, strUdfInputsRole};
    int count = 0;
    common.GetInputsNumber(count);
    QORUnicodeString homeless;
    for (int number = 1; number <= count; ++number) {
        const auto places = common.FindInput(number);
        const bool held = std::ranges::any_of(places, [&](const auto& name) {
            return static_cast<bool>(QORSpecAttribute{run.feature, name});
        });
        // An input without tag was never read, and has no place to lose.
        if (!held && TagIn(roles.GetString(2 * number - 1)) != 0) homeless = common.GetInputRole(number);
    }
    // A component may still take an input through the place that is gone, which nothing could then change.
    const InputRedeclaration redeclaration{run.feature};
    if (homeless.IsEmpty() && !redeclaration.LeavesAnInputUndeclared()) return;
    if (!redeclaration.IsPossible()) throw QORError{msg::kCleanerInputWithoutPlace(homeless)};
    redeclaration.Apply();
    SayCleanedOnce(run.feature, run.report);
}

void QORUdfChkRuleInputs::CleanUserFeatureInstanceWithVoidInput(const QORBaseUnknown_var& feature) {
    if (!feature.Answers<QORIUdfFeatureInstance>() || !feature.IsAKindOf(kUdfFeature) || !QORUdfIsAInstance(feature) ||
        !HasVoidInput(feature))
        return;
    QORUnicodeString report;
    QORUdfChkRuleInputs{}.CleanUserFeature(feature, Mode::Clean, report);
}

void QORUdfChkRuleInputs::CleanAllUserFeatureInstanceWithVoidInput(const QORDocument_var& document) {
    if (!document) return;
    for (const auto& container : document->ListContainers()) {
        for (const auto& feature : container->ListMembers()) CleanUserFeatureInstanceWithVoidInput(feature);
    }
}

void QORUdfChkRuleInputs::ParseInputRoleTable(const QORSpecAttribute& table, QORListValQORUnicodeString& names,
                                              QORRawCollint& positions) {
    for (const RoleTableRow& row : RowsOf(table)) {
        names.Append(row.name);
        positions.Append(row.position);
    }
}

void QORUdfChkRuleInputs::CleanRoleTable(Run& run) {
    if (!TableOf(run.feature)) {
        run.Say(msg::kCleanerInputType0);
        if (run.Detects()) ++run.count;
        return;
    }
    QORListValQORUnicodeString names;
    QORRawCollint positions;
    ParseInputRoleTable(TableOf(run.feature), names, positions);
    for (int entry = 1; entry <= names.Size(); ++entry) {
        if (const QORSpecAttribute attribute{run.feature, names[entry]}; attribute.GetDesignated()) {
            CleanDesignatingInput(run, attribute);
        } else if (attribute) {
            CleanUndesignatingInput(run, attribute, positions[entry]);
        } else if (run.Detects()) {
            run.count += Found(Priority::Medium);
        } else {
            CleanUselessInputTableEntry(run.feature, names[entry], run.mode, run.report);
            run.lostPlaces = true;
        }
    }
    // The inputs may have been declared anew meanwhile, under the same names.
    run.intoRelations.RemoveIf([](const auto& attribute) { return !RelationEnteredBy(attribute); });
    run.count += CleanUdfInputSpecPointingToIntermediatesOfRelation(run.feature, run.intoRelations);
}

void QORUdfChkRuleInputs::CleanUndesignatingInput(Run& run, const QORSpecAttribute& attribute, int position) {
    const QORUnicodeString help = msg::kCleanerInputType2Help(attribute.GetName());
    if (Succeeded(CleanInputAttributeDirectOnFeature(run.feature, attribute, position, run.mode, run.report))) {
        if (run.Detects()) run.Say(msg::kCleanerInputType2, help);
    } else if (Succeeded(UnsetAttributeDuToIntermediateFeaturesOfRelation(run.feature, attribute, position, run.mode,
                                                                          run.report))) {
        if (run.Detects()) run.seeksRedundancy = false;
    } else if (Failed(CleanUnsetInputAttributes(run.feature, attribute, position, run.mode, run.report))) {
        run.Say(msg::kCleanerInputType2, help);
        ++run.count;
        return;
    }
    if (run.Detects()) {
        run.count += Found(Priority::Medium);
    } else {
        run.Say(msg::kCleanerInputCleaned);
    }
}

void QORUdfChkRuleInputs::CleanDesignatingInput(Run& run, const QORSpecAttribute& attribute) {
    if (!attribute.GetDesignated().GetOwner()->IsUnder(run.feature)) {
        run.Say(msg::kCleanerInputType3);
        if (run.Detects()) ++run.count;
        return;
    }
    const QORISpecObject_var relation = RelationEnteredBy(attribute);
    if (relation && run.Detects()) {
        run.count += Found(Priority::Medium);
        run.Say(msg::kCleanerInputType7,
                msg::kCleanerInputType7Help(attribute.GetName(), GetUdfSpecDisplayName(relation)));
    } else if (relation && !run.intoRelations.Contains(attribute)) {
        run.intoRelations.Append(attribute);
    }
}

void QORUdfChkRuleInputs::CleanShapeFlag(Run& run) {
    QOROptionalObjects outputs;
    if (const QORIUdfFeatureUser_var user = run.feature) user->GetOutputs(outputs);
    // The build reads a missing flag as 0, and so does the rule.
    const QORSpecAttribute flag{run.feature, strUdfShapeFeature};
    if (!outputs || outputs->IsEmpty() || !(*outputs)[1]) return;

    const QORBaseUnknown_var main = (*outputs)[1];
    const QORIMf3DBehavior2_var behavior = main;
    const bool isSolid = QORIsASolid(main);
    const bool isVolume = behavior && Succeeded(behavior->IsAVolume());
    const bool isShapeFeature = !isVolume && (isSolid || QORUdfGetDimension(main) == 3);
    if (isShapeFeature ? flag.GetInteger() != 1 : !isSolid && flag.GetInteger() != 0) {
        ++run.count;
        SetStatus(QORUdfIsAReference(run.feature) ? Status{true, Priority::Medium} : Status{});
        run.Say(msg::kCleanerType);
    }
    if (run.Detects() || (!flag && !isShapeFeature)) return;
    if (!isShapeFeature) return flag.Unset();
    QORISpecAttrAccess_var(run.feature)
        ->AddAttribute(QORISpecAttrKey::Single(strUdfShapeFeature, QORAttrKind::Integer, QORAttrQuality::In))
        .SetInteger(1);
}

QORResult QORUdfChkRuleInputs::CleanInputAttributeDirectOnFeature(const QORISpecObject_var& feature,
                                                                  const QORSpecAttribute& attribute, int position,
                                                                  Mode mode, QORUnicodeString& report) {
    if (!feature || !attribute) return QORResult::Fail;
    const QORISpecObject_var input = attribute.GetSpecObject(position);
    if (mode == Mode::Detect && !input && attribute.TestAttributeValue()) AddLine(report, kLocateHint);
    if (mode == Mode::Detect || !input) return OkOrFail(input != nullptr);

    QORSpecAttributes holders = input->ListPointing();
    holders.RemoveIf(
        [&](const auto& holder) { return !holder.GetAttrKey().HoldsLinks() || !holder.GetOwner()->IsUnder(feature); });
    if (holders.IsEmpty()) return QORResult::Fail;
    // Taking a place that is declared already would leave another one out of reach.
    QORSpecAttributes undeclared = holders;
    for (const auto& other : InputAttributesOf(feature)) undeclared.RemoveValue(other.GetDesignated());
    return OkOrFail(QORTry([&] { attribute.Designate((undeclared.IsEmpty() ? holders : undeclared).Last()); }));
}

QORResult QORUdfChkRuleInputs::UnsetAttributeDuToIntermediateFeaturesOfRelation(const QORISpecObject_var& feature,
                                                                                const QORSpecAttribute& attribute,
                                                                                int position, Mode mode,
                                                                                QORUnicodeString& report) {
    if (!attribute) return QORResult::Fail;
    const auto rows = RowsOf(TableOf(feature));
    const auto own = std::ranges::find_if(
        rows, [&](const auto& row) { return row.name == attribute.GetName() && row.position == position; });
    if (own == rows.end() || own->tag.IsEmpty()) return QORResult::Fail;

    for (const RoleTableRow& row : rows) {
        const QORSpecAttribute designated = QORSpecAttribute{feature, row.name}.GetDesignated();
        if (row.tag != own->tag || !designated || designated.GetName() != strRelationInputs ||
            !designated.GetOwner().IsAKindOf(kRelation))
            continue;
        if (mode == Mode::Clean) return OkOrFail(RemoveFirstRow(TableOf(feature), attribute.GetName()));
        AddLine(report, msg::kCleanerInputType8(GetUdfSpecDisplayName(feature)));
        report += msg::kCleanerInputType8Help(attribute.GetName(), GetUdfSpecDisplayName(designated.GetOwner()));
        return QORResult::Ok;
    }
    return QORResult::Fail;
}

QORResult QORUdfChkRuleInputs::CleanUnsetInputAttributes(const QORISpecObject_var& feature,
                                                         const QORSpecAttribute& attribute, int position, Mode mode,
                                                         QORUnicodeString&) {
    if (!feature || attribute.GetSpecObject(position)) return QORResult::Fail;
    const InputRedeclaration redeclaration{feature};
    if (!redeclaration.IsPossible()) return QORResult::Fail;
    if (mode == Mode::Clean) redeclaration.Apply();
    return QORResult::Ok;
}

QORResult QORUdfChkRuleInputs::CleanUselessInputTableEntry(const QORISpecObject_var& feature,
                                                           const QORUnicodeString& name, Mode mode,
                                                           QORUnicodeString& report) {
    while (mode == Mode::Clean && RemoveFirstRow(TableOf(feature), name)) SayCleanedOnce(feature, report);
    return QORResult::Ok;
}

int QORUdfChkRuleInputs::CleanUdfInputSpecPointingToIntermediatesOfRelation(const QORISpecObject_var& feature,
                                                                            const QORSpecAttributes& attributes) {
    int removed = 0;
    for (const auto& attribute : attributes) {
        if (RemoveFirstRow(TableOf(feature), attribute.GetName())) ++removed;
    }
    return removed == attributes.Size() ? removed : 0;
}

int QORUdfChkRuleInputs::CleanInputAttributeRedundancy(const QORISpecObject_var& feature, Mode mode,
                                                       QORUnicodeString& report) {
    std::vector<std::pair<QORSpecAttribute, int>> places;
    std::vector<int> redundant;
    int count = 0;
    for (const RoleTableRow& row : RowsOf(TableOf(feature))) {
        const std::pair place{QORSpecAttribute{feature, row.name}.GetDesignated(), row.position};
        if (!place.first) continue;
        const int earlier = static_cast<int>(std::ranges::count(places, place));
        if (earlier != 0) redundant.push_back(row.index);
        count += earlier;
        places.push_back(place);
    }
    if (count == 0) return 0;
    if (mode == Mode::Clean) {
        for (const int index : std::views::reverse(redundant)) TableOf(feature).RemovePosition(index);
        SayCleanedOnce(feature, report);
        return 0;
    }
    Found(Priority::Medium);
    AddLine(report, msg::kCleanerInputType5(GetUdfSpecDisplayName(feature)) + msg::kCleanerInputType5Help());
    return count;
}

int QORUdfChkRuleInputs::CleanUdfInputRoleTableCoherence(const QORISpecObject_var& feature, Mode mode,
                                                         QORUnicodeString& report) {
    const auto rows = RowsOf(TableOf(feature));
    int count = 0;
    bool holdsAnInput = false;
    for (const auto& attribute : InputAttributesOf(feature)) {
        const QORUnicodeString name = attribute.GetName();
        if (std::ranges::find(rows, name, &RoleTableRow::name) != rows.end()) continue;
        if (mode == Mode::Detect) {
            count += Found(Priority::Low);
            AddLine(report,
                    msg::kCleanerInputType6(GetUdfSpecDisplayName(feature)) + msg::kCleanerInputType6Help(name));
        } else if (attribute.GetDesignated()) {
            holdsAnInput = true;
        } else {
            QORISpecAttrAccess_var(feature)->RemoveAttribute(name);
            SayCleanedOnce(feature, report);
        }
    }
    // Removing an attribute that still leads to what a component takes from outside would cut that input off.
    if (!holdsAnInput) return count;
    if (const InputRedeclaration redeclaration{feature}; redeclaration.IsPossible()) {
        redeclaration.Apply();
        SayCleanedOnce(feature, report);
    }
    return count;
}

int QORUdfChkRuleInputs::CleanUserFeatureParams(const QORISpecObject_var& feature, Mode mode,
                                                QORUnicodeString& report) {
    const QORSpecAttribute parameters{feature, strUdfParameters};
    const QORSpecAttribute roles{feature, strUdfParamRoles};
    if (!parameters.TestAttributeValue()) return 0;
    int count = 0;
    const auto tell = [&](const QORUnicodeString& name) {
        if (mode == Mode::Detect) count += Found(Priority::High);
        AddLine(report, mode == Mode::Detect ? msg::kCleanerInvalidParm(name) + msg::kCleanerInvalidParmHelp()
                                             : msg::kCleanerParmCleaned(name));
    };
    if (!parameters.IsList() || !parameters.GetAttrKey().HoldsFeatures()) {
        tell({});
        if (mode == Mode::Clean) parameters.Unset();
        return count;
    }
    const QORDocument_var document = QORDocumentOf(feature);
    if (!document || !roles.TestAttributeValue()) return 0;
    for (int position = 1; position <= parameters.GetListSize(); ++position) {
        const QORISpecObject_var parameter = parameters.GetSpecObject(position);
        if (parameter && QORDocumentOf(parameter) == document) continue;
        tell(parameter ? parameter->GetDisplayName() : QORUnicodeString{});
        if (mode == Mode::Detect) continue;
        if (position <= roles.GetListSize()) roles.RemovePosition(position);
        parameters.RemovePosition(position--);
    }
    return count;
}
