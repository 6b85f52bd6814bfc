/*
 * Counts the live QORRecord objects, so IsRunning holds while one exists.
 */
#include "view/QORRecord.h"

namespace {

int running = 0;

}  // namespace

QORRecord::QORRecord() { ++running; }

QORRecord::~QORRecord() { --running; }

bool QORRecord::IsRunning() { return running > 0; }
