/*
 * Runs one load from start() to a single callback. A web address goes to the HTTP client and
 * anything else to a posted file read; both paths meet in decode(), and from there or from an
 * earlier error end in succeed() or failWith(). busy_ marks a load under way and lets cancel() do
 * nothing when there is none.
 */
#include "runtime/image/PictureLoad.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "runtime/image/ImageCodec.h"
#include "runtime/time/Scheduler.h"

namespace rt {

PictureLoad::~PictureLoad() { cancel(); }

void PictureLoad::start(const std::string& address, Done done, Fail fail) {
  cancel();
  done_ = std::move(done);
  fail_ = std::move(fail);
  busy_ = true;
  if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) {
    startFetch(address);
  } else {
    // Posted instead of read at once, so neither callback runs inside start().
    Scheduler::instance().post(*this, [this, address] { readFile(address); });
  }
}

void PictureLoad::cancel() {
  if (!busy_) return;
  busy_ = false;
  HttpClient::instance().cancel(request_);
  request_ = 0;
  // Expires the lifeline, so a file read already posted under it no longer reaches this object.
  revokeRegistrations();
}

void PictureLoad::startFetch(const std::string& address) {
  HttpRequest request;
  request.url = address;
  HttpListener listener;
  listener.onComplete = [this](int status, const std::string& body) {
    // Cleared before the outcome is reported: the callback may start another fetch, whose id must
    // not be overwritten.
    request_ = 0;
    if (status != 200) {
      failWith("HTTP status " + std::to_string(status));
    } else {
      decode(body);
    }
  };
  listener.onIOError = [this](const std::string& reason) {
    request_ = 0;
    failWith(reason);
  };
  listener.onTimeout = [this] {
    request_ = 0;
    failWith("no answer in time");
  };
  // A refused request still ends, later, as an I/O error.
  request_ = HttpClient::instance().send(*this, std::move(request), std::move(listener)).id;
}

void PictureLoad::readFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return failWith("no file " + path);
  // Checked before the buffer of that size is allocated.
  if (size > kMaxBytes) return failWith("the file is larger than " + std::to_string(kMaxBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return failWith("the file could not be read: " + path);
  decode(bytes);
}

void PictureLoad::decode(const std::string& bytes) {
  ImageCodec::Decoded decoded = ImageCodec::decode(bytes);
  if (decoded.picture) {
    succeed(std::move(*decoded.picture));
  } else {
    failWith(decoded.error);
  }
}

// The callbacks are moved out first: either may start the next load with new ones.
void PictureLoad::succeed(Picture picture) {
  // Cleared before the callback runs, so a start() made inside it finds nothing to cancel.
  busy_ = false;
  Done done = std::move(done_);
  fail_ = nullptr;
  if (done) done(std::move(picture));
}

void PictureLoad::failWith(const std::string& error) {
  busy_ = false;
  Fail fail = std::move(fail_);
  done_ = nullptr;
  if (fail) fail(error);
}

}  // namespace rt
