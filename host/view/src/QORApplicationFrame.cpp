/*
 * Keeps the living frames in order of construction and lets the newest one answer a dialog. The
 * dialog is recorded first, so it counts as shown even without a user.
 */
#include "view/QORApplicationFrame.h"

namespace {

std::vector<QORApplicationFrame*> frames;

}  // namespace

QORApplicationFrame::QORApplicationFrame(User user) : user_{std::move(user)} { frames.push_back(this); }

QORApplicationFrame::~QORApplicationFrame() { std::erase(frames, this); }

QORDlgNotify::Answer QORDlgNotify::DisplayBlocked() const {
    if (frames.empty()) return Answer::Closed;
    QORApplicationFrame& frame = *frames.back();
    frame.shown_.push_back(*this);
    return frame.user_ ? frame.user_(*this) : Answer::Closed;
}
