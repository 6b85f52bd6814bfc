#include "mechanical/QORMmiKnowledgeServices.h"

#include "mechanical/QORIMechanicalFeature.h"

namespace {

constexpr const char* kTypesByDimension[] = {kPointType, "Curve", "Surface", "Solid"};

}  // namespace

QORResult QORMmiKnolServicesPrivate::GetGeometricalType(const QORBaseUnknown_var& feature, QORIType_var& type) const {
    type = nullptr;
    if (!feature.Answers<QORIGeometricalElement>()) return QORResult::Fail;
    // Asking for a type must not be what builds a feature for the first time.
    const int dimension = QORIsASolid(feature) ? 3 : QORBodyOf(feature) ? QORUdfGetDimension(feature) : -1;
    if (dimension < 0) return QORResult::Ok;
    QORTypeDictionary& types = QORGlobalFunctions::GetTypeDictionary();
    type = types.FindType(kTypesByDimension[dimension]);
    if (!type) type = types.AddType(kTypesByDimension[dimension], types.FindType(QORTypeDictionary::kRootType));
    return QORResult::Ok;
}
