/*
 * Creates features that take their shape or value from another object, tells whether they still
 * follow it, and cuts them loose on request. An import holds a link to its source, and Break
 * replaces that link with a stored shape. The presence of the stored shape then decides which
 * interfaces the import answers and what its status is. Import is the entry for a picked object:
 * it creates a parameter or a geometrical import, then breaks it, marks it contextual or leaves it
 * a reference import. CreateDatum stores the shape from the start and sets no link.
 */
#include "Messages.h"
#include "document/QORDocumentLinks.h"
#include "feature/QORStartUp.h"
#include "geometry/QORTopoOperators.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"

namespace {

using namespace QORMechanicalKeys;

bool IsContextual(const QORIProperty_var& feature) { return feature->HasProperty(kContextualProperty); }

QORIPrdContext_var ContextHolderOf(const QORBaseUnknown_var& object) {
    return PrdGiveDocRootProduct(QORDocumentOf(object));
}

/// An import whose link has been broken keeps its last shape, as a datum does.
class QOREImport final : public QORExtension<QORIMechanicalImportInternal, QORAttributeExternalLink, QORIBreak> {
public:
    // The presence of the shape attribute is the whole test. Break adds it, so adding that
    // attribute to an import anywhere else would make it count as broken.
    static bool IsLinked(const QORBaseUnknown_var& import) { return !QORSpecAttribute{import, strShape}; }

    static bool IsExternal(const QORBaseUnknown_var& import) {
        const QORSpecAttribute source{import, strSource};
        // The source may be a selection in this document whose support lies in another one, so the
        // support is tested as well.
        return QORLeadsOutOfDocument(source) || QORLeadsOutOfDocument({source.GetSpecObject(), strSupport});
    }

    QORISpecObject_var GetImportedObject() const override { return LinkAttribute().GetSpecObject(); }

    State GetState() const override {
        const auto source = GetImportedObject();
        // The missing source is tested first, because the other two states ask the source itself.
        return !source ? State::SourceMissing : source->IsUpToDate() ? State::Synchronized : State::SourceOutOfDate;
    }

    QORResult GetLinkName(QORUnicodeString& name) override {
        name = IsContextual(Self()) ? QORLinkNames::kContextualImport : QORLinkNames::kReferenceImport;
        return QORResult::Ok;
    }

    /// A face or an edge is imported through a selection of the import's own.
    QORResult GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) override {
        object = QORReadLink(LinkAttribute(), access);
        // The second hop replaces the selection with the feature it lies on, with the same access
        // as the first, so a caller that limits loading has that limit kept on both.
        if (object.Answers<QORIMfBRep>()) object = QORReadLink({object, strSupport}, access);
        return OkOrFail(object != nullptr);
    }

    Status GetBreakStatus() override { return IsLinked(Self()) ? Status::Linked : Status::Broken; }

    QORResult Break() override {
        const QORISpecObject_var import = Self();
        // A second call must stop here: the link is gone by then, and going on would replace the
        // stored shape with an empty one.
        if (!IsLinked(import)) return QORResult::Ok;
        // A failed update does not stop the break, as the answer of QORTry is ignored. What counts
        // is whether the source has a body afterwards.
        QORTry([&] { import->Update(); });
        // The body has to be read before the link is unset below, since GetImportedObject goes
        // through that link.
        const QORBody_var body = QORBodyOf(GetImportedObject());
        const auto shape = QORISpecAttrKey::Single(strShape, QORAttrKind::Bytes, QORAttrQuality::In);
        // Without a body the attribute is still added, with no bytes in it, so the import counts
        // as broken either way.
        QORISpecAttrAccess_var(import)->AddAttribute(shape).SetBytes(body ? QORTopoOperators::Write(*body)
                                                                          : QORBytes{});
        LinkAttribute().Unset();
        for (const auto& selection : QORThoseAnswering<QORIMfBRep>(import->ListComponents()))
            QORISpecObject_var(selection)->Remove();

        // A part that takes nothing from its context any more has none.
        const auto links = QORThoseAnswering<QORIExternalLink>(import->GetFeatContainer()->ListMembers());
        // The context belongs to the whole part, so one contextual external link left in the
        // container is enough to keep it.
        if (IsContextual(import) && std::ranges::none_of(links, IsContextual))
            ContextHolderOf(import)->SetContext(std::nullopt);
        // A failure means that no shape could be kept. The link has been removed all the same.
        return OkOrFail(body != nullptr);
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), strSource}; }
};

// A tool counts as a solid source even when it does not say so through its 3D behaviour. The
// answer picks between the solid and the plain type of import or datum.
bool GivesASolid(const QORBaseUnknown_var& source) {
    return QORIsASolid(source) || source.Answers<QORIMechanicalTool>();
}

/// Gives the product of a part the outermost assembly of `pick` that holds it as its context, unless it has one.
/// Answers whether it has one then.
bool EnsureContext(const QORIPrdContext_var& product, const QORPathElement& pick) {
    if (!product) return false;
    // A context that is set already is kept, even if the pick came through another assembly.
    if (product->GetContext(QORLinkAccess::LoadedOnly)) return true;
    for (const auto& root : QORThoseAnswering<QORIProduct>(pick.FromRoot())) {
        for (const auto& instance : root->GetAllChildren()) {
            // Instances are compared by their reference product, as one part can be placed several
            // times. With two placements under the same root, the first one listed becomes the
            // context.
            if (instance->GetReferenceProduct() != product) continue;
            product->SetContext({{instance, root->GetReferenceProduct()}});
            return true;
        }
    }
    // No assembly on the path of the pick holds this part, so Import leaves the contextual
    // property off and the link is named a reference import.
    return false;
}

// The new parameter starts with the name and value of the source, and the equality created below
// makes it follow later changes.
QORISpecObject_var ImportValue(const QORICkeParm_var& source, const QORIContainer_var& container) {
    const auto follower = QORICkeParmFactory_var(container)->CreateLiteral(source->Name(), source->Value());
    follower->SetAccess(QORCkeAccess::UserDeletable);
    QORICkeRelationFactory_var(container)->CreateEquality(follower, source);
    return follower;
}

// The conditions depend on the state of each import. After a break it no longer answers
// QORIMechanicalImportInternal, while QORIBreak stays and can report the broken status.
const auto registration = QORRegister<QOREImport>("QOREImport")
                              .On(kImport, kSolidImport)
                              .As<QORIBreak>()
                              .AsWhen<QORIMechanicalImportInternal>(QOREImport::IsLinked)
                              .AsWhen<QORIExternalLink>(QOREImport::IsExternal);

}  // namespace

// The type is fixed here from what the source is now. The import is only linked, not updated, so
// it has no result of its own yet.
QORISpecObject_var QORMfImportServices::CreateImport(const QORBaseUnknown_var& source,
                                                     const QORIContainer_var& container) {
    auto import = QORCreateFeature(container, kMechanicalCatalog, GivesASolid(source) ? kSolidImport : kImport);
    QORSetInput({import, strSource}, source);
    return import;
}

QORISpecObject_var QORMfImportServices::Import(const QORPathElement& pick, const QORIContainer_var& container,
                                               const QORMmuPartInfrastructureSettings& settings) {
    const QORBaseUnknown_var source = pick.GetLeaf();
    auto import = source.Answers<QORICkeParm>() ? ImportValue(source, container) : CreateImport(source, container);
    // The order of the tests matters, because EnsureContext can change the product of the part. It
    // runs only when links are kept and reference links are not preferred.
    if (!settings.keepsLinks) {
        QORIBreak_var(import)->Break();
    } else if (!settings.prefersReferenceLinks && EnsureContext(ContextHolderOf(container), pick)) {
        QORIProperty_var(import)->AddProperty(kContextualProperty);
    }
    return import;
}

QORISpecObject_var QORMfImportServices::CreateDatum(const QORISpecObject_var& source,
                                                    const QORIContainer_var& container) {
    // The body is read right after the update, so the datum gets the current shape of the source.
    // An error from the update goes on to the caller.
    source->Update();
    const QORBody_var body = QORBodyOf(source);
    // Thrown before the datum is created, so a source without a body leaves no empty feature in
    // the container.
    if (!body) throw QORError{kInputWithoutResult(strSource, source->GetDisplayName())};
    QORBytes shape = QORTopoOperators::Write(*body);
    auto datum = QORCreateFeature(container, kMechanicalCatalog, GivesASolid(source) ? kSolidDatum : kDatum);
    QORSpecAttribute{datum, strShape}.SetBytes(std::move(shape));
    return datum;
}

// Fail stands for a missing argument, and the result of OkOrFalse for a source without a body. In
// both cases the copy keeps the value it had.
QORResult QORMfImportServices::DuplicateResult(const QORISpecObject_var& copy, const QORISpecObject_var& source) {
    if (!copy || !source) return QORResult::Fail;
    const QORBody_var body = QORBodyOf(source);
    // The body is adopted under the tag of the copy, not under that of the source.
    if (body) copy->SetImplementationValue({QORTopoOperators::Adopt(*body, copy->GetTag())});
    return OkOrFalse(body != nullptr);
}

QORMmrDatumServices::Status QORMmrDatumServices::GetDatumStatus(const QORISpecObject_var& feature) {
    if (feature.Answers<QORIMechanicalImportInternal>())
        return feature.Answers<QORIExternalLink>() ? Status::ExternalImport : Status::Import;
    // Import types are listed here because a broken import no longer answers the interface tested
    // above. It has a fixed shape and counts as a datum.
    return feature.IsAKindOfAny({kDatum, kSolidDatum, kImport, kSolidImport}) ? Status::Datum : Status::HasHistory;
}
