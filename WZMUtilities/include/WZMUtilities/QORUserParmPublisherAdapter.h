#pragma once

#include "WZMUtilities/Export.h"
#include "knowledge/QORCkeInstanceAdapter.h"

/// A user feature of the newer kind, a reference or a placed result, as a knowledge publisher: after the children that
/// were appended to it come those that it publishes. It is never visited in depth. A class derived from it changes
/// what is published by overriding the second `AddChildren`.
class ExportedByWZMUtilities QORUserParmPublisherAdapter : public QORCkeInstanceAdapter {
public:
    void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) final;

    /// Appends the published children that are features.
    virtual void AddChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children);
    /// Appends the published children that answer `answering`: the parameters that it publishes as a placed
    /// instance, its further outputs and the dimensions that show its parameters.
    virtual void AddChildren(QORInterfaceId answering, QORListValQORBaseUnknown_var& children);

protected:
    /// Appends its further outputs and the dimensions that show its parameters, which every kind publishes last.
    void AddOutputsAndDimensions(QORListValQORBaseUnknown_var& candidates) const;
    /// Appends those of `candidates` that are not null and answer `answering`; asked for the base object, all do.
    static void KeepAnswering(QORInterfaceId answering, const QORListValQORBaseUnknown_var& candidates,
                              QORListValQORBaseUnknown_var& children);
};
