#pragma once

#include "WZMUtilities/Export.h"
#include "knowledge/QORCkeInstanceAdapter.h"

/// A placed template as the knowledge layer sees it. Its type is that of its template, and its attributes are its
/// inputs, published parameters and outputs, by role, and its black-box flag. The first of these to know a name
/// decides.
class ExportedByWZMUtilities QORUdfKnowledgeAdapter : public QORCkeInstanceAdapter {
public:
    void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) override;

    QORIType_var Type() const override;
    /// Answers what the search for the type of its geometry answered.
    QORResult ListSupportedTypes(QORList<QORIType_var>& types) override;
    QORIValue_var GetValue(const QORUnicodeString& name) override;
    QORResult SetValue(const QORUnicodeString& name, const QORIValue_var& value) override;

protected:
    /// Null when it has none.
    virtual QORICkeParm_var GetActivityParameter() const = 0;
    /// Its published parameters, its activity, its configuration, its outputs and the dimensions of its parameters.
    QORListValQORISpecObject_var GetPublishedChildren(QORInterfaceId answering) const;

private:
    QORIValue_var Read(const QORUnicodeString& name) const;
    QORResult Write(const QORUnicodeString& name, const QORIValue_var& value);
};
