#pragma once

#include "WZMUtilities/QORDocTemplate.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIProduct.h"
#include "support/Checks.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfInstantiationError.h"

/// The exported class behind a document template, as another library reaches it; it lives as long as `held`.
QORDocTemplate& ExportedClassOf(const QORIDocumentTemplate_var& held);

/// A part "Bracket", a block of 40 x 20 x 10 mm centred on a point that it imports from the published point "Anchor"
/// of a part "Skeleton", made a document template with a part-number suffix. Both parts are saved in a folder of the
/// template's own; each `Open` loads the template afresh, as a placement uses up what it loads.
struct BracketTemplate {
    explicit BracketTemplate(const QORUnicodeString& partNumber = "Bracket", const QORUnicodeString& suffix = "-X");

    /// The template feature of a fresh load of the bracket's file.
    QORISpecObject_var Open() const;

    TemporaryFolder folder;
    std::filesystem::path skeletonFile, file;
};

/// An assembly "Unit", a document template, of a part "Base", whose block stands on a point imported from the
/// published point "Anchor" of a part "Skeleton", and a part "Cover" that imports a point of the base. The cover is
/// made anew with the rest, unless `sharesCover`.
struct UnitTemplate {
    explicit UnitTemplate(bool sharesCover = false);

    /// The template feature of a fresh load of the unit's file.
    QORISpecObject_var Open() const;

    TemporaryFolder folder;
    std::filesystem::path file, coverFile;
};

/// An assembly with a part "Frame" in it, which publishes the points that brackets stand on.
struct BracketAssembly {
    BracketAssembly();

    /// A new point of the frame, published under `name`.
    QORISpecObject_var Publish(const QORUnicodeString& name, QORMathPoint position) const;
    /// The same, as picked from the assembly.
    QORPathElement PublishPoint(const QORUnicodeString& name, QORMathPoint position) const {
        return PathTo(Publish(name, position));
    }
    QORPathElement PathTo(const QORBaseUnknown_var& object) const;
    /// A further empty part in the assembly, which has that part number.
    void AddPart(const QORUnicodeString& partNumber) const;
    /// Places the template on the point; answers the new component.
    QORIProduct_var Place(const QORBaseUnknown_var& bracket, const QORPathElement& anchor) const;
    /// The components of the assembly but the frame, in order.
    QORList<QORIProduct_var> Placed() const;
    /// The centre of the solid of a placed part.
    static QORMathPoint CentreOf(const QORIProduct_var& component);

    QORDocument_var document;
    QORIProduct_var assembly;
    QORPartModeller frame;
    QORIProduct_var frameComponent;
};

/// Of a component: its part number, the name of the document that it stands for, and the centre of its solid.
struct PlacedPart {
    std::string partNumber, documentName;
    QORMathPoint centre;
};
/// The components of an assembly that have a solid, in their order.
std::vector<PlacedPart> PlacedPartsOf(const QORIProduct_var& assembly);

/// The content of a file, to tell whether it was written.
std::string BytesOf(const std::filesystem::path& file);

/// The texts of the messages posted for later since the last call.
std::vector<std::string> DelayedMessages();

/// A document template driven step by step, as the instantiation dialog drives it.
struct DocumentSteps {
    explicit DocumentSteps(const QORISpecObject_var& feature)
        : instantiate{feature}, ui{feature}, definition{feature} {}

    QORResult Pick(const QORPathElement& pick) {
        error.Clean();
        return instantiate->SetDestinationPath(pick, path, destination);
    }
    QORResult Pick(const QORBaseUnknown_var& object) { return Pick(QORPathOf(object)); }
    std::string Message() const { return error.GetErrorMessage().Utf8(); }
    /// The position of the input of that role; 0 when there is none.
    int InputNumber(const QORUnicodeString& role) const;
    // NOLINTNEXTLINE(readability-make-member-function-const): it moves the placement on
    QORResult SetInput(const QORUnicodeString& role, const QORPathElement& pick) {
        return instantiate->SetNewInput(InputNumber(role), pick);
    }
    /// Instantiates and ends; answers the code of the end.
    QORResult Finish() {  // NOLINT(readability-make-member-function-const): it moves the placement on
        const QORResult instantiated = instantiate->Instantiate(destination);
        return Succeeded(instantiated) ? instantiate->EndInstantiate() : instantiated;
    }

    QORUdfInstantiationError error;
    QORIUdfInstantiate_var instantiate;
    QORIUdfUIInstantiate_var ui;
    QORIDocumentTemplate_var definition;
    QORPathElement path;
    QORBaseUnknown_var destination;
};
