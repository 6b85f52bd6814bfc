#pragma once

#include <stdexcept>
#include <utility>

#include "DesignContexts.h"
#include "DocumentNames.h"
#include "QORDteRerouteHelper.h"
#include "mechanical/QORMcoReplaceObject.h"

/// The one instantiation of a document template. One that is dropped before its end is cancelled.
class DocumentPlacement {
public:
    struct Options {
        QORBaseUnknown_var catalogDescription;
        bool updates = true;
        bool isSilent = false;
    } options;

    DocumentPlacement(QORDocTemplate& owner, DocumentSet& documents) : owner_{owner}, documents_{documents} {}
    DocumentPlacement(const DocumentPlacement&) = delete;
    DocumentPlacement& operator=(const DocumentPlacement&) = delete;
    ~DocumentPlacement();

    /// A refusal is reported, and leaves the way open for another destination.
    QORResult SetDestination(const QORPathElement& pick);
    bool IsUnderWay() const { return work_.has_value(); }
    const QORIProduct_var& NewInstance() const { return newInstance_; }

    /// Null outside an instantiation, and for a number that no input has.
    DocumentInput* FindInput(int number);
    /// The replacement step that the filter and the setter share; see `QORDocTemplate::VerifyReplace`.
    QORBaseUnknown_var VerifyReplace(const DocumentInput& input, const QORPathElement& pick,
                                     const QORISpecObject_var& replaced, const QORBaseUnknown_var& replacing,
                                     QORDocTemplate::Replacement how, QORPathElement& path, QORUnicodeString& message,
                                     bool reversed = false) const;
    QORResult FilterInput(const DocumentInput& input, const QORPathElement& pick, QORPathElement& filtered) const;
    QORResult SetNewInput(DocumentInput& input, const QORPathElement& pick);
    void UseIdenticalName();

    void Preview();
    QORResult Instantiate();
    QORResult End();
    void Reset();

private:
    enum class Stage { NotBegun, Begun, Ended, WasReset };

    /// All that lasts from the renewal of the documents to the end.
    struct Work {
        DocumentInputs inputs;
        DesignContexts contexts;
        PartNumberRenaming partNumbers;
        QORDteRerouteHelper reroute;
        /// What has been replaced, and is deleted at the end.
        QORListValQORISpecObject_var obsolete = {};
        bool wasPreviewed = false;
    };

    QORResult Confirm(const QORPathElement& pick) const;
    /// Why the template cannot be placed there; nothing when it can.
    std::optional<QORUnicodeString> RefusalOfDestination(const QORPathElement& pick);
    std::optional<QORUnicodeString> RefusalOfRenewal(const QORPathElement& pick);
    DocumentInputs ReadInputs() const;
    void BeginInstanciate(const QORPathElement& pick, DocumentInputs inputs, DesignContexts contexts);
    void RenamePartNumbers(PartNumberRenaming::Pass pass) const;
    void DetachCatalogDescription();
    void RestoreCatalogDescription();

    /// The placement under way; a call out of turn throws.
    const Work& Underway() const {
        if (!work_) throw std::logic_error{"no placement is under way"};
        return *work_;
    }
    Work& Underway() { return const_cast<Work&>(std::as_const(*this).Underway()); }

    QORIProduct_var Destination() const { return path_.GetLeaf(); }
    QORIProduct_var RootProduct() const { return QORThoseAnswering<QORIProduct>(path_.FromRoot())[1]; }

    bool ForcesReferenceLink(const DocumentInput& input) const;
    bool LiesInContextOf(const DocumentInput& input, const QORPathElement& pick) const;
    QORMcoReplaceObject ReplaceObjectOf(const QORISpecObject_var& replaced) const;
    bool Match(DocumentInput& input, const QORPathElement& candidate);
    void MatchPublications();
    void MatchAliases();

    void ProcessVisu() const;
    QORResult Update() const;
    void DeleteObsoleteObjects() const;
    void Cancel();
    void RemoveTemplates() const;
    void Clean();

    QORDocTemplate& owner_;
    DocumentSet& documents_;
    Stage stage_ = Stage::NotBegun;
    QORPathElement path_;
    QORIProduct_var newInstance_;
    std::optional<Work> work_;
    /// The link of the catalog description while it is detached.
    std::shared_ptr<const QORFarLink> catalogLink_;
    /// The documents renewed for a placement that was cancelled, which are closed with this object when nothing else
    /// holds them.
    QORListPtrQORDocument cancelled_;
};
