#pragma once

#include <list>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "document/QORDocument.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "templates/QORIUdfComparison.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"

class QORUdfDuplicateAgentFormat;

/// The template that a copy-template instance was made from; null when it is gone.
inline QORIUdfFeature_var ReferenceOfLinkedCopy(const QORBaseUnknown_var& instance) {
    return QORSpecAttribute{instance, strRefTemplate}.GetSpecObject();
}

/// Whether an input that the copies were found to take is the reference's `input`. The copies have selections of their
/// own, so an input of theirs need not be the very one of the reference.
bool StandsForReferenceInput(const QORBaseUnknown_var& collected, const QORBaseUnknown_var& input);

/// A linked copy: it knows which copy came from which component of its reference, and takes its inputs one by one.
///
/// An input's *own* position is its place among the stored roles, which is its number in the reference. After a
/// comparison, callers see only the inputs that matched, numbered from 1.
class QOREUdfTemplateInstance final
    : public QORExtension<QORIUdfComparison, QORIUdfFeatureInstance, QORIUdfClonsetInstance> {
public:
    QORResult Init() override;
    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int position, QORUnicodeString& role) override;
    QORResult GetInput(int position, QORBaseUnknown_var& input) override;
    QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) override;
    QORResult GetSourceInput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult FilterInput(const QORUnicodeString& role, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) override;
    QORResult SetNewInput(int position, const QORPathElement& pick) override;
    QORResult GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult GetOutputsNumber(int& count) override;
    QORResult GetOutput(int number, QORBaseUnknown_var& output) override;
    QORResult GetOutput(const QORUnicodeString&, QORBaseUnknown_var& output) override { return GetOutput(0, output); }
    QORResult GetExternalLinks(QOROptionalObjects&) override { return QORResult::Ok; }
    QORResult Reset() override;

    QORResult BuildFromReference(const QORBaseUnknown_var& reference, bool duplicate) override;
    QORResult OpenComparison(const QOROptionalObjects& objects) override;
    QORResult GetReferenceInput(int position, QORBaseUnknown_var& input) override;
    QORResult GetCopiedComponents(QOROptionalObjects& copies) override;
    QORResult CheckInputsValuated() override;
    QORResult GetUnvaluatedInputObjects(QORListValQORBaseUnknown_var& objects) override;
    QORResult ReplaceMatchedInputs() override;

    QORResult BeginComparison() override;
    QORResult EndComparison() override;
    QORResult GetComparedPart(QORUdfSide side, QORIPrtPart_var& part) override;
    QORResult GetCorrespondingObject(const QORBaseUnknown_var& object, QORUdfSide from,
                                     QORBaseUnknown_var& counterpart) override;

private:
    using Objects = QORListValQORBaseUnknown_var;
    using Features = QORListValQORISpecObject_var;

    /// What moves the copies off one of the reference's inputs.
    struct Replacement {
        QORMcoReplaceObject object;
        bool reversed = false;
    };

    QORISpecObject_var Feature() const { return Self(); }
    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }
    QOREUdfFeatureCommon Common() const { return QOREUdfFeatureCommon{Self()}; }

    int OwnInputCount() const;
    int MapInputIndex(int position) const {
        return isNarrowed_ && matches_.HasPosition(position) ? matches_[position] : position;
    }
    /// Null unless the input has been given a value in the instance's own part.
    QORISpecObject_var ValidInput(int own) const;
    /// What the places of an input point at.
    Features PointedBy(int own) const;
    /// The same, each followed by its visible feature.
    Features InputObjects(int own) const;
    /// The reference's inputs at the own positions: as they were at the build, or else found by their roles.
    const Objects& ReferenceInputs();
    Features Copies() const;
    QORISpecObject_var LookUpInTable(const QORISpecObject_var& feature, QORUdfSide from) const;

    /// Fills the instance from its reference, leaving the part's current feature to its caller.
    QORResult Build(const QORBaseUnknown_var& reference, bool duplicate);
    QORResult Duplicate(const QORIUdfFeature_var& reference);
    void RecordPairs(const Objects& sources, const Objects& copies) const;
    Objects CreateInputAttributes(const QORUdfDuplicateAgentFormat& agent) const;
    void RecordRoles(const QORIUdfFeature_var& reference, const Objects& collected);
    void PublishParameters(const QORIUdfFeature_var& reference, const QORUdfDuplicateAgentFormat& agent) const;
    void CreateReplaceObjects(const Features& inputs, const Features& copies);

    QORResult Match(const Features& candidates);
    void SortMatches();
    QORResult ShowComparison() const;
    QORResult ReplaceInput(int own, const QORPathElement& pick);
    Replacement* ReplacementOf(int own);

    /// On the reference's document: one for each `Init` and `BeginComparison` that has not been ended.
    std::list<QORDocumentLock> locks_;
    /// Recorded by the build; an empty place stands for an input that the reference no longer has.
    Objects referenceInputs_;
    /// The own positions of the inputs that matched, in the presented order; empty while there is no comparison.
    QORList<int> matches_;
    /// A selection without any of the copies shows all inputs again, but leaves the matches to be replaced.
    bool isNarrowed_ = false;
    /// Only in the object that made the copies. An input comes before the inputs that it is built on.
    std::vector<Replacement> replacements_;
};
