#pragma once

#include "WZMUtilities/Export.h"
#include "knowledge/QORICkeParm.h"
#include "product/QORIPrdContext.h"
#include "templates/QORIDocumentTemplate.h"

/// Questions about product structures and their documents. A null argument gives the empty result.
///
/// A *chain* is a start product followed by one instance for each level down. Where a part has several instances, a
/// `context` product chooses the chain that passes through it.
class ExportedByWZMUtilities QORDocTemplateServices {
public:
    using Product = const QORIProduct_var&;
    using Chain = QORListValQORBaseUnknown_var;

    /// Whether a path ends with the product that carries a part, or goes on to the part.
    enum class End { Product, Part };

    static QORPathElement BuildPathFromProductToObject(Product start, const QORBaseUnknown_var& object,
                                                       Product context = {});
    static QORPathElement BuildPathFromProductToObjectInPart(Product start, const QORBaseUnknown_var& object,
                                                             Product context = {});
    /// Unlike the others, this path leaves out `start`.
    static QORPathElement BuildPathFromProductToObjectInProduct(Product start, const QORBaseUnknown_var& object);
    static QORPathElement BuildPathFromProductToPart(Product start, const QORIPrtPart_var& part, End end,
                                                     Product context = {});
    static QORPathElement BuildPathFromProductToProduct(Product start, Product target);

    /// Both extend `chain`, and begin an empty one with `start`. A reference is also found as one of its instances.
    static bool FindProductListToPart(Product start, Chain& chain, const QORIPrtPart_var& part, Product context = {});
    static bool FindProductListToProduct(Product start, Chain& chain, Product target);

    /// Absent for the product of a part, which cannot have any.
    static QOROptionalObjects GetChildren(Product product);
    static QOROptionalObjects GetAllChildren(Product product);
    static QOROptionalObjects GetAllParts(Product product);
    static QORIPrtPart_var GetProductPart(Product product);
    static QORIPrtPart_var GetPart(const QORDocument_var& document);
    static QORDocument_var GetDocument(const QORILinkableObject_var& object) { return QORDocumentOf(object); }

    static QORICkeParm_var GetPartNumber(Product product);
    static QORUnicodeString GetMainPartNumber(const QORDocument_var& document);
    static QORUnicodeString GetPathToDisplay(const QORDocument_var& document);
    static QORUnicodeString GetPathToDisplay(const QORDocId& id);

    enum class Depth { Product, WithDescendants };
    static QOROptionalObjects FindPublications(Product product, Depth depth);

    /// Of a part or of its product. Fails when it has no context, and answers `False` when that is not loaded.
    static QORResult GetContext(const QORBaseUnknown_var& object, QORIPrdContext::Context& context,
                                QORLinkAccess access);
    /// Fails when the part has no instance under `root`.
    static QORResult ChangeContext(const QORBaseUnknown_var& object, Product root);
    /// The parts under a product whose context lies outside the document of the current editor.
    static QOROptionalObjects FindPartsWithBadContext(Product product);

    /// Fails for a feature that refuses to be deleted.
    static QORResult DeleteObject(const QORBaseUnknown_var& object);
    /// `Ok` for the kinds of document that a template can make anew as part of its product structure.
    static QORResult IsAModifyableDocument(std::string_view kind);

    /// Whether a selection among `objects`, or else in the template, depends on an input or on what lies outside them.
    /// `parents` collects the features that the user sees for such selections.
    static QORResult IsRerouteNeeded(const QORIDocumentTemplate_var& documentTemplate, bool& needed,
                                     const QOROptionalObjects& objects = std::nullopt,
                                     QORListValQORBaseUnknown_var* parents = nullptr);
};
