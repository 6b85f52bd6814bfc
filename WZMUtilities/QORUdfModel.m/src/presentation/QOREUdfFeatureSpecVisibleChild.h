#pragma once

#include "mechanical/QORIVisuChildren.h"

/// The direct children of a user feature, its outputs among them, but for selections of faces and edges.
QORListValQORISpecObject_var ListVisibleChildren(const QORBaseUnknown_var& feature);

/// Tells the tree and the knowledge views what they may show of the inside of a placed user feature.
class QOREUdfFeatureSpecVisibleChild final
    : public QORExtension<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent> {
public:
    QORChildStatus VisibilityChildStatus(const QORBaseUnknown_var& child) override;
    bool HideChild(const QORBaseUnknown_var& child) override;
    bool IsAnalysedApart(const QORUnicodeString& attribute) override;

private:
    bool IsOutputOrChild(const QORBaseUnknown_var& object) const;
};
