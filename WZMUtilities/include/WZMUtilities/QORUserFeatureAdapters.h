#pragma once

#include "WZMUtilities/Export.h"
#include "drafting/QORIDftGenRequest.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIVisuChildren.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "templates/QORUserServices.h"

// The bases on which an application builds the user features of its own types. The application derives from them,
// overrides what is particular to its feature and registers the derived classes for its own late types.

/// Makes the results and outputs of one type word. The start-ups are "UserFeature" + type (+ "Output"), in the
/// catalog "QORUserFeature" + type + ".feat". Without a type word nothing can be made.
class ExportedByWZMUtilities QORUserFeatureBuilderAdapter : public QORExtension<QORIUserFeatureBuilder> {
public:
    virtual QORUnicodeString GetType() { return {}; }
    virtual QORUnicodeString GetStartupName();
    virtual QORUnicodeString GetOutputStartupName();
    virtual QORUnicodeString GetCatalogName();
    QORResult CreateApplicativeUserFeature(const QORIContainer_var& container, QORBaseUnknown_var& feature) override;
    QORResult CreateApplicativeUserFeatureOutput(const QORIContainer_var& container,
                                                 QORBaseUnknown_var& feature) override;
    /// The start-up of the results; `Fail` when the catalog has none.
    virtual QORResult GetApplicativeStartup(const QORStartUp*& startup);

protected:
    static const QORStartUp* FindStartUpByNameInCatalog(const QORUnicodeString& startup,
                                                        const QORUnicodeString& catalog);

private:
    QORResult InstanciateApplicativeFeature(const QORIContainer_var& container, QORBaseUnknown_var& feature,
                                            const QORUnicodeString& startup);
};

/// Tells what a result is by what its internal output is.
class ExportedByWZMUtilities QORUserResultBehaviorAdapter : public QORExtension<QORIMf3DBehavior, QORIMf3DBehavior2> {
public:
    QORResult IsASolid() override;
    QORResult IsAShape() override;
    QORResult IsADatum() override;
    QORResult IsAVolume() override;
};

/// The application computes its result's geometry in `Build`.
class ExportedByWZMUtilities QORUserResultBuildAdapter : public QORExtension<QORIBuild> {};

/// Hands the drawing generator's requests for symbols and threads to the features inside the result.
class ExportedByWZMUtilities QORUserResultDraftingAdapter : public QORDftGenRequestAdpt,
                                                            public QORIGenDrwThreadableList {
public:
    QORResult GetSymbolicRep(const QORDftGenContext& context, QORIDftGenSRFactory& factory, QORInterfaceId wanted,
                             Objects& symbols) override;
    QORResult GiveThread(QORMathVector direction, const QORUnicodeString& standard, QORList<QORDftThread>& threads,
                         const QORISpecObject_var& drawn) override;
};

/// A result that takes a solid in modifies it; the features that dimension it are those of its internal output.
class ExportedByWZMUtilities QORUserResultInputDescriptionAdapter : public QORExtension<QORIInputDescription> {
public:
    QORResult GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
    QORResult GetMainInput(QORBaseUnknown_var& input) override;
    FeatureType GetFeatureType() override;
    QORResult GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) override;

private:
    QORISpecObject_var InputFeature() const;
};

/// A result may be pasted as an import or a datum, as other features are. An application that keeps its results to
/// themselves registers no import formats for its type.
class ExportedByWZMUtilities QORUserResultImportFormatAdapter : public QOREMmiImportFormatAdaptor {};

/// Brings the result's coupling and spec instance up to date before the result itself updates. A result put out of
/// date puts its outputs out of date first.
class ExportedByWZMUtilities QORUserResultUpdateAdapter : public QORSpecUpdateAdapter {
public:
    QORResult Update() override;
    QORResult SetUpToDate(bool upToDate) override;

protected:
    /// Reads the spec instance of the result into `specInstance_`; `Fail` when it has none.
    QORResult CacheUserSpecInstance();

    QORISpecObject_var specInstance_;
};

/// Shows with a result the members of its "_FtrList" that agree to be shown under it, then its outputs.
class ExportedByWZMUtilities QORUserResultVisuChildrenAdapter : public QORExtension<QORIVisuChildren> {
public:
    QORResult GetChildrenToVisualize(QOROptionalObjects& children) override;
};
