#pragma once

#include "runtime/QORHandle.h"

class QORITemplateOutputs : public QORInterface {
public:
    /// The outputs and their names, as two parallel lists.
    virtual QORResult GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) = 0;
};
using QORITemplateOutputs_var = QORHandle<QORITemplateOutputs>;
