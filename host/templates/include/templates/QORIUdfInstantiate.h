#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"
#include "view/QORPathElement.h"

/// The modes of insertion: at the end of a body or set, and behind a feature.
inline const QORUnicodeString kInsertInside = "Inside";
inline const QORUnicodeString kInsertAfter = "After";

/// Places a template. The state of one instantiation lives in the object behind the handle.
///
/// A caller sets the destination, optionally the place of insertion, then the inputs and the parameters; it then calls
/// `Instantiate`, optionally `SetDisplayName`, and `EndInstantiate`. Until then, `Reset` undoes everything, as does
/// dropping the last handle. Messages go to the `QORUdfInstantiationError` in use. Inputs are numbered from 1.
class QORIUdfInstantiate : public QORInterface {
public:
    /// Finds or makes the destination on the picked path, and prepares the copy. A second call replaces the first.
    virtual QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                         QORBaseUnknown_var& destination) = 0;
    /// Prepares the copy anew, so it must come before the inputs.
    virtual QORResult SetDestinationPathOfInsertion(const QORPathElement& place, const QORUnicodeString& mode) = 0;
    virtual QORResult GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& place,
                                                       QORUnicodeString& mode) = 0;

    virtual QORResult GetListAvalaibleFormat(QOROptionalTexts& formats) = 0;
    virtual QORResult SetCurrentFormat(const QORUnicodeString& format) = 0;
    virtual QORResult GetCurrentFormat(QORUnicodeString& format) = 0;

    /// The inputs as the template has them, with their roles.
    virtual QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) = 0;
    virtual QORResult GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    virtual QORBaseUnknown_var GetOldInput(int number) = 0;
    /// Null until one has been set.
    virtual QORBaseUnknown_var GetNewInput(int number) = 0;
    /// `path` must be empty.
    virtual QORResult GetNewInputPathElement(int number, QORPathElement& path) = 0;
    /// Tests a pick; `filtered` is set only when it is accepted.
    virtual QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) = 0;
    virtual QORResult GetFilterInputMessage(QORUnicodeString& message) = 0;
    virtual QORResult SetNewInput(int number, const QORPathElement& pick) = 0;
    /// Gives each input that has no new one yet the element of the destination that is named as its role.
    virtual QORResult UseIdenticalName(const QORBaseUnknown_var& destination) = 0;

    /// The parameters for the caller to value, with their roles.
    virtual QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) = 0;
    virtual QORResult GetExternalLinks(QOROptionalObjects& links) = 0;
    /// Applies inputs and parameters that were changed after `Instantiate`.
    virtual QORResult UpdatePreview() = 0;

    virtual QORResult Instantiate(const QORBaseUnknown_var& destination) = 0;
    /// The copy of a component or, for a user feature, of the reference itself.
    virtual QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& source) = 0;
    virtual QORResult SetDisplayName(const QORUnicodeString& name) = 0;
    virtual QORResult EndInstantiate() = 0;
    virtual QORResult Reset() = 0;

    /// The name of the template.
    virtual QORResult GetDisplayName(QORUnicodeString& name) = 0;
};
using QORIUdfInstantiate_var = QORHandle<QORIUdfInstantiate>;

/// The interface through which geometry is shown.
inline constexpr char k3DVisu[] = "QORI3DGeoVisu";

/// How the preview of a template is shown.
enum class QORUdfPreviewMode { Tree = 1, Geometry3D = 2, Text = 3, Geometry2D = 4 };

/// What the inputs of a copy are when it stands on a face of a feature that is an input too.
enum class QORUdfInputsBehavior { FacesAreInputs = 0, FacesFollowTheirSupport = 1 };

/// An instantiation as its dialog sees it. The dialog calls `OnBegin` when it opens, `OnPreview` on request, `OnOk` or
/// `OnCancel` when it closes, and last `OnEnd`. The questions enable its controls, and answer `Ok` for yes.
class QORIUdfUIInstantiate : public QORInterface {
public:
    /// The interface through which the preview object is to be shown.
    virtual QORResult GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) = 0;
    virtual QORResult GetPreviewObject(QORBaseUnknown_var& object) = 0;
    virtual QORResult GetPreviewText(QORUnicodeString& text) = 0;
    /// What to highlight in the destination.
    virtual QORResult GetToHLObject(QORBaseUnknown_var& object) = 0;

    virtual QORResult OnBegin() = 0;
    virtual QORResult OnOk() = 0;
    virtual QORResult OnCancel() = 0;
    virtual QORResult OnPreview() = 0;
    virtual QORResult OnEnd() = 0;

    virtual QORResult GetInstantiatedElements(QOROptionalObjects& elements) = 0;
    /// Must come before the destination is first set.
    virtual QORResult SetInstantiateMode(QORUdfInputsBehavior mode) = 0;

    virtual QORResult IsRepeatAllowed() = 0;
    virtual QORResult IsUseIdenticalNameAllowed() = 0;
    virtual QORResult IsPreviewAllowed() = 0;
    virtual QORResult IsNameModificationAllowed() = 0;
    virtual QORResult GetDefaultName(QORUnicodeString& name) = 0;
    /// The user has gone from one input to another.
    virtual QORResult OnSelectInput(int number, int formerNumber) = 0;
    /// A frame of the template's own that shows its preview in the dialog.
    virtual QORResult GetPreviewFrame(const QORBaseUnknown_var& dialog, QORBaseUnknown_var& frame) = 0;
    virtual QORResult SupportsRerouteProcess() = 0;
};
using QORIUdfUIInstantiate_var = QORHandle<QORIUdfUIInstantiate>;

/// The modes in which a copy template is placed: in one step, input by input, or by comparing two parts.
inline const QORUnicodeString kClassicalMode = "Classical";
inline const QORUnicodeString kInstanceMode = "Instance";
inline const QORUnicodeString kPartComparisonMode = "PartComparison";

/// What only the instantiation of a copy has.
class QORIUdfInstantiatePrivate : public QORInterface {
public:
    virtual QORResult GetDuplicationLists(QOROptionalObjects& copies, QOROptionalObjects& sources) = 0;
    virtual QORResult SetInstantiationMode(const QORUnicodeString& mode) = 0;
    virtual QORResult GetInstantiationMode(QORUnicodeString& mode) = 0;
    /// The modes that the present destination allows, and their texts for the user.
    virtual QORResult GetInstantiationModes(QOROptionalTexts& modes, QOROptionalTexts& texts) = 0;
    virtual QORResult SetRepeatMode(bool repeat) = 0;
};
using QORIUdfInstantiatePrivate_var = QORHandle<QORIUdfInstantiatePrivate>;
