#pragma once

#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "knowledge/QORLqeServices.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

/// A duplication agent that is set up to copy some features into a part.
struct Duplication : QORUdfDuplicateAgentFormat {
    Duplication(const QORListValQORBaseUnknown_var& features, const QORPartModeller& into) {
        SetDestinationContainer(into.Container());
        SetListToDuplicate(features);
    }

    QORResult Validate() { return ValidateListToDuplicate(Purpose::Instantiation); }

    QORResult Choose(const QORBaseUnknown_var& oldInput, const QORPathElement& pick) {
        return SetNewInput(GetListInputs().Locate(oldInput), pick);
    }

    /// Places and keeps the copies.
    QORListValQORISpecObject_var Finish(const QORISpecObject_var& where, Purpose purpose = Purpose::Instantiation) {
        EXPECT_EQ(Duplicate(QORPathOf(where)), QORResult::Ok);
        QORListValQORISpecObject_var copies = QOROrEmpty(GetListSelectedDuplicated());
        EXPECT_EQ(ValidateDuplicate(), QORResult::Ok);
        // The knowledge layer hears that the instantiation has ended.
        const int finished = QORLqeServices::CountFinished();
        EXPECT_EQ(EndDuplicate(purpose), QORResult::Ok);
        EXPECT_EQ(QORLqeServices::CountFinished(), finished + 1);
        return copies;
    }
};

/// A new part with two points in an unordered set, which is current.
struct TwoPoints : QORPartModeller {
    static constexpr QORMathPoint kStart{0, 0, 0};
    static constexpr QORMathPoint kEnd{0, 2048, 0};

    QORISpecObject_var set = AddSet(QORSetType::Unordered, "Target");
    QORISpecObject_var start = Named(AddPoint(kStart), "Start");
    QORISpecObject_var end = Named(AddPoint(kEnd), "End");
};
