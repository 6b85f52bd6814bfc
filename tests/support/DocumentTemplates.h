#pragma once

#include "product/QORIProduct.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "templates/QORIDocumentTemplate.h"

/// A part "Bracket" whose solid, a pad of 40 x 20 x 10 mm, is centred on the point "Anchor" that another part,
/// "Skeleton", publishes; the import of that point is the template's one input. The part is a document template with
/// the part-number suffix "-X", and both parts are saved in a folder, from which each placement opens it afresh.
struct BracketTemplate {
    explicit BracketTemplate(const TemporaryFolder& folder, const QORUnicodeString& partNumber = "Bracket",
                             const QORUnicodeString& suffix = "-X");

    /// The template of a fresh copy of the bracket's file.
    QORIDocumentTemplate_var Open() const;

    std::filesystem::path skeletonFile, bracketFile;
};

/// An assembly with a part "Frame" in it, which publishes the points that brackets stand on.
struct BracketAssembly {
    BracketAssembly();

    /// A new point of the frame, published under `name`, as picked from the assembly.
    QORPathElement PublishPoint(const QORUnicodeString& name, QORMathPoint position) const;
    /// A further empty part in the assembly, which has that part number.
    void AddPart(const QORUnicodeString& partNumber) const;
    /// Places the template on the point; answers the new component.
    QORIProduct_var Place(const QORIDocumentTemplate_var& bracket, const QORPathElement& anchor) const;

    QORDocument_var document;
    QORIProduct_var product;
    QORPartModeller frame;
};

/// Of a component: its part number, the name of the document that it stands for, and the centre of its solid.
struct PlacedPart {
    std::string partNumber, documentName;
    QORMathPoint centre;
};
/// The components of an assembly that have a solid, in their order.
std::vector<PlacedPart> PlacedPartsOf(const QORIProduct_var& assembly);

/// The texts of the messages posted for later since the last call.
std::vector<std::string> DelayedMessages();
