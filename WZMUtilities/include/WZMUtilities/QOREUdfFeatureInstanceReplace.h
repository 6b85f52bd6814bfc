#pragma once

#include <vector>

#include "WZMUtilities/Export.h"
#include "feature/QORAttributesBackup.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "runtime/QORDictionary.h"
#include "templates/QORITemplateInstanceReplace.h"
#include "templates/QORIUdfInstantiate.h"

/// Moves all that points at a placed user feature, its outputs and its published parameters onto another one.
class ExportedByWZMUtilities QOREUdfFeatureInstanceReplace : public QORExtension<QORITemplateInstanceReplace> {
public:
    QORResult ReservedOperation1() override { return QORResult::Ok; }
    QORResult ReservedOperation2(const QORBaseUnknown_var&, int& answer) override {
        answer = 0;
        return QORResult::Ok;
    }
    QORResult ReservedOperation3() override { return QORResult::Ok; }

    QORResult ReplaceInstance(const QORBaseUnknown_var& newInstance, QORUnicodeString& message,
                              bool& valuated) override;
    QORResult InstantiateAndReplace(const QORBaseUnknown_var& reference, QORUnicodeString& message,
                                    QORBaseUnknown_var& newInstance, bool& valuated) override;
    QORResult SetReplaceOptions(const Options& options) override;
    QORResult EndReplace() override;

private:
    struct Replacement {
        QORMcoReplaceObject object;
        QORBaseUnknown_var replacing;
    };

    QORBaseUnknown_var InstantiateOnOwnInputs(const QORIUdfInstantiate_var& instantiate) const;
    void ChoosePlace(const QORIUdfInstantiate_var& instantiate) const;

    /// A replace object that leaves the links of the instances alone.
    QORMcoReplaceObject ReplaceObjectOn(const QORISpecObject_var& element) const;
    void ReplaceParameters();
    void ReplaceShapeResult() const;
    void PrepareOutputs();
    void Prepare(const QORISpecObject_var& element, const QORBaseUnknown_var& replacing);
    /// Answers whether a valuator ran.
    bool SetReplacingElements();
    bool DoReplacements();
    /// Keeps what every link that the replacement may move holds now, so that a failure before the old instance is
    /// deleted can give it all back.
    void KeepLinksThatMayMove();
    void GiveBackMovedLinks();

    std::vector<Replacement> replacements_;
    std::vector<QORAttributesBackup> moved_;
    QORListValQORBaseUnknown_var instances_;
    QORBaseUnknown_var newInstance_;
    bool deleteOld_ = false;
    bool runValuator_ = true;
    QORUnicodeString newName_;
    bool placeIsGiven_ = false;
    bool failed_ = false;
};
