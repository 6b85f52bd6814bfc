#include "knowledge/QORLqeServices.h"

namespace {

QORLqePhase currentPhase = QORLqePhase::Idle;

}  // namespace

void QORLqeServices::TemplateInstantiation(QORLqePhase phase) { currentPhase = phase; }

QORLqePhase QORLqeServices::GetPhase() { return currentPhase; }
