/*
 * Gathers what a reference shows to the knowledge layer. Candidates from several sources go into
 * one list first, and a single filter at the end hands over those that answer the requested
 * interface.
 */
#include "WZMUtilities/QORUserParmPublisherAdapter.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A reference publishes its parameters, its further outputs and the dimensions that show its parameters.
class QOREUserSpecParmPublisher final : public QORUserParmPublisherAdapter {
public:
    using QORUserParmPublisherAdapter::AddChildren;

    // Without the using-declaration above, this override would hide the inherited overloads of the
    // same name.
    void AddChildren(QORInterfaceId answering, QORListValQORBaseUnknown_var& children) override {
        QOROptionalObjects parameters;
        QORIUdfFeature_var(Self())->GetParameters(parameters);
        QORListValQORBaseUnknown_var candidates = QOROrEmpty(std::move(parameters));
        QORBaseUnknown_var configuration;
        QORIUdfFeatureUser_var(Self())->GetConfigurationParameter(configuration);
        candidates.Append(configuration);
        AddOutputsAndDimensions(candidates);
        KeepAnswering(answering, candidates, children);
    }
};

const auto registration =
    QORRegister<QOREUserSpecParmPublisher>("QOREUserSpecParmPublisher").On(kUserFeatureSpec).As<QORIParmPublisher>();

}  // namespace
