#pragma once
// The caller's side of a callback that hands over an object (a server reply; NULL when none came): it
// keeps every call, by default with the object, the director's frame and the thread it came on. A test
// that wants to note something else at the moment of the call gives its own Record with a static
// `Record of(CCObject*)`.

#include <thread>
#include <vector>

#include "CCDirector.h"
#include "CCObject.h"
#include "CCSelectors.h"

namespace lvtest {

struct CallbackRecord {
    CCRefPtr<CCObject> object;
    unsigned frame = 0;
    std::thread::id thread;

    static CallbackRecord of(CCObject* object) {
        return {object, CCDirector::sharedDirector()->getTotalFrames(), std::this_thread::get_id()};
    }
};

template <class Record = CallbackRecord>
class CallbackRecorder : public CCObject {
public:
    static CallbackRecorder* create() {
        auto* recorder = new CallbackRecorder();
        recorder->autorelease();
        return recorder;
    }
    void onReply(CCObject* object) {
        ++calls;
        reply = object;
        replies.push_back(Record::of(object));
    }
    // The last object handed over as a T: NULL when there was none, it was NULL or it is no T.
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(reply.get());
    }

    int calls = 0;
    CCRefPtr<CCObject> reply;  // the last object handed over
    std::vector<Record> replies;
};

}  // namespace lvtest
