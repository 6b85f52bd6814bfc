#pragma once

#include <cstdint>

#include "WZMUtilities/Export.h"
#include "document/QORDocument.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORMmiMovableContent.h"
#include "templates/QORIUdfExternalView.h"
#include "templates/QORIUdfInstantiate.h"

struct QORMessage;

/// Copies a list of features into a container, and reroutes the copies to new inputs.
///
/// A caller sets the destination and the list, and validates the list: that finds the inputs and makes the copies,
/// which have no place yet. It then chooses the new inputs, and calls `Duplicate` to place the copies and apply those
/// inputs, `ValidateDuplicate` to keep them, and `EndDuplicate`. Until they are kept, `Reset` removes the copies, and
/// so does the destructor. In a result format there are no inputs, and nothing is copied before `Duplicate`.
class ExportedByWZMUtilities QORUdfDuplicateAgentFormat {
public:
    /// Whether the copies are new, or those of a copy-template instance that is built again from its reference.
    enum class Purpose { Instantiation = 0, Rebuild = 1 };

    /// How the copies are made and placed.
    enum class Route {
        /// By the container's copy protocol.
        CopyProtocol,
        /// As movable contents, when the destination has a paste destination.
        MovableContents,
        /// As movable contents, and only when the features follow one another.
        ConsecutiveContents,
    };

    QORUdfDuplicateAgentFormat() = default;
    QORUdfDuplicateAgentFormat(const QORUdfDuplicateAgentFormat&) = delete;
    QORUdfDuplicateAgentFormat& operator=(const QORUdfDuplicateAgentFormat&) = delete;
    ~QORUdfDuplicateAgentFormat() { Reset(); }

    // Set-up. All of it but the list outlasts `Reset`.
    //
    // The operations that other libraries call answer a result, `Ok` where they cannot fail.

    /// Appends to the list.
    QORResult SetListToDuplicate(const QORListValQORBaseUnknown_var& objects);
    /// Makes the list, in the order of the features' bodies, unless there is one already.
    QORResult SetListToDuplicate(QORListValQORISpecObject_var features);
    QORResult SetElementToDuplicate(const QORISpecObject_var& feature);

    void SetDestinationContainer(QORIContainer_var container) { container_ = std::move(container); }
    const QORIContainer_var& GetDestinationContainer() const { return container_; }

    /// Another format resets the agent. Answers `False`, and changes nothing, for the current format or null.
    QORResult SetCurrentFormat(const QORFormat* format);
    const QORFormat* GetCurrentFormat() const { return format_; }
    /// Appends the current format and, behind the linked one, the two result formats.
    void GetAvailableFormats(QORListPtrQORFormat& formats) const;

    /// To be called once the destination container is set.
    void SetUseInstantiateForDuplication(Route route);
    void SetInputsBehavior(QORUdfInputsBehavior behavior) { inputsBehavior_ = behavior; }
    void SetRepeatMode(bool repeat) { repeats_ = repeat; }

    /// What `Reset` does besides, unless the copies were kept: makes this feature current again, and removes this
    /// product from its father.
    void SetCurrentForReset(QORISpecObject_var feature) { currentForReset_ = std::move(feature); }
    QORResult SetProductToDeleteDuringReset(const QORBaseUnknown_var& father, const QORBaseUnknown_var& product);
    void ForgetProductToDelete() { productToDelete_ = {}; }

    // The copy.

    QORResult ValidateListToDuplicate(Purpose purpose);
    /// Whether the copies that validation has made can serve as they are for a set-up with `container`, `route` and
    /// `features` to duplicate: they are the container's and of those features, not yet placed, have no new input,
    /// neither they nor their sources have changed since, and they would be made the same way again.
    bool CanKeepCopies(const QORIContainer_var& container, Route route, QORListValQORISpecObject_var features) const;
    QORResult ComputeExternalReference(Purpose purpose);
    QORResult Duplicate(const QORPathElement& destination);
    QORResult ValidateDuplicate();
    /// Whether `Duplicate` has placed the copies.
    bool EndInstantiateDone() const { return work_.placed; }

    /// The copy of a listed feature, or of any below one; null when there is none.
    QORBaseUnknown_var GetDuplicated(const QORBaseUnknown_var& source) const;
    /// The list, which may have grown by what goes with its features; its copies; and the copies of just the
    /// features that the caller gave.
    QOROptionalObjects GetListToDuplicate() const { return work_.sources; }
    QOROptionalObjects GetListDuplicated() const { return work_.copies; }
    QOROptionalObjects GetListSelectedDuplicated() const { return work_.selectionCopies; }

    // Inputs, numbered from 1. An input has one entry for each value of an attribute that leads to it.

    const QORListValQORISpecObject_var& GetListInputs() const { return work_.inputs; }
    /// The attribute of each entry, and the same attribute on the copy; that one is missing where there is no copy.
    void GetInputAttributes(QORSpecAttributes& ofSources, QORSpecAttributes& ofCopies) const;
    QORISpecObject_var GetOldInput(int number) const;
    QORBaseUnknown_var GetNewInput(int number) const;
    QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered);
    /// Notes the new input for all entries, or for none. `ValidateReplace` applies it.
    QORResult SetNewInput(int number, const QORPathElement& pick);
    /// Looks for new inputs by name, in the current editor or else under `root`. Without `inputs` and `names`, the
    /// old inputs are looked for under their own names.
    QORResult UseIdenticalName(const QORISpecObject_var& root, const QOROptionalObjects& inputs,
                               const QOROptionalTexts& names);
    /// Writes into the copies the new inputs that have not been written yet.
    QORResult ValidateReplace();

    // The end.

    /// For each selection set of `source` that holds some of `objects`, makes one of their copies in `destination`;
    /// all of them, or none when it fails.
    QORResult DuplicateSelectionSet(const QORDocument_var& source, const QORDocument_var& destination,
                                    const QORListValQORBaseUnknown_var& objects) const;
    /// Frees the copies from their sources: from their relations within one document, from all links across two.
    /// Copies that are kept by then are forgotten; those that are not stay for `Reset` to take back.
    QORResult EndDuplicate(Purpose purpose);
    QORResult Reset();

protected:
    enum class Action {
        Test,
        Record,
        /// For an object that no user has picked: it need not come before the part's current feature.
        RecordUnpicked,
        /// For a pick that `Test` has just accepted for the same entries, which is not judged a second time.
        RecordTested,
    };
    enum class Phase { BeforeReplacement = 0, Only = 1, AfterReplacement = 2 };

    /// Both answer the accepted object, or null.
    QORBaseUnknown_var TestNewInput(const QORPathElement& pick, int number, Action action);
    QORBaseUnknown_var TestReplace(const QORPathElement& pick, int index, Action action);
    /// Fails for a pick that lies inside the copy.
    QORResult CheckLinearityOfNewSelectionForInput(const QORPathElement& pick) const;
    /// Places the copies.
    QORResult UpdateAssociationList(const QORPathElement& destination, Phase phase);

private:
    using Features = QORListValQORISpecObject_var;

    struct Entry {
        QORUdfAttributes attribute;
        int position = 0;
        QORISpecObject_var oldInput;
        QORUdfAttributes copyAttribute = {};
        QORBaseUnknown_var newInput = {};
        bool reversed = false;
        bool replaced = false;
    };

    /// All that belongs to one duplication.
    struct Work {
        std::optional<Features> sources, selection, copies, selectionCopies;
        QORList<Entry> entries;
        Features inputs;
        std::optional<QORBaseUnknown_Associations> table;
        QORMmiMovableContents contents;
        /// The latest change in the sources and their copies when validation had made the copies.
        std::uint64_t lastChange = 0;
        /// From the making of the copies until they are kept.
        bool pending = false;
        bool placed = false;
    };

    bool IsSetUp() const;
    /// The route that is taken for `route` into `container`.
    static Route EffectiveRoute(Route route, const QORIContainer_var& container);
    QORResult CreateCopies();
    Features CopiesOf(const Features& sources) const;
    /// The time stamp of the latest change in the sources, their copies, and all under them.
    std::uint64_t LatestChange() const;
    void PasteResults(const QORPathElement& destination) const;
    QORResult PlaceCopies(const QORPathElement& destination);
    void PrepareRepeatedPaste(QORIPrtContCCPManagement& paste) const;

    void SortSubElementsBehindTheirSupports();
    void Replace(Entry& entry);
    void MatchEntries(const QORBaseUnknown_var& input, const QORPathElement& candidate, Action action);
    void MatchInEditor(const QORISpecObject_var& root, const QORListValQORBaseUnknown_var& inputs,
                       const QORListValQORUnicodeString& names);
    void MatchUnder(const QORISpecObject_var& root, const QORListValQORBaseUnknown_var& inputs,
                    const QORListValQORUnicodeString& names);

    QORResult MechanicalInstantiate(const Features& features);
    QORResult MechanicalInsert(const QORMmiDestination& destination);
    QORResult InsertCopiesOf(const QORMmiMovableContent& content, const QORMmiDestination& destination) const;
    QORResult MechanicalUpdateImports(const Features& copies) const;
    Features GetAssociated(const Features& sources) const;
    static void UpdateAutoNameFather(const Features& features);
    /// Reports the message as fatal, and answers the failure.
    static QORResult DuplicateError(const QORMessage& message);

    void FreeFromSources(const QORBaseUnknown_Associations& table, Purpose purpose) const;
    bool KeepsLinksToSource(const QORBaseUnknown_var& source, const QORBaseUnknown_var& copy) const;
    void RemoveCopies() const;

    QORIContainer_var container_;
    const QORFormat* format_ = QORFormat::GetRegisteredFormat(QORFormat::kLinked);
    Route route_ = Route::CopyProtocol;
    QORUdfInputsBehavior inputsBehavior_ = QORUdfInputsBehavior::FacesAreInputs;
    bool repeats_ = false;
    QORISpecObject_var currentForReset_;
    struct {
        QORBaseUnknown_var father, product;
    } productToDelete_;
    Work work_;
};
