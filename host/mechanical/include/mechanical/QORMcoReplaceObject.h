#pragma once

#include <vector>

#include "mechanical/QORIMfBRep.h"
#include "product/QORIPrdContext.h"
#include "view/QORPathElement.h"

/// Moves what points at an element onto another one.
///
/// The selections of the element's faces and edges are its children. Each of them needs a counterpart on the replacing
/// element, which a `QORMcoReplaceValuator` finds; one that has none stays as it is.
class QORMcoReplaceObject {
public:
    explicit QORMcoReplaceObject(QORISpecObject_var element) : element_{std::move(element)} {}

    const QORISpecObject_var& GetElementToReplace() const { return element_; }

    /// Limit the replacement to the pointings of these features and of all below them, or to the others.
    void KeepPointingsBelongingTo(QORListValQORISpecObject_var features) { kept_ = std::move(features); }
    void RemovePointingsBelongingTo(const QORListValQORISpecObject_var& features) { spared_.AppendAll(features); }
    /// Leaves these links as they are.
    void RemovePointings(const QORSpecAttributes& links) { sparedLinks_.AppendAll(links); }
    /// The features whose links would move, each once.
    QORListValQORISpecObject_var GetPointingObjects() const;

    /// Finds the children among the pointings as they are limited now.
    void NameChildren();
    void RemoveChild(const QORBaseUnknown_var& selection);
    int NumberNotReplacedChildren() const;

    /// The leaf of the path is the replacing element. Another path drops the children's counterparts.
    void SetForReplacePath(QORPathElement path);
    const QORPathElement& GetForReplacePath() const { return path_; }
    QORBaseUnknown_var GetReplacingElement() const { return path_.GetLeaf(); }

    /// Whether every pointing accepts `candidate`; when one does not, `GetMessage` says why.
    bool CanBeReplacedBy(const QORBaseUnknown_var& candidate);
    const QORUnicodeString& GetMessage() const { return message_; }

    /// Moves all pointings, the way round that the replacing element's orientation flag says, or fails and moves none.
    QORResult DoReplace();
    QORResult ReplaceBy(const QORBaseUnknown_var& replacing);
    /// Says the way round for all pointings, whichever it was before.
    void SetReversed(bool reversed) { reversed_ = reversed; }
    /// As `DoReplace`, children and all. What lies in another document is first imported, next to the element.
    /// Answers what then stands for the element; null when it is refused.
    QORISpecObject_var Replace(const QORMmuPartInfrastructureSettings& settings);

private:
    friend class QORMcoReplaceValuator;

    struct Child {
        QORISpecObject_var selection;
        QORIBRepAccess_var counterpart = {};
    };

    bool IsConcerned(const QORISpecObject_var& feature) const;
    QORSpecAttributes Pointings() const;

    QORISpecObject_var element_;
    std::optional<QORListValQORISpecObject_var> kept_;
    QORListValQORISpecObject_var spared_;
    QORSpecAttributes sparedLinks_;
    std::vector<Child> children_;
    QORPathElement path_;
    std::optional<bool> reversed_;
    QORUnicodeString message_;
};

/// Finds counterparts for the children of a replace object. It neither replaces nor updates what points at them.
class QORMcoReplaceValuator {
public:
    /// A face's counterpart plays the same part in the replacing element; among several, it is the nearest.
    static void Run(QORMcoReplaceObject& object);
};
