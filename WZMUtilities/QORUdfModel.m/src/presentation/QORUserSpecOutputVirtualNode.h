#pragma once

#include "feature/QORISpecObject.h"
#include "view/QORINavigateObject.h"

/// Stands in the tree for one output of a "UserFeatureSpec" reference, and shows its role.
class QORUserSpecOutputVirtualNode final : public QORBaseUnknown,
                                           public QORIIcon,
                                           public QORINavigateObject,
                                           public QORISelectShow {
public:
    QORUserSpecOutputVirtualNode(QORISpecObject_var output, QORISpecObject_var reference);

    const QORISpecObject_var& GetOutput() const { return output_; }

    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString&) override { return QORResult::NotImplemented; }

    /// Absent once the output is no longer one of the reference's.
    QOROptionalTexts GetIdentificators() override;
    QOROptionalObjects GetChildren() override { return std::nullopt; }

    QORInterfaceId GetSelectionInterface() override { return QORIdOf<QORISelectShow>(); }
    QORResult CanBeSelected() override { return QORResult::Ok; }
    QORResult SwapShow() override { return QORResult::NotImplemented; }
    QORResult CanBeHidden() override { return QORResult::Fail; }

private:
    QORISpecObject_var output_;
    QORISpecObject_var reference_;
};
