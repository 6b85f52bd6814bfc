/*
 * Builds a mechanical part feature by feature. The geometric Add methods name a type, its inputs
 * and its numbers and pass them to Add, which creates the feature, fills it, places it by the
 * current feature and makes it current. Call order therefore matters: each such feature lands
 * where the previous call or SetCurrentFeature left off. Bodies and sets are appended under a
 * chosen father and also become current, while parameters and formulas leave the current feature
 * alone.
 */
#include "mechanical/QORPartModeller.h"

#include "document/QORDocumentServices.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORScopeExit.h"

using namespace QORMechanicalKeys;

QORPartModeller::QORPartModeller() : QORPartModeller{QORDocumentServices::New(kPartDocument)} {}

QORPartModeller::QORPartModeller(const QORDocument_var& partDocument)
    : part_{QORPartOf(partDocument->GetMainContainer())} {}

void QORPartModeller::SetCurrentFeature(const QORISpecObject_var& feature) const {
    QORIPrtManagement_var(part_)->SetCurrentFeature(feature);
}

QORISpecObject_var QORPartModeller::Find(const QORUnicodeString& name) const {
    const auto found = Container()->FindByName(name);
    // Lists count from 1, so this is the first match when several features share the name.
    return found.IsEmpty() ? nullptr : found[1];
}

double QORPartModeller::Volume() const {
    // Brings the part up to date first, so that the measure takes in features added since the last
    // update.
    Part()->Update();
    // Only the main body is measured: solids in bodies made by AddBody count once they are
    // assembled into it.
    const QORBody_var solid = QORBodyOf(MainBody());
    return solid ? solid->GetMeasure() : 0;
}

QORISpecObject_var QORPartModeller::AddBody(const QORUnicodeString& name) const {
    auto body = QORCreateFeature(Container(), kMechanicalCatalog, kHybridBody, name);
    // Goes directly under the part, whatever is current; being made current then draws the next
    // features to it.
    QORIDescendants_var(part_)->Append(body);
    SetCurrentFeature(body);
    return body;
}

QORISpecObject_var QORPartModeller::AddSet(QORSetType type, const QORUnicodeString& name,
                                           const QORISpecObject_var& parent) const {
    // Without a parent the set goes directly under the part.
    const QORIDescendants_var siblings = parent ? parent : Part();
    auto set = QORCreateFeature(Container(), kMechanicalCatalog, kWZMTool, name);
    QORIWZMTool_var(set)->SetType(type);
    siblings->Append(set);
    SetCurrentFeature(set);
    return set;
}

QORISpecObject_var QORPartModeller::AddPoint(QORMathPoint position) const {
    return Add(kPoint, {}, {{strX, position.x}, {strY, position.y}, {strZ, position.z}});
}

QORISpecObject_var QORPartModeller::AddPointBetween(Input start, Input end, double ratio) const {
    return Add(kPointBetween, {{strStart, start}, {strEnd, end}}, {{strRatio, ratio}});
}

QORISpecObject_var QORPartModeller::AddLine(Input start, Input end) const {
    return Add(kLine, {{strStart, start}, {strEnd, end}});
}

QORISpecObject_var QORPartModeller::AddOffsetPlane(Input support, double offset) const {
    return Add(kOffsetPlane, {{strSupport, support}}, {{strOffset, offset}});
}

QORISpecObject_var QORPartModeller::AddAxisSystem(Input origin, Input support, Input firstAxis) const {
    return Add(kAxisSystem, {{strOrigin, origin}, {strSupport, support}, {strFirstAxis, firstAxis}});
}

QORISpecObject_var QORPartModeller::AddCircle(Input support, Input centre, double radius) const {
    return Add(kCircle, {{strSupport, support}, {strCentre, centre}}, {{strRadius, radius}});
}

QORISpecObject_var QORPartModeller::AddRectangle(Input support, Input centre, double width, double length) const {
    return Add(kRectangle, {{strSupport, support}, {strCentre, centre}}, {{strWidth, width}, {strLength, length}});
}

QORISpecObject_var QORPartModeller::AddPad(Input profile, double height) const {
    return Add(kPad, {{strProfile, profile}}, {{strHeight, height}});
}

QORISpecObject_var QORPartModeller::AddPocket(Input profile, double depth) const {
    // The depth is given as a positive number. The pocket's build negates it: 10 here extrudes the
    // profile by -10, the opposite way from a pad of height 10.
    return Add(kPocket, {{strProfile, profile}}, {{strDepth, depth}});
}

QORISpecObject_var QORPartModeller::AddAssemble(const QORISpecObject_var& body) const {
    auto assemble = Add(kAssemble, {});
    // Add has already placed the feature and dropped its own undo, so a failure to set the operand
    // must be undone here. This goes through the life cycle object, which for a solid in a chain
    // also closes the gap it leaves.
    QORScopeExit undo{[&] { LifeCycleObject_var(assemble)->remove(); }};
    QORSpecAttribute{assemble, strOperand}.SetSpecObject(body);
    undo.Dismiss();
    return assemble;
}

QORISpecObject_var QORPartModeller::AddImport(const QORPathElement& pick) const {
    auto import = QORMfImportServices::Import(pick, Container(), QORMmuPartInfrastructureSettings::Current());
    QORMmrPlace(import, QORMmiDestination::At(part_->GetCurrentFeature()));
    // An import that is a parameter does not become current, so later features still go where they
    // would have gone without it.
    if (!import.Answers<QORICkeParm>()) SetCurrentFeature(import);
    return import;
}

QORICkeParm_var QORPartModeller::AddParameter(const QORUnicodeString& name, const QORCkeValue& value) const {
    auto parameter = QORICkeParmFactory_var(Container())->CreateLiteral(name, value);
    parameter->SetAccess(QORCkeAccess::UserDeletable);
    QORMmrPlace(parameter, {});
    return parameter;
}

QORICkeRelation_var QORPartModeller::AddFormula(const QORICkeParm_var& output, double constant,
                                                const QORList<QORCkeTerm>& terms) const {
    auto formula = QORICkeRelationFactory_var(Container())->CreateFormula(output, constant, terms);
    QORMmrPlace(formula, {});
    return formula;
}

QORISpecObject_var QORPartModeller::Add(std::string_view type, std::initializer_list<NamedInput> inputs,
                                        std::initializer_list<NamedNumber> numbers) const {
    auto feature = QORCreateFeature(Container(), kMechanicalCatalog, type);
    // Covers everything up to placing: an input, number or destination that throws leaves no
    // half-filled feature behind.
    QORScopeExit undo{[&] { feature->Remove(); }};
    for (const auto& [attribute, value] : inputs) {
        // A null input leaves its attribute unset, so an optional one can be passed as null: an
        // axis system given only an origin gets only that attribute.
        if (value) QORSetInput({feature, attribute}, value);
    }
    for (const auto& [attribute, value] : numbers) {
        // A number is not stored bare: the attribute points to a new literal parameter that
        // carries the attribute's name.
        QORSpecAttribute{feature, attribute}.SetSpecObject(
            QORICkeParmFactory_var(Container())->CreateLiteral(attribute, value));
    }
    // The destination must be read before the new feature becomes current. After AddPad, AddPocket
    // finds the pad here and is placed by it.
    QORMmrPlace(feature, QORMmiDestination::At(part_->GetCurrentFeature()));
    // Once placed, the feature stays, even if making it current throws.
    undo.Dismiss();
    SetCurrentFeature(feature);
    return feature;
}
