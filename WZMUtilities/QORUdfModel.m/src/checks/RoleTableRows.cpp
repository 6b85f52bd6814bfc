#include "checks/RoleTableRows.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"

std::vector<RoleTableRow> RowsOf(const QORSpecAttribute& table) {
    std::vector<RoleTableRow> rows;
    for (int index = 0; const QORUnicodeString& text : table.GetStrings()) {
        ++index;
        const int dash = text.SearchSubString("-");
        const int hash = text.SearchSubString("#");
        if (hash == 0 || dash == QORUnicodeString::kNotFound) continue;
        const std::int64_t position = text.SubString(dash + 1).LeadingNumber();
        rows.push_back({index, text.SubString(0, dash), std::in_range<int>(position) ? static_cast<int>(position) : -1,
                        hash == QORUnicodeString::kNotFound ? QORUnicodeString{} : text.SubString(hash + 1)});
    }
    return rows;
}

bool RemoveFirstRow(const QORSpecAttribute& table, const QORUnicodeString& name) {
    const auto rows = RowsOf(table);
    const auto row = std::ranges::find(rows, name, &RoleTableRow::name);
    if (row != rows.end()) table.RemovePosition(row->index);
    return row != rows.end();
}

QORSpecAttributes InputAttributesOf(const QORISpecObject_var& feature) {
    auto attributes = QORISpecAttrAccess_var(feature)->ListAttributes();
    attributes.RemoveIf([](const auto& attribute) { return !attribute.GetName().StartsWith(strUdfInputSpec); });
    return attributes;
}
