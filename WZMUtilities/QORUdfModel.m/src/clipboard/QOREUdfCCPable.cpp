/*
 * Decides whether a user feature or one of its outputs may be copied, dragged or deleted. One
 * extension serves both registered types and tells them apart by whether the object answers
 * QORIUdfFeature. Copying and dragging rest on one test, and both deletion entry points run the
 * same rules, so a change to either reaches all their callers.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalCCP.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A geometrical set that belongs to a feature, and is closed to the user.
bool IsPrivateSet(const QORISpecObject_var& set) {
    return QORMmrSetServices::IsAGSOrAnOGS(set) == QORResult::Ok && !QORMmrInWorkObjectServices::CanBeInWorkObject(set);
}

/// A reference is not copied, and neither an output nor what lies inside another feature is deleted by itself.
class QOREUdfCCPable final : public QORExtension<QORICCPable, QORIMechanicalCCP> {
public:
    bool CanBeDeleted(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) override {
        const QORISpecObject_var father = QORISpecObject_var(Self())->GetFather();
        // An output picked alone is refused here. When its father is among the picked objects too,
        // it goes on to the test of the father below.
        if (IsOutput() && !(father && others.Contains(father))) {
            message = msg::kImpossibleDeleteUDF();
            return false;
        }
        // A refusal at this point leaves the message as the caller passed it.
        return !father.Answers<QORIGeometricalElement>() && !IsPrivateSet(father);
    }

    bool CanBeCopied(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) override {
        if (IsCopyable()) return true;
        message = msg::kImpossibleCopyUDF();
        return false;
    }

    QORListValQORISpecObject_var ListCompanions() override { return {}; }
    // An output passes whatever its father is, but a feature passes only when it is an instance.
    bool IsCopyable() override { return IsOutput() || QORUdfIsAInstance(Self()); }
    QORMathPoint GetAnchorPoint() override { return {0, 0, 0}; }
    QORMathVector GetAnchorDirection() override { return {1, 0, 0}; }

    bool IsDeletable(const QORListValQORISpecObject_var& others) override {
        QORUnicodeString message;
        // The reason for a refusal is dropped, as this interface has no way to return it.
        return CanBeDeleted(others, message);
    }

    bool IsDraggable() override { return IsCopyable(); }

private:
    bool IsOutput() const { return !Self().Answers<QORIUdfFeature>(); }
};

const auto registration = QORRegister<QOREUdfCCPable>("QOREUdfCCPable")
                              .On(kUdfFeature, kUdfFeatureOutput)
                              .As<QORICCPable, QORIMechanicalCCP>();

}  // namespace
