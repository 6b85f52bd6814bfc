#pragma once

#include "document/QORClipboard.h"
#include "document/QORDocument.h"
#include "feature/QORCopier.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORDictionary.h"
#include "view/QORPathElement.h"

/// Copying into and out of a container. A failure is thrown. A feature that answers this too has a say in its own
/// copy; see `ObjectCCP_SPEC`.
class QORICutAndPastable : public QORInterface {
public:
    /// The first half of a copy with links: copies each source of the table that has no copy yet.
    virtual void Create(QORBaseUnknown_Associations& table) = 0;
    /// The second half: puts the copies that have no father yet at `target`. In a part, a paste destination that has
    /// been set comes before `target`, and the current feature stands in when `target` is no place in the part.
    virtual void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) = 0;

    /// Takes out of `objects` those that are not to be copied by themselves, in a format if one is given.
    virtual void BoundaryExtract(QORListValQORISpecObject_var& objects, const QORFormat* format) = 0;
    virtual QORClipboardContent Extract(const QORListValQORISpecObject_var& features) = 0;
    /// The end of a cut: deletes `objects`, each with all below it, in a format if one is given. In a container, a
    /// feature that answers this too deletes itself.
    virtual void BoundaryRemove(const QORListValQORISpecObject_var& objects, const QORFormat* format) = 0;
    /// Copies and places in one go, and answers the topmost copies. When it throws, nothing has been pasted.
    virtual QORListValQORISpecObject_var Paste(const QORListValQORISpecObject_var& features,
                                               const QORPathElement& target, const QORFormat& format) = 0;
};
using QORICutAndPastable_var = QORHandle<QORICutAndPastable>;

class QORICutAndPastableAdvanced : public QORInterface {
public:
    /// Finishes a copy whose inputs were replaced after it was placed. A container hands this on to the topmost
    /// copies; a copy gets itself placed when it is still without father, and lets the views know. `format` may be
    /// null. Answers the number of objects that took part.
    virtual int FinishPaste(const QORBaseUnknown_Associations& table, const QORFormat* format,
                            const QORPathElement& target) = 0;
};
using QORICutAndPastableAdvanced_var = QORHandle<QORICutAndPastableAdvanced>;

/// Where a part's next paste goes. Nothing of this is saved.
class QORIPrtContCCPManagement : public QORInterface {
public:
    /// Without a target when none is set.
    virtual QORMmiDestination GetPasteDestination() const = 0;
    virtual void SetPasteDestination(const QORMmiDestination& destination) = 0;

    /// A feature that stands in for the current one, so that repeated pastes go to one place.
    virtual QORISpecObject_var GetRepeatTarget() const = 0;
    virtual void SetRepeatTarget(const QORISpecObject_var& feature) = 0;
    /// Copies that are to be placed before any others, in this order.
    virtual void SetLeadingCopies(const QORListValQORISpecObject_var& copies) = 0;

    /// Deletes a copy that has found no place.
    virtual void Discard(const QORISpecObject_var& copy) = 0;
    /// Forgets what served one paste only: the leading copies, the repeat target, and a destination whose target
    /// has been deleted.
    virtual void Synchronize() = 0;
    /// Forgets all but the repeat target.
    virtual void EndPaste() = 0;
};
using QORIPrtContCCPManagement_var = QORHandle<QORIPrtContCCPManagement>;

/// Tells a container why features are being copied into it. While a template does, a paste leaves the current feature
/// to the template.
class QORIIdentifyContext : public QORInterface {
public:
    enum class Context { None = 0, TemplateCopy = 2, TemplateCompletion = 3 };
    virtual void SetContext(Context context) = 0;
};
using QORIIdentifyContext_var = QORHandle<QORIIdentifyContext>;

/// Keeps a context set, on a container that has one, until the end of the scope.
class [[nodiscard]] QORCopyContext {
public:
    QORCopyContext(QORIIdentifyContext_var container, QORIIdentifyContext::Context context)
        : container_{std::move(container)} {
        if (container_) container_->SetContext(context);
    }
    QORCopyContext(const QORCopyContext&) = delete;
    QORCopyContext& operator=(const QORCopyContext&) = delete;
    ~QORCopyContext() {
        if (container_) container_->SetContext(QORIIdentifyContext::Context::None);
    }

private:
    QORIIdentifyContext_var container_;
};

/// A feature that has more to do after it has been copied than the copier does.
class QORIMechanicalInstanciate : public QORInterface {
public:
    virtual void CompleteCopy(const QORBaseUnknown_var& source) = 0;
};

class QORMechanicalInstanciateServices {
public:
    /// Copies features and lets the copies complete themselves. Absent when they cannot be copied.
    static std::optional<QORListValQORISpecObject_var> MechanicalCloneByList(
        const QORListValQORISpecObject_var& features, const QORIContainer_var& container,
        QORBaseUnknown_Associations& table);
};

class QORMfCCPServices {
public:
    /// Whether a copy of `feature` can go to a place: `Ok`, `False` when it would go to its usual place instead, or
    /// `Fail`.
    static QORResult CanInclude(const QORMmiDestination& place, const QORISpecObject_var& feature);
};

class QORMmrInWorkObjectServices {
public:
    /// Whether a feature can be its part's current feature.
    static bool CanBeInWorkObject(const QORISpecObject_var& feature);
    /// Which of some new features should become current: the last that lies in an ordered set or is a set. Null for
    /// none.
    static QORISpecObject_var FindFeatureToBeSetCurrent(const QORListValQORISpecObject_var& features);
};

class QORMmrRenamingServices {
public:
    /// Adds a number to the display name of a feature when another has it too, and then answers `False`.
    static QORResult CheckAndChangeFeatureName(const QORISpecObject_var& feature);
};

/// What a body or set takes as a member.
class QORIMmiAggregationRules : public QORInterface {
public:
    virtual QORResult CanAggregate(const QORISpecObject_var& feature) = 0;
};
using QORIMmiAggregationRules_var = QORHandle<QORIMmiAggregationRules>;

/// Whether the user may copy, cut or delete an object, along with `others`. A no comes with a message.
class QORICCPable : public QORInterface {
public:
    virtual bool CanBeDeleted(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) = 0;
    virtual bool CanBeCopied(const QORListValQORBaseUnknown_var& others, QORUnicodeString& message) = 0;
};
using QORICCPable_var = QORHandle<QORICCPable>;

/// What the author of a document lets others do with it. All is allowed until it is forbidden.
class QORMmrRightServices {
public:
    enum class Right { CopyToOtherDocuments = 3 };

    static bool IsAllowed(const QORDocument_var& document, Right right);
    static void Forbid(const QORDocument_var& document, Right right);
};
