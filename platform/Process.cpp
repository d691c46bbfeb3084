#include "platform/Process.h"

#include <cstdlib>

namespace Process {

namespace {
EndRecorder* recorder = nullptr;
}

EndRecorder::EndRecorder()
{
    // The newest recorder takes over; destroying it clears the hook only if it is still the
    // current one.
    recorder = this;
}

EndRecorder::~EndRecorder()
{
    if (recorder == this)
        recorder = nullptr;
}

void end(int status)
{
    if (recorder) {
        recorder->ended_ = true;
        recorder->status_ = status;
        return;
    }
    std::exit(status);
}

} // namespace Process
