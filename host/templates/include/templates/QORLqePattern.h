#pragma once

#include <vector>

#include "feature/QORISpecObject.h"
#include "knowledge/QORILqePatternItem.h"

/// A knowledge pattern: it makes one item of a reference for each list of inputs, and takes the place of its former
/// items when it runs again. Its items carry its identifier and the number of the run that made them, so that it finds
/// them again after its document was saved and opened.
class QORLqePattern {
public:
    /// The inputs of one item by the reference's input numbers, from 1; a null leaves that input without a new one.
    using Inputs = QORListValQORBaseUnknown_var;

    explicit QORLqePattern(QORUnicodeString id) : id_{std::move(id)} {}

    /// Makes the items at `destinationFeature`, in its part. Then each item of the last run is replaced by the new one
    /// of its rank, and those that have none are deleted. When an item cannot be made, its error is thrown and the
    /// items of this run are deleted, so that those of the last run stay as they were.
    QORListValQORBaseUnknown_var Run(const QORBaseUnknown_var& reference, const QORISpecObject_var& destinationFeature,
                                     const std::vector<Inputs>& items) const;

    /// The items that the pattern has in a part, in the order of its tree.
    QORList<QORILqePatternItemInstance_var> ItemsIn(const QORBaseUnknown_var& part) const;

private:
    QORILqePatternItemInstance_var MakeItem(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& part,
                                            const QORISpecObject_var& destinationFeature, const Inputs& inputs,
                                            int version) const;

    QORUnicodeString id_;
};
