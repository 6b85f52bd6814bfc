#pragma once

#include "runtime/QORHandle.h"
#include "view/QORPixelImage.h"

/// A chosen face that a document shows to the outside, as if it were a template: what the document takes from other
/// documents are its inputs, parameters that the user picks are its published parameters, and what the document's
/// product publishes are its outputs. Positions count from 1; a list handed out must be absent on entry.
class QORIDocExternalView : public QORInterface {
public:
    /// Finds the inputs of its part document anew, keeping the roles of those that stay. `count` is their number.
    virtual QORResult ComputeInputs(int& count) = 0;
    /// Fails unless both lists are there and of one size.
    virtual QORResult SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) = 0;
    /// Counts what the part publishes.
    virtual QORResult ComputeOutputs(int& count) = 0;
    /// Leaves out the inputs that have been deleted, with their roles.
    virtual QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    virtual QORResult GetInputsNumber(int& count) = 0;
    virtual QORResult GetInputRole(int position, QORUnicodeString& role) = 0;
    virtual QORResult SetInputRole(int position, const QORUnicodeString& role) = 0;
    virtual QORResult GetInput(int position, QORBaseUnknown_var& input) = 0;

    /// What the product above the view publishes, with the names of the publications.
    virtual QORResult GetPublications(QOROptionalObjects& objects, QOROptionalTexts& names) = 0;
    /// The stored outputs.
    virtual QORResult GetOutputsNumber(int& count) = 0;
    virtual QORResult GetOutputRole(int position, QORUnicodeString& role) = 0;
    virtual QORResult SetOutputRole(int position, const QORUnicodeString& role) = 0;
    virtual QORResult GetOutput(int position, QORBaseUnknown_var& output) = 0;

    /// The parameters from which to choose those to publish.
    virtual QORResult GetInternalParameters(QOROptionalObjects& parameters) = 0;
    /// The published parameters; those that have been deleted are forgotten.
    virtual QORResult GetParameters(QOROptionalObjects& parameters) = 0;
    virtual QORResult AddParameter(const QORBaseUnknown_var& parameter) = 0;
    /// These three fail for a parameter that is not published.
    virtual QORResult RemoveParameter(const QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) = 0;
    virtual QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) = 0;

    /// An absent image stands for no preview.
    virtual QORResult SetPreview(const std::optional<QORPixelImage>& image) = 0;
    virtual QORResult GetPreview(std::optional<QORPixelImage>& image) = 0;
};
using QORIDocExternalView_var = QORHandle<QORIDocExternalView>;

/// The external views of a document, one of which may be activated. Activating one restricts the document's rights.
class QORIDocumentExternalViews : public QORInterface {
public:
    virtual QORResult AddExternalView(const QORBaseUnknown_var& view) = 0;
    virtual QORResult GetAllExternalViews(QOROptionalObjects& views) = 0;
    /// Fails when none is activated.
    virtual QORResult GetActivatedExternalView(QORBaseUnknown_var& view) = 0;
    /// Fails for a view that is not the document's.
    virtual QORResult ActivateExternalView(const QORBaseUnknown_var& view) = 0;
    virtual QORResult DeActivateExternalView() = 0;
};
using QORIDocumentExternalViews_var = QORHandle<QORIDocumentExternalViews>;

/// The user's choices for external views.
struct QORExternalViewSettings {
    /// The application name under which an activated view seals its document.
    QORUnicodeString sealer = "BoxedSealer";

    static QORExternalViewSettings& Current();
};
