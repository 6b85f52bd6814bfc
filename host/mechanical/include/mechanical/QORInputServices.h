#pragma once

#include <optional>

#include "feature/QORISpecObject.h"
#include "view/QORPathElement.h"

/// Writes an input of a feature, and answers what the attribute then holds there.
///
/// A feature aggregates the selections and imports that are made for it: a picked face or edge, or another feature's
/// selection, becomes a selection of its own. One that no input holds any more is deleted.
QORISpecObject_var QORSetInput(const QORSpecAttribute& attribute, const QORBaseUnknown_var& input, int position = 0);

/// Why `candidate` cannot be held by an attribute: it is of the wrong kind, or it depends on the attribute's owner.
/// Nothing when it can. To learn its kind, the candidate is updated.
std::optional<QORUnicodeString> QORRefusalOfInput(const QORSpecAttribute& attribute,
                                                  const QORBaseUnknown_var& candidate);

/// Whether a feature takes the normal or the direction of an input the other way round.
bool QORIsInputReversed(const QORSpecAttribute& attribute);
void QORSetInputReversed(const QORSpecAttribute& attribute, bool reversed);

/// The way round in which the user means a plane or a direction that is about to become an input. It is not saved.
class QORIOrientationFlag : public QORInterface {
public:
    virtual bool IsReversed() const = 0;
    virtual void SetReversed(bool reversed) = 0;
};
using QORIOrientationFlag_var = QORHandle<QORIOrientationFlag>;

class QORMmuPartAgent {
public:
    /// Whether a pick can become an input of a feature that lies, or will lie, after `place`, which may be null.
    /// Beyond passing `QORRefusalOfInput`, it must not come after that place, and one in another part must be picked
    /// through an assembly. A refusal gives its reason in `message`.
    static QORResult IsSelectionValid(const QORPathElement& pick, const QORSpecAttribute& attribute,
                                      QORUnicodeString& message, const QORISpecObject_var& place);
};
