#pragma once

#include "WZMUtilities/QORUdfAnalyseAgent.h"
#include "templates/QORIUdfFeatureInstance.h"

/// Lets the inputs of an ordinary feature, body or set be read and replaced as those of a placed template are. They
/// are found by `Init`, and have positions but no roles of their own. There are no outputs.
class ExportedByWZMUtilities QOREUdfToolInstance : public QORExtension<QORIUdfFeatureInstance> {
public:
    QORResult Init() override;

    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int position, QORUnicodeString& role) override;
    QORResult GetInput(int position, QORBaseUnknown_var& input) override;
    QORResult GetInput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult GetSourceInput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult FilterInput(const QORUnicodeString&, const QORPathElement&, QORPathElement&) override {
        return QORResult::Fail;
    }
    QORResult SetNewInput(const QORUnicodeString&, const QORPathElement&) override { return QORResult::Fail; }
    QORResult SetNewInput(int position, const QORPathElement& pick) override;

    QORResult GetParameter(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Ok; }
    /// Gives those of a geometrical feature, and only while a comparison window is in front.
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameterRole(const QORBaseUnknown_var&, QORUnicodeString&) override { return QORResult::Ok; }

    QORResult GetOutputsNumber(int& count) override;
    QORResult GetOutput(int number, QORBaseUnknown_var& output) override;
    QORResult GetOutput(const QORUnicodeString&, QORBaseUnknown_var& output) override { return GetOutput(0, output); }

    QORResult GetExternalLinks(QOROptionalObjects&) override { return QORResult::Ok; }
    QORResult Reset() override;

    static QORUnicodeString GetNlsRole(const QORUnicodeString& role) { return role; }
    /// While set, and once a pick has been filtered, no two inputs can become the same.
    void SetVFSMode(bool noIdenticalInputs) { noIdenticalInputs_ = noIdenticalInputs; }

private:
    QORListValQORBaseUnknown_var Inputs() const;

    std::optional<QORUdfAnalyseAgent> agent_;
    bool noIdenticalInputs_ = false;
};
