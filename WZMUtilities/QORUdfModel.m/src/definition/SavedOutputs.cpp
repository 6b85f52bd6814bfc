#include "definition/SavedOutputs.h"

#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "feature/QORIAlias.h"
#include "templates/QORIUdfFeatureUser.h"

namespace {

QORListValQORBaseUnknown_var OutputsOf(const QORIUdfFeatureUser_var& reference) {
    QOROptionalObjects outputs;
    reference->GetOutputs(outputs);
    return QOROrEmpty(std::move(outputs));
}

/// The features of the part that the further outputs of a newer user feature were copied from, each once. Appends to
/// `lost` the name of each further output whose source is gone, and the role of each whose internal feature is.
QORListValQORISpecObject_var SourcesOfFurtherOutputs(const QORISpecObject_var& reference, QORUnicodeString& lost) {
    const ComponentsTable table{reference};
    const auto roles = QORSpecAttribute{reference, strUdfOutputsRole}.GetStrings();
    QORListValQORISpecObject_var sources;
    QORList<QORTag> seen;
    QOROptionalObjects further;
    QORIUdfFeatureUser_var(reference)->GetOutputElements(further);
    for (int place = 1; const auto& output : QOROrEmpty(further)) {
        // Further output `place` is output `place` + 1.
        ++place;
        if (!output) {
            if (roles.HasPosition(place)) lost += roles[place] + "\n";
            continue;
        }
        const QORTag tag = table.SourceTagOf(output);
        if (tag == 0 || seen.Contains(tag)) continue;
        seen.Append(tag);
        if (const auto source = table.FindSourceFeature(output)) {
            sources.Append(source);
        } else {
            lost += QORAliasOf(output) + "\n";
        }
    }
    return sources;
}

}  // namespace

SavedOutputFeatures::SavedOutputFeatures(QORISpecObject_var reference) : reference_{std::move(reference)} {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    const auto roles = QORSpecAttribute{reference_, strUdfOutputsRole}.GetStrings();
    for (int number = 1; number <= outputs.Size(); ++number) {
        // A further output's role as the user feature gives it, which follows the output features.
        QORUnicodeString role = number == 1 && roles.HasPosition(1) ? roles[1] : "";
        if (number > 1) QORIUdfFeatureUser_var(reference_)->GetOutputRole(number, role);
        outputs_.push_back({table.SourceTagOf(outputs[number]), role});
        // An output whose internal feature is gone has no known source. The new definition's own main output stands
        // for a main one; a further one can only be named.
        if (outputs[number]) continue;
        if (number == 1) {
            mainGone_ = true;
        } else {
            furtherGone_ += role + "\n";
        }
    }
}

QORUnicodeString SavedOutputFeatures::Restore() const {
    QORUnicodeString lost = RestoreOutputs();
    RestoreRoles();
    return lost;
}

QORUnicodeString SavedOutputFeatures::RestoreOutputs() const {
    QORListValQORISpecObject_var sources;
    for (const Role& output : outputs_) {
        if (const auto source = reference_->GetFeatContainer()->FindByTag(output.source)) sources.Append(source);
    }
    if (sources.IsEmpty()) return furtherGone_;

    // The outputs that the new definition has proposed give way to the user's.
    const QORIUdfFeatureUser_var user = reference_;
    const auto proposed = QORSpecAttribute{reference_, strUdfOutputsElts}.GetSpecObjects();
    for (const auto& output : proposed) {
        user->RemoveOutput(QORSpecAttribute{output, strUdfOutputs}.GetSpecObject());
        output->Remove();
    }
    QORUnicodeString lost;
    for (int number = 1; number <= sources.Size(); ++number) {
        const QORISpecObject_var& source = sources[number];
        const QORISpecObject_var internal = ComponentsTable{reference_}.Internal(source);
        // When the old main output is lost, the proposed one stays, and must not be added a second time.
        if ((mainGone_ || !lost.IsEmpty()) && OutputsOf(user).Locate(internal) == 1) continue;
        const bool replacesMain = number == 1 && !mainGone_ && !OutputsOf(user).IsEmpty();
        replacesMain ? user->SetOutput(1, source) : user->AddOutput(source);
        if (!OutputsOf(user).Contains(internal)) lost += QORAliasOf(source) + "\n";
    }
    return lost + furtherGone_;
}

void SavedOutputFeatures::RestoreRoles() const {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    for (int number = 1; number <= outputs.Size(); ++number) {
        for (const auto& [tag, role] : outputs_) {
            if (tag != 0 && tag == table.SourceTagOf(outputs[number]))
                QORIUdfFeatureUser_var(reference_)->SetOutputRole(number, role);
        }
    }
}

SavedInternalOutputs::SavedInternalOutputs(QORISpecObject_var reference) : reference_{std::move(reference)} {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    const auto roles = QORSpecAttribute{reference_, strUdfOutputsRole}.GetStrings();
    for (int number = 1; number <= std::min(outputs.Size(), roles.Size()); ++number) {
        if (const QORTag source = table.SourceTagOf(outputs[number])) roles_.push_back({source, roles[number]});
    }
    sources_ = SourcesOfFurtherOutputs(reference_, lost_);
}

QORUnicodeString SavedInternalOutputs::ReportLost() const {
    return lost_.IsEmpty() ? lost_ : msg::kEditAddOutputs() + lost_;
}

QORUnicodeString SavedInternalOutputs::Restore() const {
    QORUnicodeString ignored;
    QORUnicodeString lost;
    const auto present = SourcesOfFurtherOutputs(reference_, ignored);
    const QORIUdfFeatureUser_var user = reference_;
    for (const auto& source : sources_) {
        if (!present.Contains(source) && Failed(user->AddOutput(source))) lost += QORAliasOf(source) + "\n";
    }
    return lost + RestoreRoles();
}

/// Each saved role goes to the first output of the new definition that was copied from the same feature.
QORUnicodeString SavedInternalOutputs::RestoreRoles() const {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    const QORSpecAttribute roles{reference_, strUdfOutputsRole};
    QORUnicodeString lost;
    for (const auto& [source, role] : roles_) {
        int number = 1;
        while (number <= outputs.Size() && table.SourceTagOf(outputs[number]) != source) ++number;
        if (number <= outputs.Size() && number <= roles.GetListSize()) {
            roles.SetString(role, number);
        } else {
            lost += role + "\n";
        }
    }
    return lost;
}
