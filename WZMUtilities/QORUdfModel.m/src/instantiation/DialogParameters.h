#pragma once

#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "definition/LiteralCopies.h"
#include "knowledge/QORICkeRelation.h"
#include "templates/QORIUdfFeature.h"

/// Stand-ins for the published parameters of a copy template, which the user values before there is anything to value.
/// They lie in the destination, without father, for as long as this object lives.
class DialogParameters {
public:
    DialogParameters(const QORIUdfFeature_var& reference, const QORIContainer_var& container);
    DialogParameters(const DialogParameters&) = delete;
    DialogParameters& operator=(const DialogParameters&) = delete;
    /// Also removes the formulas written for the stand-ins, but for those that drive a copy which is still there.
    ~DialogParameters();

    const QORIContainer_var& Container() const { return container_; }
    /// With no parameters, absent lists stay absent.
    void AppendTo(QOROptionalObjects& parameters, QOROptionalTexts& roles) const;

    /// Gives the agent's copies of the published parameters the values, constraints and formulas of the stand-ins.
    /// A failure is reported as fatal.
    QORResult DuplicateParameters(const QORIUdfFeature_var& reference, const QORUdfDuplicateAgentFormat& agent);

private:
    bool Transfer(const QORICkeParm_var& standIn, const QORICkeParm_var& copy);

    QORIContainer_var container_;
    QORList<QORICkeParm_var> standIns_;
    QORListValQORUnicodeString roles_;
    QORList<QORICkeRelation_var> movedFormulas_;
};
