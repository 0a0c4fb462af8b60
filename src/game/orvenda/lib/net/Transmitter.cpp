/*
 * Runs one HTTP request at a time and turns its ending into a NetEvent on the bus. get() and
 * post() hand over to send(), which marks the transmitter busy, starts the request and sets a
 * clock polled by a scheduler task. The client's callbacks and the clock's alarm all meet in
 * finish(), which clears the request through restore() before it triggers the event.
 */
#include "orvenda/lib/net/Transmitter.h"

#include <utility>

#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/util/EventManager.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

Transmitter::Transmitter(int timeout) : m_nTimeOut(timeout) {}

Transmitter::~Transmitter() { restore(); }

void Transmitter::get(std::int32_t protocol, const std::string& url, const std::vector<std::string>& params) {
  if (m_bBusy) return;
  rt::HttpRequest request;
  request.url = url;
  // Parameters "a" and "b" turn the address into url/a/b.
  for (const auto& p : params) request.url += "/" + rt::Url::encodeSegment(p);
  send(protocol, std::move(request));
}

void Transmitter::post(std::int32_t protocol, const std::string& url, const std::string& data) {
  if (m_bBusy) return;
  send(protocol, rt::HttpRequest::jsonPost(url, data));
}

void Transmitter::send(std::int32_t protocol, rt::HttpRequest request) {
  m_bBusy = true;
  m_nProtocol = protocol;
  m_clock.addEventListener(Clock::ALERT, rt::Handler<rt::Event&>(this, &Transmitter::onClockAlert));
  rt::HttpListener listener;
  listener.onComplete = [this](int status, const std::string& body) {
    finish(status == 200 ? NetEvent::STATE_COMPLETE : NetEvent::STATE_FAIL, body);
  };
  listener.onIOError = [this](const std::string&) { finish(NetEvent::STATE_IO_ERROR, std::nullopt); };
  // Only curl's own backstop can end a request this way; the clock's alarm comes first.
  listener.onTimeout = [this] { finish(NetEvent::STATE_TIMEOUT, std::nullopt); };
  const auto sent = rt::HttpClient::instance().send(*this, std::move(request), std::move(listener));
  m_request = sent.id;
  if (!sent.error.empty()) {
    // The client reports the refusal as an I/O error, which frees the transmitter.
    rt::trace("Unable to load get URL " + sent.error);
    return;
  }
  m_clock.alert(m_nTimeOut);
  // alert() refuses a time-out of 0 or less and leaves the clock stopped, in which case no poll is
  // scheduled.
  if (m_clock.isRunning()) m_poll = rt::Scheduler::instance().every(*this, m_nTimeOut, [this] { loop(); });
}

void Transmitter::loop() { m_clock.run(Clock::now()); }

// Also called by finish() and the destructor, so it may find nothing under way; the ids go back to
// 0, their value before the first request.
void Transmitter::restore() {
  m_clock.stop();
  m_clock.removeEventListener(Clock::ALERT, rt::Handler<rt::Event&>(this, &Transmitter::onClockAlert));
  rt::HttpClient::instance().cancel(m_request);
  m_request = 0;
  rt::Scheduler::instance().cancel(m_poll);
  m_poll = 0;
  m_bBusy = false;
}

void Transmitter::onClockAlert(rt::Event&) { finish(NetEvent::STATE_TIMEOUT, std::nullopt); }

// Freed before the event goes out, so a handler may start the next request here.
void Transmitter::finish(const char* state, std::optional<std::string> data) {
  restore();
  // restore() leaves m_nProtocol alone, so the event still carries the tag of the request that
  // just ended.
  NetEvent event(state, m_nProtocol, std::move(data));
  EventManager::instance().trigger(event);
}
