#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

/// An attribute of a component, as the template services hand it around.
using QORUdfAttributes = QORSpecAttribute;

/// What is copied with a selection of features.
struct QORUdfDuplicateComponents {
    /// The selected features and all below them, but for the sub-elements.
    QORListValQORISpecObject_var components;
    /// The selections of faces and edges of features outside, and the imports made for an input. They are copied
    /// with their owners, but count as inputs.
    QORListValQORISpecObject_var subElements;
};

/// The plugs and ends of the solid features among some copies. A list stays absent until a solid has been asked.
struct QORUdfSpecificInputs {
    /// The input plugs that lead out of the copies.
    std::optional<QORSpecAttributes> attributes;
    /// The solids that no other copy follows.
    std::optional<QORListValQORISpecObject_var> features;
};

/// A feature as a template sees it: what goes with it, and what it takes from outside.
class QORIUdfExternalView : public QORInterface {
public:
    /// Adds this feature's share to `found`. Only after the call for the last selected feature are the sub-elements
    /// told apart from the components.
    virtual void GetDuplicateComponents(QORUdfDuplicateComponents& found, bool isLast) = 0;
    /// The same, and for the last feature also what `GetExternalParentsAttributes` of the first would give.
    virtual void GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var& selection,
                                                    QORUdfDuplicateComponents& found, bool isLast,
                                                    std::optional<QORSpecAttributes>& attributes) = 0;
    /// Adds to a selection what this feature makes no sense without: the relations that drive its parameters.
    virtual void AddNecessaryFeatures(QORListValQORISpecObject_var& selection) = 0;

    /// The attributes through which this feature takes inputs. The plug to the solid before it is not among them.
    virtual QORSpecAttributes GetParentsAttributes() = 0;
    /// Those attributes of all `components` that hold something else.
    virtual QORSpecAttributes GetExternalParentsAttributes(const QORListValQORISpecObject_var& components) = 0;
    virtual void GetSpecificInputs(const QORListValQORISpecObject_var& copies, QORUdfSpecificInputs& found) = 0;

    /// Frees a fresh copy from the relations that drive its source.
    virtual void RestoreOnInstanciation() = 0;

    // Each of these may explain a no in `message`.
    virtual bool CanBeComponent(QORUnicodeString& message) = 0;
    virtual bool CanBeRootComponent(QORUnicodeString& message) = 0;
    virtual bool CanBeMainOutput(QORUnicodeString& message) = 0;
    virtual bool CanBeSecondaryOutput(QORUnicodeString& message) = 0;
};
using QORIUdfExternalView_var = QORHandle<QORIUdfExternalView>;

/// The external view of an ordinary feature.
class QORMmrUdfExternalViewAdapter : public QORExtension<QORIUdfExternalView> {
public:
    void GetDuplicateComponents(QORUdfDuplicateComponents& found, bool isLast) override;
    void GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var& selection,
                                            QORUdfDuplicateComponents& found, bool isLast,
                                            std::optional<QORSpecAttributes>& attributes) override;
    void AddNecessaryFeatures(QORListValQORISpecObject_var& selection) override;
    QORSpecAttributes GetParentsAttributes() override;
    QORSpecAttributes GetExternalParentsAttributes(const QORListValQORISpecObject_var& components) override;
    void GetSpecificInputs(const QORListValQORISpecObject_var& copies, QORUdfSpecificInputs& found) override;
    void RestoreOnInstanciation() override;
    bool CanBeComponent(QORUnicodeString& message) override;
    bool CanBeRootComponent(QORUnicodeString& message) override { return CanBeComponent(message); }
    bool CanBeMainOutput(QORUnicodeString& message) override;
    bool CanBeSecondaryOutput(QORUnicodeString& message) override;
};
