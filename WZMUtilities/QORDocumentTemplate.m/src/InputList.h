#pragma once

#include "feature/QORSpecAttribute.h"

/// A stored list of inputs, and the parallel list of their roles.
struct InputList {
    QORSpecAttribute inputs, roles;

    /// Leaves out the inputs that have been deleted.
    QORResult Read(QOROptionalObjects& objects, QOROptionalTexts& texts) const {
        if (objects || texts) return QORResult::Fail;
        objects.emplace();
        texts.emplace();
        for (const int position : inputs.Positions()) {
            const auto input = inputs.GetSpecObject(position);
            if (!input) continue;
            objects->Append(input);
            texts->Append(roles.GetString(position));
        }
        return QORResult::Ok;
    }

    QORResult Write(const QOROptionalObjects& objects, const QOROptionalTexts& texts) const {
        if (!objects || !texts || objects->Size() != texts->Size()) return QORResult::Fail;
        inputs.Unset();
        for (const auto& input : *objects) inputs.SetSpecObject(input);
        roles.SetStrings(*texts);
        return QORResult::Ok;
    }
};
