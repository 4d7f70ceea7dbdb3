#include "DesktopRunner.h"

#include "CCApplication.h"
#include "CCAudioMixer.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCEditBox.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLog.h"
#include "DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void requestStop(int) { g_stopRequested = 1; }

// Ctrl-C and SIGTERM end the frame loop cleanly; the previous handlers come back afterwards.
class StopSignals {
public:
    StopSignals() {
        g_stopRequested = 0;
        m_int = std::signal(SIGINT, requestStop);
        m_term = std::signal(SIGTERM, requestStop);
    }
    ~StopSignals() {
        std::signal(SIGINT, m_int);
        std::signal(SIGTERM, m_term);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void (*m_int)(int);
    void (*m_term)(int);
};

// The edit box that has the focus, for an event that types into it; null (logged) without one.
CCEditBox* focusedEditBox(const RunnerEvent& event, const char* what) {
    CCEditBox* box = CCEditBox::getFocusedEditBox();
    if (!box) CCLogError("DesktopRunner", "line %d: no edit box has the focus for the %s", event.line, what);
    return box;
}

}  // namespace

// The `when` events of one play: each is anchored on the first trace line after the previous one's anchor
// whose text starts with its text, and is due its frames after that line's frame, but not before the
// `when` event before it.
struct DesktopRunner::AnchoredEvents {
    std::vector<const RunnerEvent*> events;
    std::size_t next = 0;              // the next to happen
    std::size_t searchFrom = 0;        // the first trace line it may be anchored on
    unsigned long long notBefore = 0;  // when the one before it happened
    unsigned int partStart = 0;        // those due before this frame were due in an earlier part of the run
};

DesktopRunner::DesktopRunner(RunnerOptions options, ApplicationFactory makeApplication)
    : m_options(std::move(options)), m_makeApplication(std::move(makeApplication)) {}

DesktopRunner::~DesktopRunner() { destroy(); }

void DesktopRunner::loadLibrary() {
    if (!m_host) m_host = std::make_unique<DesktopHost>(m_options.purchase);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!m_options.dataDir.empty()) files->setWritablePath(m_options.dataDir);
    if (!m_options.assetsDir.empty()) files->setResourceRoot(m_options.assetsDir);
    // A device's files folder exists before the library loads; make it so here.
    files->getWritablePath();
}

bool DesktopRunner::surfaceCreated(int width, int height) {
    if (!m_launched) {
        CCEGLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        m_application = m_makeApplication ? m_makeApplication() : nullptr;
        if (!m_application) {
            CCLogError("DesktopRunner", "no application object was made");
            return false;
        }
        m_launched = true;
        if (!m_application->run()) {
            CCLogError("DesktopRunner", "the application refused to launch");
            return false;
        }
        return true;
    }
    CCApplication::rebuildGLObjects(m_application.get());
    return true;
}

void DesktopRunner::enterBackground() {
    if (m_application) m_application->applicationDidEnterBackground();
}

void DesktopRunner::enterForeground() {
    if (m_application) m_application->applicationWillEnterForeground();
}

void DesktopRunner::touch(CCGLInputEvent::Kind kind, int id, float x, float y) {
    CCDirector* director = CCDirector::sharedDirector();
    switch (kind) {
    case CCGLInputEvent::Kind::TouchBegan: director->touchesBegan(id, x, y); break;
    case CCGLInputEvent::Kind::TouchMoved: director->touchesMoved(id, x, y); break;
    case CCGLInputEvent::Kind::TouchEnded: director->touchesEnded(id, x, y); break;
    default: break;
    }
}

void DesktopRunner::backKey() { CCDirector::sharedDirector()->handleKeyBackClicked(); }

void DesktopRunner::type(const CCGLInputEvent& event) {
    CCEditBox* box = CCEditBox::getFocusedEditBox();
    if (!box) return;
    switch (event.kind) {
        case CCGLInputEvent::Kind::Text: box->insertText(event.text); break;
        case CCGLInputEvent::Kind::Backspace: box->deleteBackward(); break;
        case CCGLInputEvent::Kind::Return: box->pressReturn(); break;
        default: break;
    }
}

void DesktopRunner::frame(float dt) {
    m_inFrame = true;
    if (m_host) m_host->pump();
    // Music asked for while the sound device was opening starts as soon as it is open.
    CCAudioMixer::poll();
    CCDirector::sharedDirector()->mainLoop(dt);
    m_inFrame = false;
    if (m_context) m_context->swapBuffers();
}

void DesktopRunner::destroy() {
    if (!m_launched && !m_host && !m_context) return;
    // The application's destructor releases the game's statics while the engine still stands.
    m_application.reset();
    m_launched = false;
    m_fingerDown = false;
    CCDirector::purgeDirector();
    CCEGLView::purgeSharedOpenGLView();
    CCPoolManager::sharedPoolManager()->pop();
    m_context.reset();
    m_host.reset();
}

bool DesktopRunner::playEvent(const RunnerEvent& event) {
    using Kind = RunnerEvent::Kind;
    switch (event.kind) {
    case Kind::Background: enterBackground(); return true;
    case Kind::Foreground: enterForeground(); return true;
    case Kind::Touch:
        if (!fingerIs(false, event)) return false;
        touch(CCGLInputEvent::Kind::TouchBegan, 0, event.x1, event.y1);
        touch(CCGLInputEvent::Kind::TouchEnded, 0, event.x1, event.y1);
        return true;
    case Kind::Down:
        if (!fingerIs(false, event)) return false;
        touch(CCGLInputEvent::Kind::TouchBegan, 0, event.x1, event.y1);
        m_fingerDown = true;
        return true;
    case Kind::Move:
        if (!fingerIs(true, event)) return false;
        touch(CCGLInputEvent::Kind::TouchMoved, 0, event.x1, event.y1);
        return true;
    case Kind::Up:
        if (!fingerIs(true, event)) return false;
        touch(CCGLInputEvent::Kind::TouchEnded, 0, event.x1, event.y1);
        m_fingerDown = false;
        return true;
    case Kind::Drag: {
        if (!fingerIs(false, event)) return false;
        // A finger moves in steps, so handlers that follow the way see more than its two ends.
        constexpr int kSteps = 8;
        touch(CCGLInputEvent::Kind::TouchBegan, 0, event.x1, event.y1);
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            touch(CCGLInputEvent::Kind::TouchMoved, 0, event.x1 + (event.x2 - event.x1) * t,
                  event.y1 + (event.y2 - event.y1) * t);
        }
        touch(CCGLInputEvent::Kind::TouchEnded, 0, event.x2, event.y2);
        return true;
    }
    case Kind::Back: backKey(); return true;
    case Kind::KeyReturn: {
        CCEditBox* box = focusedEditBox(event, "return key");
        if (box) box->pressReturn();
        return box != nullptr;
    }
    case Kind::ContextLost: {
        if (!m_context || !m_context->loseAndRecreate()) {
            CCLogError("DesktopRunner", "line %d: the GL context could not be lost and made anew", event.line);
            return false;
        }
        CCSize size = m_context->getFrameSize();
        return surfaceCreated(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    case Kind::Text: {
        CCEditBox* box = focusedEditBox(event, "text");
        if (box) box->insertText(event.text);
        return box != nullptr;
    }
    case Kind::Clock:
        if (!m_advanceClock) {
            CCLogError("DesktopRunner", "line %d: there is no game clock to move", event.line);
            return false;
        }
        m_advanceClock(event.seconds);
        return true;
    case Kind::Screenshot: return writeScreenshot(event.text);
    case Kind::Quit: m_quitRequested = true; return true;
    }
    return false;
}

bool DesktopRunner::createContext() {
    if (m_context) return true;
    if (m_options.headless) {
        int width = kHeadlessWidth, height = kHeadlessHeight;
        if (m_options.frameWidth > 0) width = m_options.frameWidth, height = m_options.frameHeight;
        m_context = CCGLContext::createHeadless(width, height);
        if (!m_context) CCLogError("DesktopRunner", "no headless GL context (%d x %d) could be made", width, height);
    } else {
        int w = m_options.frameWidth > 0 ? m_options.frameWidth : kWindowWidth;
        int h = m_options.frameWidth > 0 ? m_options.frameHeight : kWindowHeight;
        m_context = CCGLContext::createWindowed("lumenvale", w, h);
        if (!m_context) CCLogError("DesktopRunner", "no window could be opened; without a display run with --headless");
    }
    return m_context != nullptr;
}

bool DesktopRunner::start() {
    if (m_options.headless) CCAudioMixer::preferSilentDevice();
    // The context before the library's sound device may be opening on a worker: a window's SDL video
    // would otherwise wait for SDL's audio start-up, and the GL driver's loading for the sound library's
    // (the dynamic loader loads one library at a time).
    if (!createContext()) return false;
    loadLibrary();
    CCSize size = m_context->getFrameSize();
    return surfaceCreated(static_cast<int>(size.width), static_cast<int>(size.height));
}

bool DesktopRunner::fingerIs(bool down, const RunnerEvent& event) const {
    if (m_fingerDown == down) return true;
    if (down)
        CCLogError("DesktopRunner", "line %d: no finger is down to move or lift (put one down with 'down')", event.line);
    else
        CCLogError("DesktopRunner", "line %d: the finger is still down (lift it with 'up' first)", event.line);
    return false;
}

bool DesktopRunner::playDueAnchored(AnchoredEvents& anchored) {
    bool done = true;
    while (anchored.next < anchored.events.size() && !m_quitRequested) {
        const RunnerEvent& event = *anchored.events[anchored.next];
        // An `after` line has no text: it counts from the line before it.
        const bool chained = event.anchorText.empty();
        std::size_t& line = anchored.searchFrom;
        if (!chained) {
            while (line < m_traceLines.size() && m_traceLines[line].text.rfind(event.anchorText, 0) != 0) ++line;
            if (line == m_traceLines.size()) break;
        }
        const unsigned long long due =
            chained ? anchored.notBefore + event.frame
                    : std::max(static_cast<unsigned long long>(m_traceLines[line].frame) + event.frame,
                               anchored.notBefore);
        if (due > m_framesDone) break;
        if (due >= anchored.partStart && !playEvent(event)) done = false;
        anchored.notBefore = due;
        if (!chained) ++line;
        ++anchored.next;
    }
    return done;
}

int DesktopRunner::play(const std::vector<RunnerEvent>& events, std::optional<unsigned int> frames) {
    StopSignals signals;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    int status = 0;
    std::vector<const RunnerEvent*> numbered;
    AnchoredEvents anchored;
    anchored.partStart = m_framesDone;
    for (const RunnerEvent& e : events) (e.anchored ? anchored.events : numbered).push_back(&e);
    std::size_t nextEvent = 0;
    m_quitRequested = false;
    // Events of frames already drawn in an earlier part of the run are past.
    while (nextEvent < numbered.size() && numbered[nextEvent]->frame < m_framesDone) ++nextEvent;
    for (;; ++m_framesDone) {
        // The events of frame N happen now, after N frames were drawn.
        for (; nextEvent < numbered.size() && numbered[nextEvent]->frame <= m_framesDone && !m_quitRequested;
             ++nextEvent)
            if (!playEvent(*numbered[nextEvent])) status = 1;
        if (!playDueAnchored(anchored)) status = 1;
        if (m_quitRequested || g_stopRequested || CCDirector::sharedDirector()->isEnded()) break;
        if (frames && m_framesDone >= *frames) break;
        if (m_context) {
            bool quit = false;
            for (const auto& e : m_context->pollEvents()) {
                switch (e.kind) {
                    case CCGLInputEvent::Kind::Quit: quit = true; break;
                    case CCGLInputEvent::Kind::BackKey: backKey(); break;
                    case CCGLInputEvent::Kind::Text:
                    case CCGLInputEvent::Kind::Backspace:
                    case CCGLInputEvent::Kind::Return: type(e); break;
                    default: touch(e.kind, e.id, e.x, e.y); break;
                }
            }
            if (quit) {
                m_quitRequested = true;
                break;
            }
        }
        auto now = Clock::now();
        frame(m_options.fixedStep ? kFixedStep : std::chrono::duration<float>(now - last).count());
        last = now;
        // A run of a fixed number of frames ends as soon as its last one is drawn: no frame follows it to
        // wait for.
        if (frames && m_framesDone + 1 >= *frames) continue;

        auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(CCDirector::sharedDirector()->getAnimationInterval()));
        next += interval;
        now = Clock::now();
        // After a long stall the loop starts counting afresh instead of racing to catch up.
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
    for (std::size_t i = anchored.next; i < anchored.events.size(); ++i) {
        const RunnerEvent& e = *anchored.events[i];
        const std::string how = e.anchorText.empty() ? "after" : "when " + e.anchorText;
        CCLog("DesktopRunner: line %d: '%s +%u' had not happened when the run ended", e.line, how.c_str(), e.frame);
    }
    return status;
}

int DesktopRunner::run() {
    std::vector<RunnerEvent> events;
    if (!m_options.eventsFile.empty()) {
        std::string error;
        auto loaded = EventScript::load(m_options.eventsFile, &error);
        if (!loaded) {
            CCLogError("DesktopRunner", "%s", error.c_str());
            return kRunnerUsageError;
        }
        events = std::move(*loaded);
    }
    if (!m_options.traceFile.empty() && !openTrace()) return kRunnerUsageError;
    if (!start()) {
        destroy();
        return 1;
    }
    int status = play(events, m_options.frames);
    if (!m_options.screenshot.empty() && !writeScreenshot(m_options.screenshot)) status = 1;
    destroy();
    return status;
}

bool DesktopRunner::openTrace() {
    m_traceFile.close();
    m_traceFile.clear();
    m_traceWriteFailed = false;
    m_traceFile.open(m_options.traceFile, std::ios::out | std::ios::trunc);
    if (!m_traceFile) {
        CCLogError("DesktopRunner", "the trace file '%s' cannot be written", m_options.traceFile.c_str());
        return false;
    }
    return true;
}

void DesktopRunner::traceLine(const std::string& line) {
    TraceLine entry{traceFrame(), line};
    const std::size_t space = line.find(' ');
    unsigned int frame = 0;
    if (space != std::string::npos) {
        auto [end, ec] = std::from_chars(line.data(), line.data() + space, frame);
        if (ec == std::errc() && end == line.data() + space) entry = {frame, line.substr(space + 1)};
    }
    m_traceLines.push_back(std::move(entry));
    if (!m_traceFile.is_open() || m_traceWriteFailed) return;
    // Flushed line by line: a run that dies keeps what it traced.
    m_traceFile << line << '\n' << std::flush;
    if (!m_traceFile) {
        m_traceWriteFailed = true;
        CCLogError("DesktopRunner", "the trace file '%s' could not be written to; the trace stops here",
                   m_options.traceFile.c_str());
    }
}

bool DesktopRunner::writeScreenshot(const std::string& path) {
    if (!m_context) {
        CCLogError("DesktopRunner", "no frame to write to '%s'", path.c_str());
        return false;
    }
    // The window's front buffer cannot be read back; drawing the unchanged scene again gives the same
    // picture in the buffer that can.
    CCDirector::sharedDirector()->drawScene();
    CCSize size = m_context->getFrameSize();
    int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<uint8_t> rows = m_context->readPixels(0, 0, w, h);
    std::vector<uint8_t> top(rows.size());
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(y) * stride, stride, top.data() + static_cast<size_t>(h - 1 - y) * stride);
    CCImage* image = CCImage::create();
    if (!image->initWithRawData(top.data(), w, h, true) || !image->saveToFile(path, true)) {
        CCLogError("DesktopRunner", "the screenshot could not be written to '%s'", path.c_str());
        return false;
    }
    return true;
}
