#pragma once

#include "mechanical/QORMmiDestination.h"
#include "view/QORIContextualSubMenu.h"
#include "view/QORPathElement.h"

/// A placed template, of whatever kind: its inputs, published parameters and outputs.
/// After `Init`, positions of inputs count, from 1, in the order in which the inputs are presented, until the matching
/// `Reset`. The object behind the interface may be shared by every holder of the feature: `Init` and `Reset` pair up,
/// and one holder's pair leaves another's positions as they were.
class QORIUdfFeatureInstance : public QORInterface {
public:
    virtual QORResult Init() = 0;

    virtual QORResult GetInputsNumber(int& count) = 0;
    virtual QORResult GetInputRole(int position, QORUnicodeString& role) = 0;
    virtual QORResult GetInput(int position, QORBaseUnknown_var& input) = 0;
    virtual QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) = 0;
    /// As `GetInput`, but what an import brings in rather than the import.
    virtual QORResult GetSourceInput(const QORUnicodeString& role, QORBaseUnknown_var& source) = 0;
    /// Tests a pick as a new input; `filtered` is set only when it is accepted.
    virtual QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) = 0;
    virtual QORResult FilterInput(const QORUnicodeString& role, const QORPathElement& pick,
                                  QORPathElement& filtered) = 0;
    virtual QORResult SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) = 0;
    virtual QORResult SetNewInput(int position, const QORPathElement& pick) = 0;

    virtual QORResult GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetParameters(QOROptionalObjects& parameters) = 0;
    virtual QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) = 0;

    /// The outputs besides the main result, which is the instance itself.
    virtual QORResult GetOutputsNumber(int& count) = 0;
    virtual QORResult GetOutput(int number, QORBaseUnknown_var& output) = 0;
    virtual QORResult GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) = 0;

    virtual QORResult GetExternalLinks(QOROptionalObjects& links) = 0;
    /// Drops what `Init` prepared.
    virtual QORResult Reset() = 0;
};
using QORIUdfFeatureInstance_var = QORHandle<QORIUdfFeatureInstance>;

class QORIUdfFeatureInstancePrivate : public QORInterface {
public:
    virtual QORResult GetInternalFeaturesPublishedByUdfOutputs(QORListValQORBaseUnknown_var& features) = 0;
    virtual QORResult GetInternalComponents(QOROptionalObjects& components) = 0;
};
using QORIUdfFeatureInstancePrivate_var = QORHandle<QORIUdfFeatureInstancePrivate>;

/// A copy that remembers the copy template that it was made from.
class QORIUdfClonsetInstance : public QORInterface {
public:
    /// With `duplicate` the instance copies the reference's components itself.
    virtual QORResult BuildFromReference(const QORBaseUnknown_var& reference, bool duplicate) = 0;
    /// Matches the inputs against `objects`, and shows the comparison.
    virtual QORResult OpenComparison(const QOROptionalObjects& objects) = 0;
    /// Leaves `input` as it is when the reference has none at that position.
    virtual QORResult GetReferenceInput(int position, QORBaseUnknown_var& input) = 0;
    /// Appends to the list, which is made only when there are copies.
    virtual QORResult GetCopiedComponents(QOROptionalObjects& copies) = 0;
    /// Fails when an input has no value.
    virtual QORResult CheckInputsValuated() = 0;
    /// Appends what the inputs without value still point at, and the visible features of those.
    virtual QORResult GetUnvaluatedInputObjects(QORListValQORBaseUnknown_var& objects) = 0;
    /// Moves all that the copies still take from the matched inputs onto the new inputs.
    virtual QORResult ReplaceMatchedInputs() = 0;
};
using QORIUdfClonsetInstance_var = QORHandle<QORIUdfClonsetInstance>;

/// What an application decides for the user features of its own types. An application that answers only some of
/// these answers `NotImplemented` from the others.
class QORIUdfInstanceCustomize : public QORInterface {
public:
    /// Decides whether a result may go to `place`. With `valid` the place is taken and the standard check skipped;
    /// without it the place is refused, with the reason in `message`, unless the application leaves `standardCheck`
    /// set for the standard check to decide. `reserved` is kept by the caller for later use.
    virtual QORResult IsDestinationValid(const QORMmiDestination& place, bool& valid, QORUnicodeString& message,
                                         bool& standardCheck, bool& reserved) = 0;
    /// Puts the result at `place` itself, instead of the standard insertion. May give the object that it made.
    virtual QORResult AggregateResult(const QORMmiDestination& place, QORUnicodeString& message,
                                      QORBaseUnknown_var& made) = 0;
    /// Appends entries for the contextual menu, which shows them after a separator.
    virtual QORResult GetSubMenu(QORList<QORCmdAccess_var>& items) = 0;
};
using QORIUdfInstanceCustomize_var = QORHandle<QORIUdfInstanceCustomize>;

/// Stands in a list for an element that was lost.
class QORIMmEmptyElem : public QORInterface {
public:
    /// The dimension of the lost element, from 0 to 3.
    virtual QORResult GetDimension(int& dimension) = 0;
    virtual QORResult SetRemovedElement(const QORBaseUnknown_var& element) = 0;
};
using QORIMmEmptyElem_var = QORHandle<QORIMmEmptyElem>;
