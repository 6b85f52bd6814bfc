#pragma once

#include "feature/QORISpecObject.h"
#include "view/QORIVisProperties.h"

// What the display and the knowledge views ask a feature about the objects inside it.

/// The looks of a feature that is drawn as its result.
class QOREGeom3DVisProperties : public QOREVisProperties {
public:
    QORResult GetStandardProperties(QORVisProperty property, int& value) const override;
    QORResult GetSubTypeFromPath(const QORPathElement& path, QORVisGeomType& type) const override;
    QORResult IsGeomTypeDefined(QORVisGeomType& type) const override;
};

class QORIVisuChildren : public QORInterface {
public:
    /// Appends the children that are drawn beside the feature. The list is made only when there are some.
    virtual QORResult GetChildrenToVisualize(QOROptionalObjects& children) = 0;
};
using QORIVisuChildren_var = QORHandle<QORIVisuChildren>;

/// A solid feature whose faces belong to solid features inside it.
class QORIMfAgregatedTool : public QORInterface {
public:
    virtual QORResult GetAgregatedTool(QORISpecObject_var& tool) = 0;
    /// The list is made only when there are some.
    virtual QORResult GetAgregatedShapes(QOROptionalObjects& shapes) = 0;
    virtual QORResult SetAgregatedTool(const QORISpecObject_var& tool) = 0;
};
using QORIMfAgregatedTool_var = QORHandle<QORIMfAgregatedTool>;

/// What is drawn while a feature is being edited.
class QORIVisuForEdition : public QORInterface {
public:
    virtual QORResult GetListOfDimensions(QOROptionalObjects& dimensions) = 0;
    virtual QORResult GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) = 0;
};
using QORIVisuForEdition_var = QORHandle<QORIVisuForEdition>;

class QORExtIVisuForEdition : public QORExtension<QORIVisuForEdition> {
public:
    QORResult GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) override;
};

/// The dimension constraints that a feature holds.
class QORIDimVisualization : public QORInterface {
public:
    virtual void ShowDimensions(QORShowAttr show) = 0;
    virtual QORListValQORISpecObject_var ListConstraintHere() = 0;
};
using QORIDimVisualization_var = QORHandle<QORIDimVisualization>;

class QORDimVisualizationAdapter : public QORExtension<QORIDimVisualization> {
public:
    void ShowDimensions(QORShowAttr show) override;
    QORListValQORISpecObject_var ListConstraintHere() override;
};

/// Whether a child is displayed through its father, or apart from it.
enum class QORChildStatus { Apart = 0, WithFather = 1 };

class QORISpecVisibleChild : public QORInterface {
public:
    virtual QORChildStatus VisibilityChildStatus(const QORBaseUnknown_var& child) = 0;
};
using QORISpecVisibleChild_var = QORHandle<QORISpecVisibleChild>;

class QORILqeHideFeatures : public QORInterface {
public:
    /// Whether the knowledge views must leave out an object inside this one.
    virtual bool HideChild(const QORBaseUnknown_var& child) = 0;
};
using QORILqeHideFeatures_var = QORHandle<QORILqeHideFeatures>;

class QORIMfAnalyseComponent : public QORInterface {
public:
    /// Whether the components in that attribute are analysed as features in their own right.
    virtual bool IsAnalysedApart(const QORUnicodeString& attribute) = 0;
};
using QORIMfAnalyseComponent_var = QORHandle<QORIMfAnalyseComponent>;
