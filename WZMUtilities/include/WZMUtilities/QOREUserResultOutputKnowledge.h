#pragma once

#include "WZMUtilities/Export.h"
#include "knowledge/QORCkeInstanceAdapter.h"

/// An output of a user result in the knowledge layer: its only child is its activity. An application registers it as
/// it does `QOREUserResultKnowledge`.
class ExportedByWZMUtilities QOREUserResultOutputKnowledge : public QORCkeInstanceAdapter {
public:
    void Append(const QORISpecObject_var&) override {}
    void RemoveChild(const QORISpecObject_var&) override {}
    void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    void GetAllChildren(QORInterfaceId, QORListValQORISpecObject_var&) override {}
    bool AllowUserAppend() override { return false; }
    QORIContainer_var GetContainer() override { return nullptr; }
    void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) override;
};
