#pragma once

#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfInstantiateAdapter.h"

/// An instantiation that has its destination, to be taken through its further steps one by one.
struct Instantiation {
    Instantiation(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& where)
        : object{QORIUdfInstantiate_var{reference}} {
        QORPathElement path;
        EXPECT_EQ(object->SetDestinationPath(QORPathOf(where), path, destination), QORResult::Ok);
    }

    const QORHandle<QORUdfInstantiateAdapter>& operator->() const { return object; }

    QORResult SetInput(const QORUnicodeString& role, const QORBaseUnknown_var& input) const {
        return object->SetNewInputByRole(role, QORPathOf(input));
    }
    QORICkeParm_var Parameter(const QORUnicodeString& role) const {
        QOROptionalObjects parameters;
        QOROptionalTexts roles;
        object->GetParameters(parameters, roles);
        return parameters.value()[roles.value().Locate(role)];
    }
    QORResult Instantiate() const { return object->Instantiate(destination); }

    QORHandle<QORUdfInstantiateAdapter> object;
    QORBaseUnknown_var destination;
};

/// Takes an instantiation through its last steps, whatever inputs it has been given, and answers the new features.
inline QORListValQORISpecObject_var FinishAll(const Instantiation& placing) {
    QOROptionalObjects elements;
    EXPECT_EQ(placing.Instantiate(), QORResult::Ok);
    EXPECT_EQ(placing->GetInstantiatedElements(elements), QORResult::Ok);
    EXPECT_EQ(placing->EndInstantiate(), QORResult::Ok);
    return QOROrEmpty(std::move(elements));
}

/// Matches a snapshot in which a link other than that to a reference leads out of the document.
inline auto HasAnotherFarLink() { return testing::ContainsRegex(" ([^U ]|Udf[^R])[^ =]*=[^ ]*\\(far\\)"); }

/// The roles of the inputs that a placed template presents.
inline std::vector<std::string> RolesOf(const QORIUdfFeatureInstance_var& instance) {
    int count = -1;
    instance->GetInputsNumber(count);
    std::vector<std::string> roles;
    for (int position = 1; position <= count; ++position) {
        QORUnicodeString role;
        instance->GetInputRole(position, role);
        roles.push_back(role.Utf8());
    }
    return roles;
}

/// A part with two points for a chain to stand on, in its current set.
struct ChainSite : QORPartModeller {
    static constexpr QORMathPoint kStart{0, 0, 0};
    static constexpr QORMathPoint kEnd{0, 2048, 0};

    Instantiation Begin(const QORBaseUnknown_var& reference) const {
        Instantiation instantiation{reference, Part()};
        EXPECT_EQ(instantiation.SetInput("Start", start), QORResult::Ok);
        EXPECT_EQ(instantiation.SetInput("End", end), QORResult::Ok);
        return instantiation;
    }

    QORISpecObject_var set = AddSet(QORSetType::Unordered, "Site");
    QORISpecObject_var start = Named(AddPoint(kStart), "Start");
    QORISpecObject_var end = Named(AddPoint(kEnd), "End");
};
