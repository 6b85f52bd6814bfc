#pragma once

#include "WZMUtilities/Export.h"
#include "WZMUtilities/QOREUdfFeatureInstanceReplace.h"
#include "WZMUtilities/QORIUserResultPrivate.h"
#include "WZMUtilities/QORUserFeatureAdapters.h"
#include "feature/QORIAlias.h"
#include "mechanical/ObjectCCP_SPEC.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "view/QORINavigateObject.h"

class QORUdfFeatureVirtualNode;

/// The late type that the user-result extensions are registered for; no feature is of it.
inline constexpr std::string_view kNullLateType = "QORNull";

// A placed user feature of the newer kind is a result of the application's type and its hidden spec instance. These
// extensions make the result answer as a placed template. They serve no type by themselves: an application registers
// them, or classes derived from them, for its own result and output types.

/// The result as a placed instance: inputs as its spec instance names them, parameters and outputs its own. The
/// operations by role resolve the position and call the positional one, so that an override of it is used.
class ExportedByWZMUtilities QOREUserResultInstance
    : public QORExtension<QORIUdfFeatureInstance, QORIUdfFeatureInstancePrivate> {
public:
    QORResult Init() override;
    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int position, QORUnicodeString& role) override;
    QORResult GetInput(int position, QORBaseUnknown_var& input) override;
    QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) override;
    QORResult GetSourceInput(const QORUnicodeString&, QORBaseUnknown_var&) override {
        return QORResult::NotImplemented;
    }
    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult FilterInput(const QORUnicodeString& role, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) override;
    QORResult SetNewInput(int position, const QORPathElement& pick) override;
    QORResult GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult GetOutputsNumber(int& count) override;
    QORResult GetOutput(int number, QORBaseUnknown_var& output) override;
    QORResult GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) override;
    QORResult GetExternalLinks(QOROptionalObjects&) override { return QORResult::NotImplemented; }
    QORResult Reset() override { return QORResult::NotImplemented; }

    QORResult GetInternalFeaturesPublishedByUdfOutputs(QORListValQORBaseUnknown_var& features) override;
    QORResult GetInternalComponents(QOROptionalObjects& components) override;

private:
    /// `Init` when the spec instance is not known yet.
    QORResult EnsureSpecInstance();
    /// The position of the input of `role`, from 1; 0 when there is none or no spec instance.
    int InputPosition(const QORUnicodeString& role);

    QORIUdfFeature_var specInstance_;
};

/// The outputs of a result with their names.
class ExportedByWZMUtilities QOREUserResultTemplateOutputs : public QORExtension<QORITemplateOutputs> {
public:
    QORResult GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) override;
};

/// Keeps the parameters that a result shows in step with those of its spec instance, both ways: a value set on the
/// result goes inside, one set inside comes back unless a relation drives it, in which case the result follows. Once
/// its callbacks are made it lives as long as the result.
class ExportedByWZMUtilities QOREUserResultPrivate
    : public QORExtension<QORIUserResultPrivate, QORIUserResultCallbacks> {
public:
    QORResult CreateParametersCallbacks(const QORBaseUnknown_var& result) override;
    QORResult ActivateParamOnChangeCallback() override;
    QORResult DeactivateParamOnChangeCallback() override;
    bool AreCallbacksActivated() override { return active_; }
    QORResult CacheParametersAndSpecInstance(const QORBaseUnknown_var& result) override;
    QORResult GetCachedParameters(const QORListValQORBaseUnknown_var*& external,
                                  const QORListValQORBaseUnknown_var*& internal) override;

private:
    struct Lists {
        QORISpecObject_var spec;
        QORListValQORBaseUnknown_var external, internal;
        bool inStep = false;
    };
    static Lists ReadLists(const QORBaseUnknown_var& result);

    static void OnChangeValueExternal(const QORBaseUnknown_var& result, int position);
    static void OnChangeValueInternal(const QORBaseUnknown_var& result, int position);
    static void OnChangeVisuInternal(const QORBaseUnknown_var& result, int position);
    /// Gives the result's parameter the range, permitted values and tolerances that its spec instance's has now.
    static void OnChangeConstraintsInternal(const QORBaseUnknown_var& result, int position);
    static void OnChangeUpdate(const QORBaseUnknown_var& result);

    std::optional<Lists> cached_;
    bool active_ = true;
};

/// Pushes the result's parameters into its spec instance before one of its outputs updates.
class ExportedByWZMUtilities QOREUserResultOutputUpdate : public QORUserResultUpdateAdapter {
public:
    QORResult Update() override;

private:
    QORResult ReplugParameters();
};

/// Replaces a result by another as a placed user feature is replaced.
class ExportedByWZMUtilities QOREUserResultInstanceReplace : public QOREUdfFeatureInstanceReplace {
protected:
    /// The plug through which a derived type's solid enters.
    static QORUnicodeString GetOutAttributeName() { return "ResultOUT"; }
};

/// The icon of a result is its spec instance's, "I_NewUdf" when that has none.
class ExportedByWZMUtilities QOREUserResultIcon : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString& name) override;
};

/// A result is never switched off by itself: its spec instance carries the activity.
class ExportedByWZMUtilities QOREUserResultMechProperties : public QORExtension<QORIMechanicalProperties> {
public:
    bool IsInactive() override { return false; }
    void Activate() override {}
    void InActivate() override {}
};

/// The outputs of a result and its parameters are shown apart; only its outputs are analysed apart.
class ExportedByWZMUtilities QOREUserResultVisibleChild
    : public QORExtension<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent> {
public:
    QORChildStatus VisibilityChildStatus(const QORBaseUnknown_var& child) override;
    bool HideChild(const QORBaseUnknown_var& child) override;
    bool IsAnalysedApart(const QORUnicodeString& attribute) override;
};

/// An output of a result shows the output icon and cannot be deleted alone.
class ExportedByWZMUtilities QOREUserResultOutputIcon : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString&) override { return QORResult::False; }
};

/// An output that shows the icon and the name of the feature that it stands for.
class ExportedByWZMUtilities QOREUserResultOutputIconDeleg : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString& name) override;
};

class ExportedByWZMUtilities QOREUserResultOutputAliasDeleg : public QORExtension<QORIAlias> {
public:
    void SetAlias(const QORUnicodeString&) override {}
    QORUnicodeString GetAlias() override;
};

class ExportedByWZMUtilities QOREUserResultOutputCCPable : public QORExtension<QORICCPable> {
public:
    bool CanBeDeleted(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) override;
    bool CanBeCopied(const QORListValQORBaseUnknown_var&, QORUnicodeString&) override { return true; }
};

/// An output is slave to its result.
class ExportedByWZMUtilities QOREUserResultOutputSlaveGeometry : public QORExtension<QORISlaveGeometry> {
public:
    bool IsSlave() const override { return true; }
    QORISpecObject_var IsSlaveTo() const override;
};

/// What the tree shows under a result: the components of its spec instance in one node when that is a white box, the
/// parameters that it publishes but its activity, and its own children but its outputs, which show under their own
/// nodes.
class ExportedByWZMUtilities QOREUserResultNavigateObject : public QORExtension<QORINavigateObject> {
public:
    QOREUserResultNavigateObject();
    ~QOREUserResultNavigateObject() override;

    QOROptionalTexts GetIdentificators() override;
    QOROptionalObjects GetChildren() override;

private:
    /// `Fail` without a spec instance, `False` when it keeps its components to itself.
    QORResult AddWhiteBoxChildren(QORListValQORBaseUnknown_var& children);
    void AddPublishedParameters(QORListValQORBaseUnknown_var& children) const;
    void AddDirectChildren(QORListValQORBaseUnknown_var& children) const;

    QORHandle<QORUdfFeatureVirtualNode> whiteBox_;
    bool coupled_ = false;
};

/// A result is copied and deleted with its spec instance. With its links it may always be copied; as a result only
/// in the kinds that its import formats offer. A pasted result takes its inputs from the copy of its spec instance.
class ExportedByWZMUtilities QOREUserResultCutAndPastable : public ObjectCCP_SPEC {
public:
    void BoundaryExtract(QORListValQORISpecObject_var& objects, const QORFormat* format) override;
    void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) override;
};
