/*
 * Registers two types of user feature with the framework during static initialisation, one for
 * solids and one for wireframe. The type word of a reference selects its builder, and the result
 * made from it carries the adapters registered here under the result's type name. When a result or
 * one of its outputs is built, it takes over the body of the feature inside that it stands for.
 * Both types share one set of registrations, and the solid type adds those that place it in a
 * body.
 */
#include "OwnFeatureTypes.h"

#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QOREUserResultKnowledge.h"
#include "WZMUtilities/QOREUserResultOutputKnowledge.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

using namespace OwnFeatureTypes;

// The type word is a template argument by reference, which works because the words are variables
// at namespace scope. Each word thus gets a class of its own, with its own static Serves.
template <const QORUnicodeString& Type>
class Builder final : public QORUserFeatureBuilderAdapter {
public:
    QORUnicodeString GetType() override { return Type; }

    /// Serves the references of its type word, and their spec instances.
    static bool Serves(const QORBaseUnknown_var& reference) {
        QORUnicodeString type;
        const QORIUdfFeatureUser_var user = reference;
        // The handle is tested first, since a reference that does not answer the interface leaves
        // it null. A GetType that fails or a different word also answers false, and the builder is
        // then not offered.
        return user && Succeeded(user->GetType(type)) && type == Type;
    }
};

/// A result shows the geometry of the feature inside that it stands for; so does each of its outputs.
class ResultBuild final : public QORUserResultBuildAdapter {
public:
    QORResult Build() override {
        // Self is either a result or an output, as this class is registered on both; the lookup
        // finds the matching feature inside for either.
        const QORISpecObject_var internal = QORUserServicesResult::GetInternalOutput(Self());
        const QORBody_var body = QORBodyOf(internal);
        // Without a body the build ends in an error before the implementation is touched.
        if (!body) throw QORError{"The user feature has no result to show."};
        QORISpecObject_var(Self())->SetImplementationValue({body});
        return QORResult::Ok;
    }
};

// Wires up one type: the builder on the reference, then the adapters of the result, then those of
// its outputs. Results and outputs have separate classes for most interfaces they share, such as
// QORISpecUpdate and QORIIcon, but use the same ResultBuild.
template <const QORUnicodeString& Type>
void RegisterType(std::string_view result, std::string_view output) {
    // Both types register their builder on the same kind of reference, so Serves has to tell them
    // apart. The word "template" is needed because the registration's type depends on the
    // parameter Type.
    QORRegister<Builder<Type>>("OwnFeatureBuilder")
        .On(kUserFeatureSpec)
        .template AsWhen<QORIUserFeatureBuilder>(Builder<Type>::Serves);
    QORRegister<QOREUserResultInstance>("QOREUserResultInstance")
        .On(result)
        .As<QORIUdfFeatureInstance, QORIUdfFeatureInstancePrivate>();
    QORRegister<QOREUserResultPrivate>("QOREUserResultPrivate")
        .On(result)
        .As<QORIUserResultPrivate, QORIUserResultCallbacks>();
    QORRegister<QOREUserResultTemplateOutputs>("QOREUserResultTemplateOutputs").On(result).As<QORITemplateOutputs>();
    QORRegister<QORUserResultUpdateAdapter>("QORUserResultUpdateAdapter").On(result).As<QORISpecUpdate>();
    QORRegister<ResultBuild>("ResultBuild").On(result, output).As<QORIBuild>();
    QORRegister<QORUserResultBehaviorAdapter>("QORUserResultBehaviorAdapter")
        .On(result)
        .As<QORIMf3DBehavior, QORIMf3DBehavior2>();
    QORRegister<QORUserResultVisuChildrenAdapter>("QORUserResultVisuChildrenAdapter").On(result).As<QORIVisuChildren>();
    QORRegister<QOREUserResultIcon>("QOREUserResultIcon").On(result).As<QORIIcon>();
    QORRegister<QOREUserResultNavigateObject>("QOREUserResultNavigateObject").On(result).As<QORINavigateObject>();
    QORRegister<QOREUserResultCutAndPastable>("QOREUserResultCutAndPastable").On(result).As<QORICutAndPastable>();
    QORRegister<QOREUserResultMechProperties>("QOREUserResultMechProperties").On(result).As<QORIMechanicalProperties>();
    QORRegister<QOREUserResultVisibleChild>("QOREUserResultVisibleChild")
        .On(result)
        .As<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent>();
    QORRegister<QOREUserResultInstanceReplace>("QOREUserResultInstanceReplace")
        .On(result)
        .As<QORITemplateInstanceReplace>();
    QORRegister<QOREUserResultKnowledge>("QOREUserResultKnowledge")
        .On(result)
        .As<QORIAllowUserInfo, QORIDynamicAttributes, QORIInstance, QORIParmPublisher>();

    QORRegister<QOREUserResultOutputUpdate>("QOREUserResultOutputUpdate").On(output).As<QORISpecUpdate>();
    QORRegister<QOREUserResultOutputIconDeleg>("QOREUserResultOutputIconDeleg").On(output).As<QORIIcon>();
    QORRegister<QOREUserResultOutputAliasDeleg>("QOREUserResultOutputAliasDeleg").On(output).As<QORIAlias>();
    QORRegister<QOREUserResultOutputCCPable>("QOREUserResultOutputCCPable").On(output).As<QORICCPable>();
    QORRegister<QOREUserResultOutputSlaveGeometry>("QOREUserResultOutputSlaveGeometry")
        .On(output)
        .As<QORISlaveGeometry>();
    QORRegister<QOREUserResultOutputKnowledge>("QOREUserResultOutputKnowledge")
        .On(output)
        .As<QORIAllowUserInfo, QORIDynamicAttributes, QORIInstance, QORIParmPublisher>();
}

// Initialising this constant runs the lambda, so the registrations happen without a call from the
// application.
const bool registered = [] {
    // The names are built from the type word: MechanicalShapeFeature with UserFeature in front
    // names the result, and Output behind that names its outputs. A new type must keep the three
    // in step.
    RegisterType<kSolid>("UserFeatureMechanicalShapeFeature", "UserFeatureMechanicalShapeFeatureOutput");
    // The solid result takes its place in the chain of its body.
    QORRegister<QORShapeFeatureAdapter>("QORShapeFeatureAdapter")
        .On("UserFeatureMechanicalShapeFeature")
        .As<QORIShapeFeatureBody, QORIPrtProceduralView>();
    QORRegister<QORUserResultImportFormatAdapter>("QORUserResultImportFormatAdapter")
        .On("UserFeatureMechanicalShapeFeature")
        .As<QORIMmiImportFormat>();
    QORRegister<QORUserResultInputDescriptionAdapter>("QORUserResultInputDescriptionAdapter")
        .On("UserFeatureMechanicalShapeFeature")
        .As<QORIInputDescription>();
    // The wireframe type gets the common registrations alone; the three above belong to the solid
    // type.
    RegisterType<kWireframe>("UserFeatureWZMGeom", "UserFeatureWZMGeomOutput");
    return true;
}();

}  // namespace
