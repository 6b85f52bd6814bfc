#pragma once

#include "mechanical/QORIPrtPart.h"
#include "view/QORFrmEditor.h"

enum class QORUdfSide { Instance = 0, Reference = 1 };

/// A copy-template instance as it is shown beside its reference.
class QORIUdfComparison : public QORInterface {
public:
    /// The reference's document stays open from the one to the other.
    virtual QORResult BeginComparison() = 0;
    virtual QORResult EndComparison() = 0;
    virtual QORResult GetComparedPart(QORUdfSide side, QORIPrtPart_var& part) = 0;
    /// What stands on the other side for a part, a component or an input that lies on the side `from`.
    virtual QORResult GetCorrespondingObject(const QORBaseUnknown_var& object, QORUdfSide from,
                                             QORBaseUnknown_var& counterpart) = 0;
};
using QORIUdfComparison_var = QORHandle<QORIUdfComparison>;

/// The window in which an instance is compared with its reference. The comparison lasts as long as the window.
class QORIUdfComparisonWindow : public QORInterface {
public:
    virtual const QORIUdfComparison_var& GetComparison() const = 0;
    virtual const QORUnicodeString& GetTitle() const = 0;
    virtual void SetTitle(QORUnicodeString title) = 0;
};
using QORIUdfComparisonWindow_var = QORHandle<QORIUdfComparisonWindow>;

class QORIUdfComparisonFactory : public QORInterface {
public:
    /// Opens a window of the editor, in front. Null when one of the two parts is gone.
    virtual QORIUdfComparisonWindow_var CreateComparisonWindow(const QORIUdfComparison_var& comparison,
                                                               QORFrmEditor& editor) = 0;
};
using QORIUdfComparisonFactory_var = QORHandle<QORIUdfComparisonFactory>;

class QORUdfComparisonWindowServices {
public:
    /// Fails when the editor has no window on that comparison.
    static QORResult BringComparisonWindowToFront(const QORIUdfComparison_var& comparison, const QORFrmEditor& editor);
};
