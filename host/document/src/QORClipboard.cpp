/*
 * Keeps one clipboard content per format for the whole process and reduces a selection to its
 * topmost features. The contents are keyed by the address of the format, not its name, so Set and
 * Get meet only when given the same QORFormat object, such as the one GetRegisteredFormat returns.
 */
#include "document/QORClipboard.h"

#include <algorithm>
#include <map>

namespace {

std::map<const QORFormat*, QORClipboardContent>& Contents() {
    static std::map<const QORFormat*, QORClipboardContent> contents;
    return contents;
}

}  // namespace

const QORFormat* QORFormat::GetRegisteredFormat(std::string_view name) {
    static constexpr QORFormat kFormats[] = {QORFormat{kLinked}, QORFormat{kBreakLink}, QORFormat{kResult},
                                             QORFormat{kResultWithoutLink}};
    const auto* found = std::ranges::find(kFormats, name, &QORFormat::GetName);
    return found == std::end(kFormats) ? nullptr : found;
}

QORListValQORISpecObject_var QORClipboardContent::BoundaryExtract() const {
    const std::unordered_set<QORISpecObject_var> all{features_.begin(), features_.end()};
    QORListValQORISpecObject_var boundary = features_;
    boundary.RemoveDuplicates();
    // Climbs past fathers outside the selection: with A over B over C and only A and C selected, C
    // goes because A is reached. Null entries go too.
    boundary.RemoveIf([&](const QORISpecObject_var& feature) {
        auto father = feature ? feature->GetFather() : nullptr;
        while (father && !all.contains(father)) father = father->GetFather();
        return !feature || father;
    });
    return boundary;
}

QORClipboardContent QORClipboard::Get(const QORFormat& format) { return Contents()[&format]; }

void QORClipboard::Set(const QORFormat& format, QORClipboardContent content) {
    Contents()[&format] = std::move(content);
}
