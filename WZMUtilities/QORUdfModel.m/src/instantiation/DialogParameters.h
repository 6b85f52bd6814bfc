#pragma once

#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "knowledge/QORICkeParm.h"
#include "templates/QORIUdfFeature.h"

/// Stand-ins for the published parameters of a copy template, which the user values before there is anything to value.
/// They lie in the destination, without father, for as long as this object lives.
class DialogParameters {
public:
    DialogParameters(const QORIUdfFeature_var& reference, const QORIContainer_var& container);
    DialogParameters(const DialogParameters&) = delete;
    DialogParameters& operator=(const DialogParameters&) = delete;
    ~DialogParameters();

    const QORIContainer_var& Container() const { return container_; }
    /// With no parameters, absent lists stay absent.
    void AppendTo(QOROptionalObjects& parameters, QOROptionalTexts& roles) const;

    /// Gives the agent's copies of the published parameters the values, constraints and formulas of the stand-ins.
    /// A failure is reported as fatal.
    QORResult DuplicateParameters(const QORIUdfFeature_var& reference, const QORUdfDuplicateAgentFormat& agent) const;

private:
    QORIContainer_var container_;
    QORList<QORICkeParm_var> standIns_;
    QORListValQORUnicodeString roles_;
};

/// The published parameters of a template; none for what is no template.
QORListValQORBaseUnknown_var PublishedParametersOf(const QORIUdfFeature_var& reference);

/// Gives `target` the range, permitted values and tolerances of `source`.
void CopyTypedLiteral(const QORICkeParm_var& source, const QORICkeParm_var& target);
