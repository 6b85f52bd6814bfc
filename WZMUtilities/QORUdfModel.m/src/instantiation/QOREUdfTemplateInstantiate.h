#pragma once

#include "instantiation/DestinationPart.h"
#include "instantiation/InsertionPlace.h"
#include "instantiation/QOREUdfGenericInstantiate.h"
#include "mechanical/QORUpdateUI.h"

/// Places a copy template in a part, which may be made for it, at a chosen place. The copies are ordinary features.
class QOREUdfTemplateInstantiate : public QOREUdfGenericInstantiate, public QORIUdfInstantiatePrivate {
public:
    ~QOREUdfTemplateInstantiate() override { EndPaste(); }

    QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                 QORBaseUnknown_var& destination) override;
    QORResult SetDestinationPathOfInsertion(const QORPathElement& path, const QORUnicodeString& mode) override;
    QORResult GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& path,
                                               QORUnicodeString& mode) override;

    QORResult Instantiate(const QORBaseUnknown_var& destination) override;
    QORResult EndInstantiate() override;
    QORResult Reset() override;

    QORResult GetPreviewObject(QORBaseUnknown_var& object) override;
    QORResult OnOk() override;
    QORResult OnPreview() override;

    QORResult GetDuplicationLists(QOROptionalObjects& copies, QOROptionalObjects& sources) override;
    QORResult SetInstantiationMode(const QORUnicodeString& mode) override;
    QORResult GetInstantiationMode(QORUnicodeString& mode) override;
    QORResult GetInstantiationModes(QOROptionalTexts& modes, QOROptionalTexts& texts) override;
    QORResult SetRepeatMode(bool repeat) override;

protected:
    /// How a place of insertion is judged. A duplication is less particular about the target, and more about the
    /// features.
    enum class PlaceRules { Template, Duplication };
    virtual PlaceRules GetPlaceRules() const { return PlaceRules::Template; }

    void RestoreCopiedActivity() override;
    void SetCurrentAfterInstantiation() override;

    /// Sets the agent up for a container. A part that was made for this instantiation stays while it is the
    /// destination, and the feature that was current before it all began is kept for a reset. `format` may be null.
    QORResult Restart(const QORIContainer_var& container, const QORFormat* format = nullptr);
    /// Whether the copies made when the destination was set serve for the place of insertion in `container` as well,
    /// so that they need not be made again. Those of a kind that sets its agent up in its own way never do.
    virtual bool KeepsCopiesFor(const QORIContainer_var& container) const;

private:
    /// Tells the agent what its reset takes back: the feature that was current, and the part made for the placement.
    void PrepareReset(const QORIContainer_var& container, bool isNewPart);
    /// The place that a mode means at a target; without a target when it means none.
    QORMmiDestination PlaceAt(const QORISpecObject_var& target, QORMmiPositioning positioning) const;
    Inclusion TestPlace(const QORMmiDestination& place, const QORISpecObject_var& target) const;
    void WarnOfDiverted(const QORISpecObject_var& target, const QORUnicodeString& mode, QORUnicodeString names) const;

    bool AreStepModesAllowed() const;
    QORISpecObject_var CurrentFeature() const;
    QORResult InsertIntoOrderedSet() const;
    void CopySelectionSets() const;
    /// Most of the end: the copies are freed from their sources and updated.
    void FinishCopies();
    void EndPaste() const;
    /// Moves an "after" place past the features that were made at it since it was chosen, such as a new input,
    /// so that the copies do not come before what they read.
    void FollowFeaturesMadeAtThePlace() const;

    DestinationPart destination_;
    std::optional<QORUpdateUI> update_;
    /// The chosen place, and what followed its target when it was chosen.
    QORMmiDestination chosenPlace_;
    QORISpecObject_var successor_;
    QORUnicodeString mode_ = kClassicalMode;
    bool repeats_ = false;
};
