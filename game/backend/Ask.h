#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// One back-end request: a single asynchronous call into the back-end library, answered later
// through a completion that stores the results and tells the subscribers once. A routine can wait
// on it (co_await on the shared pointer); it resumes in the first frame after the finish.
//
// Requests are held by shared pointers: the pending table holds each until it is answered, and
// whoever else keeps the pointer keeps the request and its result records.
class Ask : public CustomYieldInstruction, public std::enable_shared_from_this<Ask> {
public:
    // The last id handed out in this process; the first request of a process gets 1.
    static inline std::uint32_t LastAskID = 0;

    Ask();
    ~Ask() override = default;
    Ask(const Ask&) = delete;
    Ask& operator=(const Ask&) = delete;

    static std::uint32_t GenerateAskID();

    // Makes the request's one library call.
    Ask& StartExecution();
    bool keepWaiting() const override;

    std::uint32_t AskID() const { return askId_; }
    bool StartedExecution() const { return startedExecution_; }
    bool IsFinished() const { return isFinished_; }
    const std::string& Result_Label() const { return resultLabel_; }
    // The request's kind, for logs.
    virtual const char* askName() const = 0;

    // Told once, with the request, when it is finished; a subscriber added afterwards is not called.
    Event<Ask&> OnFinished;

protected:
    virtual void OnExecutionStart() = 0;
    // Marks the request finished and tells the subscribers. A subscriber that throws is logged;
    // the request stays finished and the exception goes no further.
    void MarkAsFinished();
    void setResultLabel(std::string label) { resultLabel_ = std::move(label); }

private:
    std::uint32_t askId_;
    bool startedExecution_ = false;
    bool isFinished_ = false;
    std::string resultLabel_;
};

} // namespace hm::game
