#pragma once

#include "WZMUtilities/QORUdfKnowledgeAdapter.h"

/// A user result in the knowledge layer. It takes no further children, and is never visited in depth. An application
/// registers it for its own types, as `QORIAllowUserInfo`, `QORIDynamicAttributes`, `QORIInstance` and
/// `QORIParmPublisher`.
class ExportedByWZMUtilities QOREUserResultKnowledge : public QORUdfKnowledgeAdapter {
public:
    QOREUserResultKnowledge();

    void Append(const QORISpecObject_var&) override {}
    void RemoveChild(const QORISpecObject_var&) override {}
    void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override;
    bool AllowUserAppend() override { return false; }
    QORIContainer_var GetContainer() override { return nullptr; }
    void VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) override;

private:
    QORICkeParm_var GetActivityParameter() const override;
};
