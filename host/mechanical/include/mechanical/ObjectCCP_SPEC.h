#pragma once

#include "mechanical/QORICutAndPastable.h"

/// The usual share of a feature in its own copy, for a type that does some of it its own way.
///
/// In a paste, the container asks each such source with `BoundaryExtract` whether it comes along, and calls `Update` on
/// each such copy before it places those that are still without father.
class ObjectCCP_SPEC : public QORExtension<QORICutAndPastable> {
public:
    void Create(QORBaseUnknown_Associations& table) override { Container()->Create(table); }
    /// Tells the views that it is a copy, and leaves its place to the container.
    void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) override;
    void BoundaryExtract(QORListValQORISpecObject_var& objects, const QORFormat* format) override {
        Container()->BoundaryExtract(objects, format);
    }
    QORClipboardContent Extract(const QORListValQORISpecObject_var& features) override {
        return Container()->Extract(features);
    }
    /// Deletes them in the way that their types ask for.
    void BoundaryRemove(const QORListValQORISpecObject_var& objects, const QORFormat* format) override;
    QORListValQORISpecObject_var Paste(const QORListValQORISpecObject_var& features, const QORPathElement& target,
                                       const QORFormat& format) override {
        return Container()->Paste(features, target, format);
    }

private:
    QORICutAndPastable_var Container() const { return QORISpecObject_var(Self())->GetFeatContainer(); }
};

class ImplementationCCP_SPEC {
public:
    /// The features of `container` among `objects`, without those that lie below another.
    static QORListValQORISpecObject_var SpecBoundaryConvert(const QORListValQORBaseUnknown_var& objects,
                                                            const QORIContainer_var& container);
};
