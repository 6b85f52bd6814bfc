#pragma once

#include "geometry/QORBody.h"

/// The operations that make bodies. Each throws a framework error that says why when there is no such body.
class QORTopoOperators {
public:
    static QORBody_var Point(QORMathPoint position);
    static QORBody_var Segment(QORMathPoint start, QORMathPoint end);
    static QORBody_var Plane(const QORMathPlane& plane);
    /// The third axis is the plane's normal, and the first is `firstAxis` as seen in the plane.
    static QORBody_var AxisSystem(const QORMathPlane& plane, std::optional<QORMathVector> firstAxis);

    /// Profiles about the origin of a plane.
    static QORBody_var Circle(const QORMathPlane& plane, double radius);
    static QORBody_var Rectangle(const QORMathPlane& plane, double width, double height);

    /// Sweeps a profile along its normal, or against it for a negative length, and names the faces after `maker`.
    static QORBody_var Extrude(const QORBody& profile, double length, std::uint32_t maker);

    /// The same shape, with its faces named after `maker`, for use in another container than the one that made it.
    static QORBody_var Adopt(const QORBody& body, std::uint32_t maker);
    /// A body as bytes, and back. The faces of the body that is read are named after `maker`.
    static std::vector<std::uint8_t> Write(const QORBody& body);
    static QORBody_var Read(const std::vector<std::uint8_t>& bytes, std::uint32_t maker);

    static QORBody_var Unite(const QORBody& solid, const QORBody& tool);
    static QORBody_var Subtract(const QORBody& solid, const QORBody& tool);
};

/// An operation could not go on with what it was given. Updates let it pass as it is.
class QORBRXInputError : public QORError {
public:
    static constexpr std::string_view kInterrupted = "MathInteruptedOperator_ERR_110";

    QORBRXInputError(std::string_view messageId, const QORUnicodeString& text)
        : QORError{text}, messageId_{messageId} {}

    const std::string& GetMsgId() const { return messageId_; }

private:
    std::string messageId_;
};

/// The user's break key: the next boolean operation stops with `QORBRXInputError::kInterrupted`.
void QORRequestInterruption();
