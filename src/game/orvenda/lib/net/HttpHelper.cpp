#include "orvenda/lib/net/HttpHelper.h"

#include <utility>

#include "runtime/event/Owner.h"
#include "runtime/net/HttpClient.h"
#include "runtime/trace/Trace.h"

namespace {

// The requests' owner for the client; the callers' callbacks carry owners of their own.
const rt::Owner& requests() {
  static const rt::Owner owner;
  return owner;
}

// Texts of the trace lines, which differ between the two operations.
struct Wording {
  std::string refused;
  std::string status;
  std::string complete;
  std::string ioError;
  bool ioErrorOnlyWithCallback;
  std::string timeOut;
};

// Bodies appear in trace lines of the debug flavour only.
std::string body(const std::string& text) { return rt::kDebugFlavour ? text : std::string(); }

void start(const Wording& w, rt::HttpRequest request, HttpHelper::IOErrorCallback ioError,
           HttpHelper::StatusCallback status, HttpHelper::TimeOutCallback timeOut,
           HttpHelper::CompleteCallback complete) {
  request.timeoutMs = HttpHelper::TIME_OUT_MS;
  rt::HttpListener listener;
  listener.onStatus = [text = w.status, status](int code) {
    rt::tracef(text, code);
    status(code);
  };
  listener.onComplete = [text = w.complete, complete](int, const std::string& reply) {
    rt::trace(text + body(reply));
    complete(reply);
  };
  listener.onIOError = [text = w.ioError, quiet = w.ioErrorOnlyWithCallback, ioError](const std::string&) {
    if (!quiet || ioError) rt::trace(text);
    ioError();
  };
  listener.onTimeout = [text = w.timeOut, timeOut] {
    rt::trace(text);
    timeOut();
  };
  const auto sent = rt::HttpClient::instance().send(requests(), std::move(request), std::move(listener));
  if (!sent.error.empty()) rt::trace(w.refused + sent.error);
}

}  // namespace

void HttpHelper::get(const std::string& url, const std::string& params, IOErrorCallback ioErrCB,
                     StatusCallback statusCB, TimeOutCallback timeoutCB, CompleteCallback completeCB) {
  // The params may hold the member id, which a release build never traces.
  rt::trace("get url " + url + (rt::kDebugFlavour ? params : std::string()));
  rt::HttpRequest request;
  request.url = url + params;
  static const Wording wording{"Unable to load get URL ", "url get status :", "get url complete data:",
                               "url get IOError",         false,              "url get time out"};
  start(wording, std::move(request), std::move(ioErrCB), std::move(statusCB), std::move(timeoutCB),
        std::move(completeCB));
}

void HttpHelper::post(const std::string& url, const std::optional<nlohmann::json>& json, IOErrorCallback fnIOError,
                      StatusCallback fnStatus, TimeOutCallback fnTimeOut, CompleteCallback fnComplete) {
  // Text that is not UTF-8 (a typed nickname, say) is replaced, never a throw.
  const std::string text = json ? json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "";
  rt::trace("post url " + url + "params:" + body(json ? text : "null"));
  const Wording wording{"Unable to load post URL ", "url :" + url + "resp status :", "url :" + url + "resp succes :",
                        "IO Error",                 true,                            "post time out"};
  start(wording, rt::HttpRequest::jsonPost(url, text), std::move(fnIOError), std::move(fnStatus),
        std::move(fnTimeOut), std::move(fnComplete));
}
