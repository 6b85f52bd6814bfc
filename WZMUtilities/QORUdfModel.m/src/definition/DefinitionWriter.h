#pragma once

#include "templates/QORIUdfExternalView.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

/// Writes the definition of a user-feature reference, of either kind, from the picked components. One object serves
/// one run.
class DefinitionWriter {
public:
    explicit DefinitionWriter(QORISpecObject_var reference) : reference_{std::move(reference)} {}

    /// The older kind answers `False` when a copied axis system had to be made not current; the newer one fails when
    /// it could define no output, and leaves its definition alone when given no components.
    QORResult Write(const QOROptionalObjects& picked);

private:
    /// An input or a parameter of a copy template that was picked whole.
    struct Carried {
        QORBaseUnknown_var object;
        QORUnicodeString role;
    };

    /// A definition is written whole: each attribute of the reference's start-up that it has lost is declared again.
    void DeclareLostAttributes() const;
    void Gather(const QORListValQORBaseUnknown_var& picked);
    void CarryOver(const QORIUdfFeature_var& copyTemplate);
    void SucceedOldComponents();
    void CopyComponents();
    /// Deletes the copies that no definition holds yet, when writing it cannot go on.
    void RemoveLooseCopies() const;
    bool ClearCurrentAxisSystem() const;
    void RecordInputs();
    void SetShapeAndOutputs() const;
    void PlugShapeInput(const QORSpecAttributes& plugs, const QORListValQORISpecObject_var& solids) const;
    void SetSolidOutput(const QORISpecObject_var& solid) const;
    QORListValQORISpecObject_var AutomaticOutputs() const;
    void RestoreCarriedRoles() const;

    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {reference_, name}; }

    QORISpecObject_var reference_;
    bool isSpecification_ = reference_.IsAKindOf(kUserFeatureSpec);
    QORListValQORISpecObject_var gathered_;
    std::vector<Carried> carriedParameters_;
    std::vector<Carried> carriedInputs_;
    QORUdfCopiedList copied_;
    /// In the order of their numbers.
    QORListValQORBaseUnknown_var declaredInputs_;
};
