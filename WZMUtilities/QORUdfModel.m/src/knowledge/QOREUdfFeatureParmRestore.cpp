/*
 * Renews the watching of a user feature's parameters when the feature may have lost it.
 * Subscriptions are dropped before an undo and made afresh after it, from the parameters that the
 * feature then has to propagate.
 */
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "knowledge/QORIInstance.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Keeps a user feature listening to its parameters across a copy, a reopening and an undo.
class QOREUdfFeatureParmRestore final : public QORExtension<QORIParmRestore, QORICkeManageUndo> {
public:
    void Restore() override {
        QORIMfActivityRestore_var(Self())->RestoreActivity();
        Watch();
    }

    void BeforeUndo() override {
        if (const QORITerTechResUpdateEvents_var results = Self()) results->StopWatching(nullptr);
    }

    void AfterUndo() override { Watch(); }

private:
    void Watch() const {
        // Null stands for the parameters to propagate; one already watched is not subscribed
        // twice.
        if (const QORITerTechResUpdateEvents_var results = Self()) results->Watch(nullptr);
    }
};

const auto registration = QORRegister<QOREUdfFeatureParmRestore>("QOREUdfFeatureParmRestore")
                              .On(kUdfFeature)
                              .As<QORIParmRestore, QORICkeManageUndo>();

}  // namespace
