#pragma once

#include "runtime/QORHandle.h"

/// Replaces a placed template by another.
///
/// The caller holds one handle on the old instance while it calls `SetReplaceOptions`, then `ReplaceInstance` or
/// `InstantiateAndReplace`, and last `EndReplace`.
class QORITemplateInstanceReplace : public QORInterface {
public:
    struct Options {
        bool deleteOld = false;
        /// Whether counterparts are sought for the selections of the old instance's faces and edges.
        bool runValuator = true;
        /// Becomes its part's current feature, and so the place of a new instance.
        QORBaseUnknown_var currentFeature = {};
        /// An empty name, and an absent list, leave what was set before.
        QORUnicodeString newName = {};
        /// The instances whose own features keep their links.
        QOROptionalObjects instances = {};
    };

    virtual QORResult ReservedOperation1() = 0;
    virtual QORResult ReservedOperation2(const QORBaseUnknown_var& object, int& answer) = 0;
    virtual QORResult ReservedOperation3() = 0;

    /// Moves what points at the parameters, and prepares the rest. Fails, changing nothing, when the new instance
    /// lacks one of the old one's outputs or parameters. `valuated` tells whether counterparts were sought.
    virtual QORResult ReplaceInstance(const QORBaseUnknown_var& newInstance, QORUnicodeString& message,
                                      bool& valuated) = 0;
    /// The same with a new instance of `reference` on this one's inputs.
    virtual QORResult InstantiateAndReplace(const QORBaseUnknown_var& reference, QORUnicodeString& message,
                                            QORBaseUnknown_var& newInstance, bool& valuated) = 0;
    virtual QORResult SetReplaceOptions(const Options& options) = 0;
    /// Moves the rest. When something cannot be moved, it fails and keeps the old instance.
    virtual QORResult EndReplace() = 0;
};
using QORITemplateInstanceReplace_var = QORHandle<QORITemplateInstanceReplace>;

// Each switch skips one step of a replacement.
extern bool QORUdfReplaceNoReplace;
extern bool QORUdfReplaceNoParametersReplace;
extern bool QORUdfReplaceNoOutputsReplace;
extern bool QORUdfReplaceNoMainReplace;
extern bool QORUdfReplaceNoEndReplace;
extern bool QORUdfReplaceNoDelete;
