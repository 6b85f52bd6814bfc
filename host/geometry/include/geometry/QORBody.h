#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/QORMath.h"
#include "runtime/QORHandle.h"

/// Names a face after what made it. The name stays with the face, and with its pieces, through later operations.
struct QORCellName {
    /// The tag of the feature that made the face.
    std::uint32_t maker = 0;
    /// Which of that feature's faces it is.
    std::string role;

    friend bool operator==(const QORCellName&, const QORCellName&) = default;
};

/// Designates cells by name: one name stands for a face, two for the edge where those faces meet.
using QORCellAddress = std::vector<QORCellName>;

/// The dimension of the cells at an address.
int QORDimensionOf(const QORCellAddress& address);

/// A face, an edge or a vertex. It means something only while a body that has it lives; bodies may share cells.
enum class QORCell : std::uintptr_t {};

/// What a body is, as far as the features that take it as an input care.
enum class QORBodyKind { Point, Curve, Profile, Plane, Surface, AxisSystem, Solid };

/// An exact shape with named faces. A body never changes, so it is freely shared.
class QORBody final : public QORBaseUnknown {
public:
    /// The geometric kernel's side of a body; only this floor knows it.
    struct Kernel;

    explicit QORBody(std::unique_ptr<Kernel> kernel);
    ~QORBody() override;

    QORBodyKind GetKind() const;
    /// The length, area or volume, by the kind of the body; 0 for a point, a plane and an axis system.
    double GetMeasure() const;
    /// The centre of gravity; of a plane or an axis system, its origin.
    QORMathPoint GetCentre() const;
    /// The plane that a plane, a profile or a flat surface lies in, or an axis system's first two axes.
    std::optional<QORMathPlane> GetPlane() const;
    /// The direction of a straight curve, or of an axis system's first axis.
    std::optional<QORMathVector> GetDirection() const;

    /// The face or edge that passes through `point`, when there is one.
    std::optional<QORCellAddress> FindFaceAt(QORMathPoint point) const;
    std::optional<QORCellAddress> FindEdgeAt(QORMathPoint point) const;
    /// The cells of one dimension of an axis system, named after `maker`; none for any other body. The first vertex is
    /// the origin. Each axis is an arrow of three edges, shaft first. The faces are normal to the axes 3, 1 and 2.
    std::vector<QORCellAddress> ListAxisCells(int dimension, std::uint32_t maker) const;
    /// The cells at that address as a body of their own; null when they are gone.
    QORHandle<QORBody> Extract(const QORCellAddress& address) const;

    /// The cells that a journal tells about: the faces, or else the edges, or else the vertices.
    std::vector<QORCell> GetExpectedCellsForReporting() const;
    /// Each name with its face.
    std::vector<std::pair<QORCell, QORCellName>> ListNames() const;

    const Kernel& GetKernel() const { return *kernel_; }

private:
    std::unique_ptr<Kernel> kernel_;
};
using QORBody_var = QORHandle<QORBody>;
