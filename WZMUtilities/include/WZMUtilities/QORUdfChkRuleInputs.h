#pragma once

#include "WZMUtilities/Export.h"
#include "cleaner/QORCheckRule.h"
#include "document/QORDocument.h"

enum class QORUdfCleanMode { Detect = 0, Clean = 1 };

/// Finds and repairs damage to the inputs, the shape flag and the published parameters of a user feature.
/// Each pass appends what it finds, or has repaired, to `report`.
class ExportedByWZMUtilities QORUdfChkRuleInputs : public QORCheckRule {
public:
    using Mode = QORUdfCleanMode;
    static constexpr char kCode[] = "UDF_0";

    QORUdfChkRuleInputs() : QORCheckRule{kCode, 50806} {}

    QORResult CheckObject(const QORBaseUnknown_var& object) override;
    /// Answers the number of errors. Cleaning counts only what it cannot repair, a wrong shape flag and the entries
    /// that led into a relation. A clean that fails part-way takes back all that it did, and counts one error.
    int CleanUserFeature(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report);

    /// Cleans a placed instance, or each one of a document, if one of its inputs gives nothing.
    static void CleanUserFeatureInstanceWithVoidInput(const QORBaseUnknown_var& feature);
    static void CleanAllUserFeatureInstanceWithVoidInput(const QORDocument_var& document);

    /// Appends the attribute name and the position of each entry.
    static void ParseInputRoleTable(const QORSpecAttribute& table, QORListValQORUnicodeString& names,
                                    QORRawCollint& positions);

protected:
    // The remedies for an input attribute that designates nothing. Each fails when it does not apply.

    /// Makes it designate the attribute of a component that holds the same input.
    QORResult CleanInputAttributeDirectOnFeature(const QORISpecObject_var& feature, const QORSpecAttribute& attribute,
                                                 int position, Mode mode, QORUnicodeString& report);
    /// Drops its entry when a relation declares the same input.
    QORResult UnsetAttributeDuToIntermediateFeaturesOfRelation(const QORISpecObject_var& feature,
                                                               const QORSpecAttribute& attribute, int position,
                                                               Mode mode, QORUnicodeString& report);
    /// Declares all inputs anew, from the components.
    QORResult CleanUnsetInputAttributes(const QORISpecObject_var& feature, const QORSpecAttribute& attribute,
                                        int position, Mode mode, QORUnicodeString& report);

    QORResult CleanUselessInputTableEntry(const QORISpecObject_var& feature, const QORUnicodeString& name, Mode mode,
                                          QORUnicodeString& report);
    int CleanUdfInputSpecPointingToIntermediatesOfRelation(const QORISpecObject_var& feature,
                                                           const QORSpecAttributes& attributes);
    int CleanInputAttributeRedundancy(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report);
    int CleanUdfInputRoleTableCoherence(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report);
    int CleanUserFeatureParams(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report);

private:
    struct Run;

    int RunPasses(const QORISpecObject_var& feature, Mode mode, QORUnicodeString& report);

    void CleanRoleTable(Run& run);
    void CleanUndesignatingInput(Run& run, const QORSpecAttribute& attribute, int position);
    void CleanDesignatingInput(Run& run, const QORSpecAttribute& attribute);
    void CleanShapeFlag(Run& run);
    /// An input that the roles list must keep a place that holds it, or it could never be given anew. The inputs are
    /// declared anew when one has none left; a clean that cannot do so fails.
    void KeepAPlaceForEachInput(Run& run);
    /// Sets the status, and answers the one error that it stands for.
    int Found(Priority priority) {
        SetStatus({true, priority});
        return 1;
    }
};
