/*
 * Compares a fixed table of late types and interfaces with what the dictionary lists. Of turns an
 * interface type into a row, IsRegistered looks for that row among the registrations, and the test
 * walks the table. The check goes one way: a row without its registration fails, while a
 * registration that the table does not mention passes unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIParmPublisher.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfInstantiate.h"

namespace {

// One expected pair. The view and the name pointer own nothing, so their text must outlive the
// row; the string literals and typeid names used here last as long as the program.
struct Answer {
    std::string_view lateType;
    QORInterfaceId interface;
    const char* interfaceName;
};

// The identifier that is compared and the name that is printed both come from the one template
// argument, so they cannot drift apart.
template <class Interface>
Answer Of(std::string_view lateType) {
    return {lateType, QORIdOf<Interface>(), typeid(Interface).name()};
}

// Both halves must match in the same entry: the late type listed with another interface, or the
// interface listed under another late type, does not count.
bool IsRegistered(const Answer& answer) {
    const auto entries = QORDictionary::List();
    return std::ranges::any_of(entries, [&](const QORDictionary::Registration& entry) {
        return entry.lateType == answer.lateType && entry.interface == answer.interface;
    });
}

}  // namespace

// What each kind of template answers once the library is loaded; every one of them is reached by a caller outside it.
TEST(Registrations, EveryTemplateKindAnswersItsInterfaces) {
    const Answer answers[] = {
        Of<QORIUdfFeature>("UdfTemplate"),
        Of<QORIUdfInstantiate>("UdfTemplate"),
        Of<QORIUdfUIInstantiate>("UdfTemplate"),
        Of<QORIUdfFeature>("UdfGenericTemplate"),
        Of<QORIUdfInstantiate>("UdfGenericTemplate"),
        Of<QORIUdfUIInstantiate>("UdfGenericTemplate"),
        Of<QORIUdfClonsetInstance>("UdfTemplateInstance"),
        Of<QORIUdfFeature>("UdfFeature"),
        Of<QORIUdfInstantiate>("UdfFeature"),
        Of<QORIUdfUIInstantiate>("UdfFeature"),
        Of<QORIUdfFeatureInstance>("UdfFeature"),
        Of<QORIAlias>("UdfFeature"),
        Of<QORITerTechResUpdateEvents>("UdfFeature"),
        Of<QORITerTechResParameterSetToPropagate>("UdfFeature"),
        Of<QORIAlias>("UdfFeatureOutput"),
        Of<QORIUdfFeature>("UserFeatureSpec"),
        Of<QORIUdfInstantiate>("UserFeatureSpec"),
        Of<QORIUdfUIInstantiate>("UserFeatureSpec"),
        Of<QORIUdfInstantiate>("UdfObjectDuplicator"),
        Of<QORIUdfFeatureInstance>("WZMTool"),
        Of<QORIUdfInstantiate>("WZMTool"),
        Of<QORIUdfFactory>("QORFeatCont"),
        Of<QORIUdfFactory>("QORPrtCont"),
        Of<QORIUdfFeature>("dteDocTemplate"),
        Of<QORIUdfInstantiate>("dteDocTemplate"),
        Of<QORIUdfUIInstantiate>("dteDocTemplate"),
        Of<QORIDocumentTemplate>("dteDocTemplate"),
        Of<QORIMetaInputs>("dteDocTemplate"),
        Of<QORIUdfFeature>("evwExternalView"),
        Of<QORIUdfFeatureInstance>("evwExternalView"),
        Of<QORITemplateOutputs>("evwExternalView"),
        // What applications attach to their own types of user result and its outputs.
        Of<QORIParmPublisher>("QORNull"),
        Of<QORIInstance>("QORNull"),
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every missing row.
    for (const Answer& answer : answers)
        EXPECT_TRUE(IsRegistered(answer)) << answer.lateType << " does not answer " << answer.interfaceName;
}
