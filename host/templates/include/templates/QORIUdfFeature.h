#pragma once

#include "view/QORPathElement.h"
#include "view/QORPixelImage.h"

/// The definition of a template: its components, inputs, published parameters and preview.
///
/// A definition is made by picking (`AddComponents`, repeatedly, on the caller's own list), verifying that list and
/// then writing it (`SetComponents`). Inputs are numbered from 1.
class QORIUdfFeature : public QORInterface {
public:
    /// Adds what was picked to `components`, or takes it out when it is there. A refusal leaves the list as it was,
    /// and may explain itself in `message`.
    virtual QORResult AddComponents(const QORPathElement& pick, QORListValQORBaseUnknown_var& components,
                                    QORUnicodeString& message) = 0;
    /// Whether the definition may be written. Appends errors and warnings to `report`.
    virtual QORResult VerifyComponents(const QOROptionalObjects& components, QORUnicodeString& report) = 0;
    virtual QORResult SetComponents(const QOROptionalObjects& components) = 0;
    virtual QOROptionalObjects GetReferenceComponents() = 0;

    /// Gives the inputs and their roles as two parallel lists.
    virtual QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    virtual QORResult GetInputsNumber(int& count) = 0;
    virtual QORResult GetInputRole(int number, QORUnicodeString& role) = 0;
    virtual QORResult SetInputRole(int number, const QORUnicodeString& role) = 0;
    virtual QORResult GetInput(int number, QORBaseUnknown_var& input) = 0;

    /// The parameters of the components, from which to choose those to publish.
    virtual QORResult GetInternalParameters(QOROptionalObjects& parameters) = 0;
    /// The published parameters.
    virtual QORResult GetParameters(QOROptionalObjects& parameters) = 0;
    virtual QORResult AddParameter(const QORBaseUnknown_var& parameter) = 0;
    virtual QORResult RemoveParameter(const QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) = 0;
    virtual QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) = 0;

    /// The links from the components into other documents.
    virtual QORResult GetExternalLinks(QOROptionalObjects& links) = 0;

    /// An absent image stands for no preview.
    virtual QORResult SetPreview(const std::optional<QORPixelImage>& image) = 0;
    virtual QORResult GetPreview(std::optional<QORPixelImage>& image) = 0;
};
using QORIUdfFeature_var = QORHandle<QORIUdfFeature>;

enum class QORUdfChildrenVisibility { AsDefined = 0, Hidden = 1 };

/// How a template presents itself in the host's dialogs.
class QORIUdfFeaturePrivate : public QORInterface {
public:
    /// The inputs and their roles in the order in which they are presented.
    virtual QORResult GetOrderedInputsList(QORListValQORBaseUnknown_var& inputs, QORListValQORUnicodeString& roles) = 0;
    virtual QORResult SwapOrderedInputsPosition(int first, int second) = 0;

    virtual QORResult SetChildrenVisibilityMode(QORUdfChildrenVisibility mode) = 0;
    virtual QORResult GetChildrenVisibilityMode(QORUdfChildrenVisibility& mode) = 0;
};
using QORIUdfFeaturePrivate_var = QORHandle<QORIUdfFeaturePrivate>;

/// What a user-feature reference of the newer kind tells of its own inside.
class QORIUserFeatureSpec : public QORInterface {
public:
    /// Whether `object` is one of the reference's components or lies inside one. Fails, with `internal` false, for a
    /// reference without components.
    virtual QORResult IsInternalComponent(const QORBaseUnknown_var& object, bool& internal) = 0;
};
using QORIUserFeatureSpec_var = QORHandle<QORIUserFeatureSpec>;
