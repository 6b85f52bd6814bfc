#pragma once

#include "view/QORINavigateObject.h"

/// A node of the tree that is no feature: it gathers children under a title.
class QORUdfFeatureVirtualNode final : public QORBaseUnknown,
                                       public QORIIcon,
                                       public QORINavigateObject,
                                       public QORINavigateObjectModify {
public:
    /// `key` is that of the title in the catalog "QORUdfFeatureVirtualNode", or else the title itself.
    QORUdfFeatureVirtualNode(QORString key, QORUnicodeString iconName);

    /// Puts the child before the one at `position` and answers true; when there is none there, appends it.
    bool AddChild(const QORBaseUnknown_var& child, int position);
    void RemoveAllChildren() { children_.RemoveAll(); }

    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString& name) override;
    QOROptionalTexts GetIdentificators() override;
    QOROptionalObjects GetChildren() override { return children_; }
    QORResult IsGroupOnly(bool& groupOnly) override;

private:
    QORString key_;
    QORUnicodeString iconName_;
    QORListValQORBaseUnknown_var children_;
};
