/*
 * Tells the display which objects to draw for a user feature and which shapes inside it to take
 * into account. The children come from ListVisibleChildren, while the shapes come from the
 * internal components, and only when the feature's own result lacks the face properties. No
 * aggregated tool is offered or accepted.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "presentation/QOREUdfFeatureSpecVisibleChild.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"

namespace {

class QOREUdfFeatureVisuHierarchy final : public QORExtension<QORIVisuChildren, QORIMfAgregatedTool> {
public:
    QORResult GetChildrenToVisualize(QOROptionalObjects& children) override {
        for (const auto& child : ListVisibleChildren(Self())) {
            // Sketches are not drawn as children. The list is created at the first child that
            // passes, so with sketches alone the caller's value stays as it was.
            if (!child.IsAKindOf(kPRTSketch)) QOREnsure(children).Append(child);
        }
        // The caller's list may already hold some of these children.
        if (children) children->RemoveDuplicates();
        return QORResult::Ok;
    }

    QORResult GetAgregatedTool(QORISpecObject_var& tool) override {
        tool = nullptr;
        return QORResult::Fail;
    }

    QORResult GetAgregatedShapes(QOROptionalObjects& shapes) override {
        shapes.reset();
        // Ok with no value means that there is nothing inside to look at, which is not an error.
        if (!Self().Answers<QORIShapeFeatureBody>() || CarriesFaceProperties()) return QORResult::Ok;
        for (const auto& component : QOROrEmpty(QOREUdfFeatureCommon{Self()}.GetInternalComponents())) {
            // A component that is both a shape and a tool adds itself here and then its inner
            // shapes below.
            if (component.Answers<QORIShapeFeatureBody>()) QOREnsure(shapes).Append(component);
            const QORIDescendants_var body = component.Answers<QORIMechanicalTool>() ? component : nullptr;
            if (!body) continue;
            for (const auto& shape : body->GetAllChildren(QORIdOf<QORIShapeFeatureBody>()))
                QOREnsure(shapes).Append(shape);
        }
        return QORResult::Ok;
    }

    QORResult SetAgregatedTool(const QORISpecObject_var&) override { return QORResult::Fail; }

private:
    /// Its own result then has the looks of the faces, and the display need not look inside.
    bool CarriesFaceProperties() const {
        QORUdfConfigData configuration;
        GetConfigUDF(Self(), configuration);
        // The levels are compared by order, so every level from FaceProperties upwards counts.
        return configuration.level >= QORUdfConfigLevel::FaceProperties;
    }
};

const auto registration = QORRegister<QOREUdfFeatureVisuHierarchy>("QOREUdfFeatureVisuHierarchy")
                              .On(kUdfFeature)
                              .As<QORIVisuChildren, QORIMfAgregatedTool>();

}  // namespace
