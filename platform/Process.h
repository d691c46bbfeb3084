#pragma once

// Ending the process from inside the program (start-up refusals, exits).
namespace Process {

// Ends the process at once with `status`: no screen is unloaded and no
// event is processed. While an EndRecorder lives, the end is only recorded
// and the call returns, so the caller must return right after it.
void end(int status);

// Records calls to end() instead of ending the process, for its lifetime.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    EndRecorder(const EndRecorder&) = delete;
    EndRecorder& operator=(const EndRecorder&) = delete;

    bool ended() const { return ended_; }
    int status() const { return status_; }

private:
    friend void end(int status);
    bool ended_ = false;
    int status_ = 0;
};

} // namespace Process
