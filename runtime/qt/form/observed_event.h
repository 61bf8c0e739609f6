// An event as the observer sees it: started where it is delivered and ended when its handler
// has returned, by End or an error too.
#pragma once

#include <forms/observer.h>

namespace forms::detail {

class ObservedEvent {
  public:
    explicit ObservedEvent(const EventInfo& event) : observed_(observer != nullptr) {
        if (observed_) observer->eventStarted(event);
    }
    ObservedEvent(const ObservedEvent&) = delete;
    ObservedEvent& operator=(const ObservedEvent&) = delete;
    ~ObservedEvent() {
        if (observed_ && observer) observer->eventEnded();
    }

  private:
    bool observed_;
};

}  // namespace forms::detail
