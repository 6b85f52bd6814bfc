/*
 * Verifies the link structure of a whole document and supplies small test helpers: a temporary
 * folder with a save-and-reopen round trip, value printers and a listing of tree children. The
 * verification walks containers, features and attributes, counting the links found going forward,
 * then subtracts the inverses that the targets report. Problems gather as text along the way, so
 * one run can report several, and an empty text means success.
 */
#include "support/Checks.h"

#include <cstdlib>

#include "feature/QORIDescendants.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIShapeFeatureBody.h"

namespace {

// Good for one run: the balance, the involved features and the problem text build up and are never
// cleared.
class ConsistencyCheck {
public:
    testing::AssertionResult Run(const QORDocument_var& document) {
        for (const auto& container : document->ListContainers()) {
            std::unordered_set<QORTag> tags;
            for (const auto& feature : container->ListMembers()) {
                const QORTag tag = feature->GetTag();
                // Tags are unique per container, not per document. With a greatest tag of 7, tags
                // 3 and 7 pass, while 8 or a second 3 is reported.
                Expect(tags.insert(tag).second && tag <= container->GetMaxContainerSharpTag(), feature,
                       "has a bad tag");
                Expect(container->FindByTag(tag) == feature, feature, "is not found by its tag");
                CheckLinks(feature);
                if (feature.Answers<QORIMfTool>()) CheckChain(feature);
            }
        }
        // Has to wait until all containers are walked, because the balance needs the links of
        // every holder in the document.
        CheckInverses(document);
        return problems_.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << problems_;
    }

private:
    /// Target, holder and attribute.
    using Link = std::tuple<const void*, const void*, const void*>;

    // The address of the key stands for the attribute, so a link and its inverse cancel only if
    // both lead to the same key object.
    static Link LinkTo(const QORISpecObject_var& target, const QORSpecAttribute& holder) {
        return {target.Identity(), holder.GetOwner().Identity(), &holder.GetAttrKey()};
    }

    void Expect(bool holds, const QORISpecObject_var& feature, const char* problem) {
        if (!holds) problems_ += feature->GetDisplayName().Utf8() + " " + problem + "\n";
    }

    void CheckLinks(const QORISpecObject_var& feature) {
        int fathers = 0;
        for (const auto& holder : feature->ListPointing()) {
            if (holder.GetAttrKey().kind != QORAttrKind::Component) continue;
            ++fathers;
            Expect(holder.GetOwner() == feature->GetFather(), feature, "is aggregated by another than its father");
        }
        // Two component holders are reported even when both belong to the father, since the count
        // is then 2.
        Expect(fathers == (feature->GetFather() ? 1 : 0), feature, "has a wrong number of fathers");
        involved_.insert(feature);

        for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
            if (const auto designated = attribute.GetDesignated()) {
                ++balance_[LinkTo(designated.GetOwner(), attribute)];
            } else if (attribute.GetAttrKey().HoldsFeatures()) {
                CheckItems(attribute);
            }
        }
    }

    void CheckItems(const QORSpecAttribute& attribute) {
        for (const int position : attribute.Positions()) {
            // A far link is treated as null here: passed over for other kinds of attribute, but
            // reported for a component.
            const auto target = attribute.GetFarLink(position) ? nullptr : attribute.GetSpecObject(position);
            Expect(target || attribute.GetAttrKey().kind != QORAttrKind::Component, attribute.GetOwner(),
                   "has a null component");
            if (!target) continue;
            Expect(target->GetFeatContainer()->FindByTag(target->GetTag()) == target, attribute.GetOwner(),
                   "has a dangling link");
            ++balance_[LinkTo(target, attribute)];
            involved_.insert(target);
        }
    }

    void CheckInverses(const QORDocument_var& document) {
        for (const auto& target : involved_) {
            QORSpecAttributes holders = target->ListPointing();
            holders.AppendAll(target->ListDesignating());
            for (const auto& holder : holders) {
                // Holders in other documents are skipped: the walk never counted their links, so
                // subtracting them would leave -1.
                if (QORDocumentOf(holder.GetOwner()) == document) --balance_[LinkTo(target, holder)];
            }
        }
        // A link without its inverse leaves 1, an inverse without its link -1. A target held twice
        // by one attribute needs two inverses to come back to 0.
        if (std::ranges::any_of(balance_, [](const auto& link) { return link.second != 0; }))
            problems_ += "links and their inverses differ\n";
    }

    // For solids A, B, C, the one before A must be null, before B it is A and before C it is B;
    // the ends must be A and C. A body without solids must have null for both ends.
    void CheckChain(const QORISpecObject_var& body) {
        const auto solids = QORIDescendants_var(body)->GetDirectChildren(QORIdOf<QORIShapeFeatureBody>());
        QORISpecObject_var previous;
        for (const auto& solid : solids) {
            Expect(QORIShapeFeatureBody_var(solid)->GetPreviousShapeFeature() == previous, solid,
                   "is not plugged to the solid before it");
            previous = solid;
        }
        const QORIMfTool_var ends = body;
        Expect(
            ends->GetLastShapeFeature() == previous && ends->GetFirstShapeFeature() == (previous ? solids[1] : nullptr),
            body, "has wrong ends");
    }

    std::map<Link, int> balance_;
    std::unordered_set<QORISpecObject_var> involved_;
    std::string problems_;
};

}  // namespace

testing::AssertionResult IsConsistent(const QORDocument_var& document) { return ConsistencyCheck{}.Run(document); }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "templates-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern then holds the real folder name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error{"cannot make " + pattern};
    path_ = std::filesystem::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

// The document passed in is closed on return, so callers go on with the returned one.
QORDocument_var TemporaryFolder::Reopen(const QORDocument_var& document, const std::string& name) const {
    QORDocumentServices::SaveAs(document, path_ / name);
    QORDocumentServices::Close(document);
    return QORDocumentServices::Open(path_ / name);
}

// The unsigned cast shows a negative result as its 32-bit pattern: -1 prints as 0xffffffff.
void PrintTo(QORResult result, std::ostream* stream) {
    *stream << "0x" << std::hex << static_cast<std::uint32_t>(result);
}

void PrintTo(const QORMathVector& vector, std::ostream* stream) {
    *stream << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
}

std::vector<std::string> ShownUnder(const QORINavigateObject_var& object) {
    std::vector<std::string> lines;
    for (const QORINavigateObject_var child : QOROrEmpty(object->GetChildren()))
        lines.push_back((child->GetIdentificators().value()[1] + " [" + QORIconNameOf(child) + "]").Utf8());
    return lines;
}
