#pragma once

#include "feature/QORIContainer.h"
#include "templates/QORIUdfExternalView.h"
#include "view/QORPathElement.h"

enum class QORUdfReplaceMode {
    /// Makes the new input ready, and writes nothing.
    Prepare = 0,
    /// Makes it ready and writes it.
    Apply = 1,
    /// Only tests it.
    Verify = 2,
};

/// Replaces the inputs of features. The candidate is the leaf of `pick`.
class QORUdfServicesReplace {
public:
    /// Whether two objects are one input: the same object, selections of the same cell, or imports of one source.
    static bool AreIdenticalFeature(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second);

    /// The candidate, or null when it is of the wrong kind or would make a cycle. `message` then says which.
    static QORBaseUnknown_var VerifyReplace(const QORUdfAttributes& attribute, const QORPathElement& pick,
                                            QORUnicodeString* message = nullptr);

    /// The feature that can stand for the candidate in `container`; null when it is refused.
    ///
    /// A picked face or edge becomes a selection feature, and an element of another part an import. Unless it is
    /// written, such a feature lasts only as long as the handle that is answered here, or a copy of that handle.
    static QORBaseUnknown_var PrepareReplace(const QORUdfAttributes& attribute, const QORPathElement& pick,
                                             const QORIContainer_var& container, int position, QORUdfReplaceMode mode);

    /// Writes a prepared input at a position, or at the end of a list that is too short, the way round that its
    /// orientation flag says. Answers what the attribute then holds there.
    static QORISpecObject_var DoReplace(const QORUdfAttributes& attribute, int position,
                                        const QORBaseUnknown_var& input);
};

class QORUdfPathAnalyse {
public:
    /// The path of `element` as seen from `context`; empty when it has none.
    static QORPathElement FromElemToPath(const QORBaseUnknown_var& element, const QORPathElement& context);
};
