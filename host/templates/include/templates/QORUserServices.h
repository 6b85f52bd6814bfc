#pragma once

#include "document/QORDocument.h"
#include "feature/QORCopier.h"
#include "geometry/QORTopoJournal.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QOREvents.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUserServicesOutputs.h"

// The services that user features stand on.

class QORUserServices {
public:
    /// Gives `target` the looks and the marks of `source`.
    static void TransferProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target);
    /// `Ok` for the spec instance that a placed result keeps, `False` for a reference of the newer kind, `Fail` for
    /// anything else.
    static QORResult IsHiddenSpecInstance(const QORBaseUnknown_var& feature);
    /// `Ok` when `child` is one of the parameters that a reference of the newer kind publishes, else `Fail`.
    static QORResult IsUserSpecParameters(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& child);
    /// `Ok` when a feature lies where a part keeps what its placed results hide: in a result's spec instance, or in a
    /// set that hides spec instances. `False` otherwise.
    static QORResult IsSpecUnderHiddenSet(const QORBaseUnknown_var& feature);
    /// Makes the first solid inside a result's spec instance build on what enters the result through "ResultIN".
    static void ReplugFirstResultIN(const QORISpecObject_var& spec, const QORISpecObject_var& result);
};

/// What an application supplies for the user features of its own type. A "UserFeatureSpec" reference answers it
/// when the application has registered a builder for the reference's type.
class QORIUserFeatureBuilder : public QORInterface {
public:
    /// Each makes a new feature, without father, in the container.
    virtual QORResult CreateApplicativeUserFeature(const QORIContainer_var& container, QORBaseUnknown_var& feature) = 0;
    virtual QORResult CreateApplicativeUserFeatureOutput(const QORIContainer_var& container,
                                                         QORBaseUnknown_var& feature) = 0;
};
using QORIUserFeatureBuilder_var = QORHandle<QORIUserFeatureBuilder>;

/// Couples the parameters of a user result with those of its spec instance. Making it again is harmless.
class QORIUserResultCallbacks : public QORInterface {
public:
    virtual QORResult CreateParametersCallbacks(const QORBaseUnknown_var& result) = 0;
};
using QORIUserResultCallbacks_var = QORHandle<QORIUserResultCallbacks>;

class QORUserServicesInputs {
public:
    /// The first name of the form "UserInputSpec" and a number that the reference has no attribute of.
    static QORUnicodeString GetNextUserInputName(const QORISpecObject_var& reference);
    /// Gives a result, under the same names, the values that the input attributes of its spec instance designate.
    static QORResult ReportInputsSpec(const QORISpecObject_var& spec, const QORISpecObject_var& result);
};

class QORUserServicesUpdate {
public:
    /// What a result needs before it builds: its coupling and an up-to-date spec instance.
    static QORResult OnUpdate(const QORBaseUnknown_var& result);
};

class QORUserServicesAttributes {
public:
    /// Leaves an attribute without value, and deletes the features that it aggregated.
    static void UnsetAttributeValue(const QORSpecAttribute& attribute);
};

/// Each check fails with its reason in `message`.
class QORUserServicesReferences {
public:
    /// Deletes the components, outputs and literal copies of a reference, and forgets its inputs and plugs.
    static void UnsetSpecAttributes(const QORISpecObject_var& reference);

    /// There must be a geometrical element among or below the components.
    static QORResult VerifyOneGeoElemRule(const QORListValQORBaseUnknown_var& components, QORUnicodeString& message);
    /// Each stored component must agree to be one.
    static QORResult VerifyCanBeComponent(const QORIUdfFeature_var& reference, QORUnicodeString& message);
    /// No component may take an input straight from another container.
    static QORResult VerifyNoMultiContainerPointings(const QORISpecObject_var& reference,
                                                     const QORListValQORBaseUnknown_var& components,
                                                     QORUnicodeString& message);
};

/// The geometrical elements among a feature and all below it, each before its own.
QORListValQORISpecObject_var QORUdfGeometricalElementsOf(const QORISpecObject_var& feature);

/// The text in which a components table pairs a feature with its copy.
QORUnicodeString QORUdfComponentsTableEntry(QORTag source, QORTag copy);
/// The feature below `reference` that its components table names as the copy of the feature of tag `source`; null
/// when there is none.
QORISpecObject_var QORUdfComponentsTableCopy(const QORISpecObject_var& reference, QORTag source);

/// The copies from which a user feature is defined.
struct QORUdfCopiedList {
    /// The topmost copies, in the order of their sources.
    QORListValQORISpecObject_var copies;
    /// Every copied feature with its copy, and the same as texts: the source's tag, "-", the copy's tag.
    QORBaseUnknown_Associations pairs;
    QORListValQORUnicodeString table;
};
QORUdfCopiedList InstanciateAList(const QORListValQORISpecObject_var& features, const QORIContainer_var& container);

/// Pairs each feature of a tree with the one at the same place in its copy.
QORBaseUnknown_Associations FillWholeList(const QORISpecObject_var& source, const QORISpecObject_var& copy);
/// Makes the links below `copy` that still lead to a source of the table lead to that source's copy.
void UpdateLinks(const QORISpecObject_var& copy, const QORBaseUnknown_Associations& table);

class QORUserServicesInstanciate {
public:
    /// A copy of a reference, without father, named after it with a free number.
    static QORISpecObject_var MechanicalInstanciateForCopy(const QORISpecObject_var& reference,
                                                           const QORIContainer_var& container);
    /// Gives each input of `instance` that is not among `setInputs` the one element of the destination that is named
    /// as its role: in the current editor, among the publications of `root`, or else in the part of `root`.
    static QORResult UseIdenticalName(const QORISpecObject_var& instance, const QORRawCollint& setInputs,
                                      const QORISpecObject_var& root);
    /// The one element of the destination that is named `role`, found as `UseIdenticalName` finds it for `input`;
    /// empty when there is none, or more than one.
    static QORPathElement FindNamesake(const QORBaseUnknown_var& input, const QORUnicodeString& role,
                                       const QORISpecObject_var& root);
    static QORUnicodeString BuildDestinationError(const QORBaseUnknown_var& reference, const QORMmiDestination& place);
    /// Whether an insertion can put a result at `place`: both must lie in one part.
    static QORResult IsValidInsertionOperation(const QORISpecObject_var& result, const QORMmiDestination& place);

    /// The result of the application's type for a reference of the newer kind; null when no application builds it.
    static QORISpecObject_var InstApplicativeResult(const QORISpecObject_var& reference,
                                                    const QORIContainer_var& container);
    /// One new output of the application's type for each further output of the spec instance, each pointing at its
    /// internal output through "UserFeatureComponent".
    static QORResult InstApplicativeOutputs(const QORISpecObject_var& spec, const QORIContainer_var& container,
                                            QORListValQORISpecObject_var& outputs);
};

/// A document that may have its own copy of a template.
class QORISelfContainedDocument : public QORInterface {
public:
    /// Its reference of the same name, type and version; null when it has none.
    virtual QORISpecObject_var GetLocalCounterpart(const QORISpecObject_var& reference) = 0;
};
using QORISelfContainedDocument_var = QORHandle<QORISelfContainedDocument>;

class QORUserServicesKnowledge {
public:
    // The events that knowledge reactions hear of a user feature.
    static constexpr QOREvent kInstantiation{"Instantiation"};
    static constexpr QOREvent kBeforeUpdate{"BeforeUpdate"};

    static void AdviseSpecificEvent(const QORBaseUnknown_var& feature, QOREvent event) {
        QOREvents::Raise(feature, event);
    }
};

class QORUserServicesResult {
public:
    /// The feature that an output stands for in the current configuration; null when there is none.
    static QORISpecObject_var GetInternalOutput(const QORISpecObject_var& output);
    /// The spec instance that a result keeps, or that the result of an output keeps; null when there is none.
    static QORISpecObject_var GetSpecInstance(const QORBaseUnknown_var& result);
    /// The main output of a result's spec instance; null when there is none.
    static QORISpecObject_var GetMainOutput(const QORBaseUnknown_var& result);
    /// Couples the result's parameters with its spec instance's, for as long as the result lives.
    static void CreateCallBacks(const QORBaseUnknown_var& result);
    /// `Ok` when `child` is one of the parameters that the result shows as its own.
    static QORResult IsUserResultParameters(const QORBaseUnknown_var& result, const QORBaseUnknown_var& child);
};

class QORUserServicesBuild {
public:
    /// Makes `body`, with the names that `report` brings over from `source`, the result of a feature, and gives the
    /// feature a scope that records the report.
    static void StoreProcReport(const QORISpecObject_var& feature, const QORBody& body, const QORBody& source,
                                const QORTopoJournal& report);
    /// Leaves the feature without result.
    static void DeleteProcReportAndScope(const QORISpecObject_var& feature) { feature->SetImplementationValue({}); }
};

/// Why a user feature cannot be built, when the reason is a lost input; else empty.
QORUnicodeString GetNlsUpdateError(const QORIUdfFeature_var& feature);
