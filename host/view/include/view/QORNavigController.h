#pragma once

#include <iosfwd>

#include "runtime/QORDictionary.h"
#include "view/QORINavigateObject.h"
#include "view/QORPixelImage.h"

class QORNavigController;

/// One occurrence of an object in the tree.
class QORNavigInstance {
public:
    explicit QORNavigInstance(QORBaseUnknown_var reference) : reference_{std::move(reference)} {}

    const QORBaseUnknown_var& GetReference() const { return reference_; }

private:
    QORBaseUnknown_var reference_;
};

class QORIGraphNode;
using QORIGraphNode_var = QORHandle<QORIGraphNode>;

/// A node of the tree. Its late type is that of its object with "_node" behind it.
class QORIGraphNode : public QORInterface {
public:
    virtual const QORNavigInstance& GetInstance() const = 0;
    virtual QORNavigController& GetController() const = 0;
    virtual const QORList<QORIGraphNode_var>& GetChildren() const = 0;

    virtual const QORUnicodeString& GetText() const = 0;
    /// Takes the text from the object again.
    virtual void Refresh() = 0;

    virtual const QORUnicodeString& GetImageName() const = 0;
    virtual QORPixelImage GetImage() const = 0;
    virtual void SetImage(const QORUnicodeString& iconName) = 0;
    virtual void SetImage(QORPixelImage image) = 0;

    /// The marks on the image that tell of a feature that is out of date, or inactive.
    enum class Mask { OutOfDate, Inactive };
    virtual bool HasMask(Mask mask) const = 0;
    virtual void SetMask(Mask mask, bool on) = 0;
};

/// How the nodes of a late type look and behave.
class QORINavigModify : public QORInterface {
public:
    /// Brings the node in line with the object of `instance`, which may be null.
    virtual void UpdateElem(const QORNavigInstance* instance) = 0;
};
using QORINavigModify_var = QORHandle<QORINavigModify>;

/// The usual node: the object's title and icon.
class QORNodeExtensionWithShortHelp : public QORExtension<QORINavigModify> {
public:
    void UpdateElem(const QORNavigInstance* instance) override;

protected:
    QORIGraphNode_var Node() const { return Self(); }
};

/// The tree of an object, as it is when the controller is made.
class QORNavigController {
public:
    explicit QORNavigController(const QORBaseUnknown_var& root);
    QORNavigController(const QORNavigController&) = delete;
    QORNavigController& operator=(const QORNavigController&) = delete;
    ~QORNavigController();

    const QORIGraphNode_var& GetRoot() const { return nodes_[1]; }
    /// The first node of an object; null when it is not in the tree.
    QORIGraphNode_var FindNode(const QORBaseUnknown_var& object) const;

    /// How many levels below the node that was last updated a view opens at once; negative for all.
    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    /// One line for each node, indented by its level.
    friend std::ostream& operator<<(std::ostream& stream, const QORNavigController& tree);

private:
    QORIGraphNode_var AddNode(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& ancestors);

    QORList<QORIGraphNode_var> nodes_;
    int depth_ = -1;
};
