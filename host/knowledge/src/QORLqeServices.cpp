/*
 * Follows nested template instantiations with one shared stack of open phases.
 */
#include "knowledge/QORLqeServices.h"

#include <vector>

namespace {

struct Steps {
    std::vector<QORLqePhase> open;
    QORLqePhase lastClosing = QORLqePhase::Idle;
    int finished = 0;
};

Steps& TheSteps() {
    static Steps steps;
    return steps;
}

}  // namespace

void QORLqeServices::TemplateInstantiation(QORLqePhase phase) {
    Steps& steps = TheSteps();
    // Phases above Idle open a step, the others close the innermost one. After two openings and
    // one Finished, GetPhase gives the first phase again; after a second Finished, it gives
    // Finished.
    if (phase > QORLqePhase::Idle) return steps.open.push_back(phase);
    // A close without an open step is heard all the same.
    if (!steps.open.empty()) steps.open.pop_back();
    steps.lastClosing = phase;
    if (phase == QORLqePhase::Finished) ++steps.finished;
}

QORLqePhase QORLqeServices::GetPhase() {
    const Steps& steps = TheSteps();
    return steps.open.empty() ? steps.lastClosing : steps.open.back();
}

int QORLqeServices::CountFinished() { return TheSteps().finished; }
