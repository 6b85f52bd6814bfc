/*
 * Carries face names from one body to the next and makes the copies that call for it.
 * QORTopoJournal::Name reads the journal's items and noCopy list, so both must be filled before it
 * runs. The clone manager and DuplicateBody return bodies without names and report which cell
 * became which, while ManageNoCopy lists the cells that two bodies share. Run comes before Report,
 * since Report walks the pairs that Run collects.
 */
#include "geometry/QORTopoJournal.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include "Kernel.h"

using namespace kernel;

namespace {

constexpr QORMessage kNewerAlgorithms{"QORGeometry", "NewerAlgorithms"};

// Keeps kind, plane and direction but leaves the list of named faces empty: names reach the new
// shape through the journal.
QORBody_var Unnamed(const QORBody::Kernel& model, TopoDS_Shape shape) {
    return MakeBody(
        {.kind = model.kind, .shape = std::move(shape), .plane = model.plane, .direction = model.direction});
}

/// A new face on the same surface, within the same edges.
TopoDS_Shape CopyOfFace(const TopoDS_Shape& face) {
    // EmptyCopied keeps the surface but no wires. Adding the old wires leaves the edges shared, so
    // the copy still joins its neighbours.
    TopoDS_Shape copy = face.EmptyCopied();
    for (TopoDS_Iterator wire{face}; wire.More(); wire.Next()) BRep_Builder{}.Add(copy, wire.Value());
    return copy;
}

}  // namespace

QORBody_var QORTopoJournal::Name(const QORBody& result, const QORBody& source) const {
    QORBody::Kernel named = result.GetKernel();
    // Without names in the source there is nothing to hand on, and the result keeps those it
    // already has.
    if (source.GetKernel().faces.empty()) return MakeBody(std::move(named));

    std::unordered_map<QORCell, TopoDS_Shape> faces;
    const auto shapes = CellsOf(named.shape, TopAbs_FACE);
    for (int index = 1; index <= shapes.Extent(); ++index) faces.emplace(CellOf(shapes(index)), shapes(index));

    // One step deep: with items A to B and B to C, a name on A looks for B alone and is lost if
    // the result holds just C. The sets make a pair that is reported twice count once.
    std::unordered_map<QORCell, std::unordered_set<QORCell>> successors;
    for (const QORCell shared : noCopy) successors[shared].insert(shared);
    for (const Item& item : items) {
        for (const QORCell first : item.firstObjects) successors[first].insert(item.lastObject);
    }
    for (const auto& [name, face] : source.GetKernel().faces) {
        for (const QORCell successor : successors[CellOf(face)]) {
            // Successors that are no faces of the result are skipped. A face split in two gives
            // its name to both pieces, and a face merged from two gets both names.
            if (const auto found = faces.find(successor); found != faces.end())
                named.faces.push_back({name, found->second});
        }
    }
    return MakeBody(std::move(named));
}

void QORCloneManager::Run() {
    Guarded([this] {
        const QORBody::Kernel& source = body_->GetKernel();
        // The topology is new, but curves and surfaces stay shared with the source.
        const BRepBuilderAPI_Copy copy{source.shape, /*copyGeom=*/false};
        const auto cells = ReportedCellsOf(source.shape);
        for (int index = 1; index <= cells.Extent(); ++index) {
            if (reported_.contains(CellOf(cells(index))))
                images_.emplace_back(CellOf(cells(index)), CellOf(copy.ModifiedShape(cells(index))));
        }
        image_ = Unnamed(source, copy.ModifiedShape(source.shape).Oriented(source.shape.Orientation()));
    });
}

void QORCloneManager::Report(QORTopoJournal& journal, QORJournalType type) const {
    for (const auto& [cell, image] : images_) journal.items.push_back({{cell}, image, type, "Clone"});
}

QORBody_var QORMfTopoServices::DuplicateBody(const QORBody& body, const std::unordered_set<QORCell>& faces,
                                             QORTopoJournal& journal, const QORSoftwareConfiguration& configuration) {
    // Refused before any work, so the journal stays as it was.
    if (configuration.version > QORSoftwareConfiguration::kCurrentVersion) throw QORError{kNewerAlgorithms()};
    return Guarded([&] {
        BRepTools_ReShape rebuilder;
        const auto shapes = CellsOf(body.GetKernel().shape, TopAbs_FACE);
        for (int index = 1; index <= shapes.Extent(); ++index) {
            // Face and copy both enter the replacement in forward orientation, however the face
            // lies in the body.
            const TopoDS_Shape face = shapes(index).Oriented(TopAbs_FORWARD);
            if (!faces.contains(CellOf(face))) continue;
            const TopoDS_Shape copy = CopyOfFace(face);
            rebuilder.Replace(face, copy);
            // Faces outside the set get no item, so Name keeps their names just when noCopy lists
            // them.
            journal.items.push_back({{CellOf(face)}, CellOf(copy), QORJournalType::Modification, "Duplicate"});
        }
        return Unnamed(body.GetKernel(), rebuilder.Apply(body.GetKernel().shape, TopAbs_FACE));
    });
}

void QORMfJournalToolsBox::ManageNoCopy(QORTopoJournal& journal, const QORBody& source, const QORBody& result) {
    // Held in a variable because begin and end must come from the same list.
    const auto oldCells = source.GetExpectedCellsForReporting();
    const std::unordered_set<QORCell> old{oldCells.begin(), oldCells.end()};
    std::ranges::copy_if(result.GetExpectedCellsForReporting(), std::back_inserter(journal.noCopy),
                         [&](QORCell cell) { return old.contains(cell); });
}
