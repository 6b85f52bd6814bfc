#pragma once

#include "WZMUtilities/Export.h"
#include "feature/QORISpecObject.h"
#include "knowledge/QORIType.h"
#include "templates/QORUdfServicesReplace.h"
#include "view/QORPixelImage.h"

/// What a feature is among user features.
enum class QORUdfRole { None = -1, Instance = 0, Reference = 1 };

/// What the main output of a user feature is.
enum class QORUdfResultKind { None = 0, Shape = 1, Solid = 2, Sketch = 3 };

/// Reads and writes the attributes that all templates and their instances share.
///
/// It is built on the stack over a feature, and keeps nothing else: every operation reads the attributes afresh. Over
/// a null feature, or one without the attribute in question, an operation answers its empty result.
class ExportedByWZMUtilities QOREUdfFeatureCommon {
public:
    explicit QOREUdfFeatureCommon(QORISpecObject_var feature) : feature_{std::move(feature)} {}

    /// A user feature is a reference in a catalog, without father or in a template set, and else a placed instance.
    QORUdfRole IsAReference() const;
    bool IsAShapeFeature() const;
    QORUdfResultKind GetKind() const;

    // Inputs. They are numbered from 1, in the order of the stored roles, and known by the tag that they had when
    // the template was defined.

    QORResult GetInputsNumber(int& count) const;
    /// Null unless every place that held the input still holds something.
    QORBaseUnknown_var GetInput(int number) const;
    QORUnicodeString GetInputRole(int number) const;
    void SetInputRole(int number, const QORUnicodeString& role) const;
    /// The number of the first input with that role; 0 when there is none.
    int GetInputPos(const QORUnicodeString& role) const;
    /// Empties `inputs`, then appends each input that is still held somewhere, and its role. An absent list is made
    /// only when there is something to put in it.
    void GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) const;
    /// The names of the input-holding attributes of an input.
    QORListValQORUnicodeString FindInput(int number) const;

    /// The tags of the inputs by their numbers, and in the order in which they are presented.
    QORResult GetUnorderedInputDiezeleList(QORList<QORTag>& tags) const;
    QORResult GetOrderedInputDiezeleList(QORList<QORTag>& tags) const;
    /// Fails when the presented order no longer matches the inputs.
    QORResult GetOrderedInputsList(QORListValQORBaseUnknown_var& inputs, QORListValQORUnicodeString& roles) const;
    QORResult SwapOrderedInputsPosition(int first, int second) const;

    /// Tests, prepares or applies a pick as the new input at each place that holds an input. Answers what the last
    /// place made of it, null for a refusal. Applying stops at the first refusal; `refusals` collects them.
    QORBaseUnknown_var ManageNewInput(int number, const QORPathElement& pick, QORUdfReplaceMode mode,
                                      QORSpecAttributes* refusals = nullptr) const;
    /// Sets `filtered` only when every place accepts the pick.
    void FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) const;

    // Published parameters. The list of parameters and the list of their roles are parallel; no operation changes
    // them while their lengths differ.

    /// "UdfParameters" when the feature has that attribute, else "UdfUdfParameters".
    QORSpecAttribute GetParametersKey() const;
    bool UseCopiedParameters() const;
    /// Absent when there are none.
    QOROptionalObjects GetParameters() const;
    QORListValQORBaseUnknown_var GetCopiedUdfParameters() const;
    QORResult AddParameter(const QORBaseUnknown_var& object) const;
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) const;
    /// Null when no parameter has that role.
    QORBaseUnknown_var GetParameter(const QORUnicodeString& role) const;
    /// 0 when it is not published.
    int GetParameterPos(const QORBaseUnknown_var& parameter) const;
    /// A parameter without a stored role has its relative name.
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) const;
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) const;

    enum class Parameters { Settable, All };
    /// The parameters of the components; the settable ones are those neither hidden nor driven by a relation.
    QOROptionalObjects GetInternalParameters(Parameters which) const;
    enum class Constraints { All, Driving };
    /// The dimension constraints that show the published parameters.
    QOROptionalObjects GetVisuParameters(Constraints which) const;

    // Components.

    enum class Components { Plain, WithDescendants };
    /// Of a user feature. With descendants, a component that has children is listed again behind them.
    QOROptionalObjects GetInternalComponents(Components which = Components::Plain) const;
    /// Of a copy template.
    QOROptionalObjects GetReferenceComponents() const;
    QORISpecObject_var GetFirstShapeFeature() const;
    QORISpecObject_var GetLastShapeFeature() const;

    // Type, preview and switches.

    QORResult GetType(QORUnicodeString& name) const;
    QORResult SetType(const QORUnicodeString& name) const;
    enum class Fallback { None, UserFeatureType };
    QORIType_var GetType(Fallback fallback) const;
    static QORIType_var GetUserFeatureType();
    QORIType_var GetCustomerSuperType() const;

    /// An absent image stands for no preview.
    QORResult GetPreview(std::optional<QORPixelImage>& image) const;
    QORResult SetPreview(std::optional<QORPixelImage> image) const;

    /// Gives a placed instance the parameter that switches it on and off.
    void CreateActivity(bool active) const;

    QORResult GetAllowSelectionSetsPostProcessing(bool& allowed) const;
    QORResult SetAllowSelectionSetsPostProcessing(bool allowed) const;

    // Checks of a list of components. Each appends a header and a line for each problem to `report`, and fails when
    // it found an error.

    enum class BRepCheck { Errors, WarningsOnly };
    /// Selections on components that depend on features outside.
    QORResult VerifyBRep(const QOROptionalObjects& components, QORUnicodeString& report, BRepCheck mode) const;
    QORResult VerifyDatum(const QOROptionalObjects& components, QORUnicodeString& report) const;
    QORResult VerifyExternalLink(const QOROptionalObjects& components, QORUnicodeString& report) const;
    QORResult VerifyImportLink(const QOROptionalObjects& components, QORUnicodeString& report) const;
    /// Lists that hold inputs only in part; never an error.
    QORResult VerifyListAttributes(const QOROptionalObjects& components, QORUnicodeString& report) const;
    /// Relations with parameters outside.
    QORResult VerifyRelation(const QOROptionalObjects& components, QORUnicodeString& report) const;

private:
    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {feature_, name}; }
    bool AreParameterListsInStep() const;

    QORISpecObject_var feature_;
};

ExportedByWZMUtilities bool QORUdfIsAReference(const QORBaseUnknown_var& object);
ExportedByWZMUtilities bool QORUdfIsAInstance(const QORBaseUnknown_var& object);
ExportedByWZMUtilities bool QORUdfIsAShapeFeature(const QORBaseUnknown_var& object);
/// True of all that is no shape feature, even of null.
ExportedByWZMUtilities bool QORUdfIsAHybridFeature(const QORBaseUnknown_var& object);
