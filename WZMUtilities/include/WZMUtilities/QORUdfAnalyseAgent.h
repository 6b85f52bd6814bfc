#pragma once

#include <vector>

#include "WZMUtilities/Export.h"
#include "templates/QORIUdfExternalView.h"
#include "view/QORPathElement.h"

/// Finds the inputs of a selection: the objects outside it that its features point at.
///
/// Each value of an attribute that leads outside is a *reference*; an *input* is a group of identical references.
/// Both count from 1. A caller hands over the selection, computes once, and then reads or replaces the inputs.
class ExportedByWZMUtilities QORUdfAnalyseAgent {
public:
    enum class Grouping {
        /// Two selections of one face are one input.
        ByLikeness = 0,
        ByIdentity = 1,
    };

    /// Both append to the selection, and pass over what is no feature.
    void SetElementToDuplicate(const QORISpecObject_var& feature);
    void SetListToDuplicate(const QORListValQORBaseUnknown_var& objects);
    const QORListValQORISpecObject_var& GetListToDuplicate() const { return selection_; }

    /// Fails for an empty selection.
    QORResult ComputeExternalReference(Grouping grouping);

    /// Appends the inputs. Before a computation, an absent list stays absent.
    void GetListInputs(QOROptionalObjects& inputs) const;
    /// The attribute of each reference; absent before a computation.
    std::optional<QORSpecAttributes> GetInputAttributes() const;

    /// Sets `filtered` only when every reference of the input accepts the pick.
    void FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered);
    /// Replaces an input in the selected features themselves: all its references, or none.
    QORResult SetNewInput(int number, const QORPathElement& pick);
    /// While set, `SetNewInput` refuses an object that is an input already.
    void SetNoIdenticalInputs(bool refuse) { noIdenticalInputs_ = refuse; }

    /// Tests whether each reference could be replaced by itself, and reports those that could not.
    QORResult ValidateInputs(QORUnicodeString& report) const;

    void Reset();

protected:
    enum class Action { Test, Apply };

    /// Both answer the accepted object, or null.
    QORBaseUnknown_var TestNewInput(const QORPathElement& pick, int number, Action action);
    QORBaseUnknown_var TestReplace(const QORPathElement& pick, int index, Action action);

private:
    struct Reference {
        QORUdfAttributes attribute;
        int position = 0;
        QORISpecObject_var element;
        /// Of the last object that was applied.
        std::optional<bool> reversed;
    };

    bool IsAnInputAlready(const QORBaseUnknown_var& candidate) const;

    QORListValQORISpecObject_var selection_;
    QORList<Reference> references_;
    QOROptionalObjects inputs_;
    bool noIdenticalInputs_ = false;
};
