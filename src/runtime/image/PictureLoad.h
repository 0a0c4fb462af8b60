#pragma once
// Loads one picture at a time, from an http(s) address or from a file, and decodes it (PNG or
// JPEG). Each load ends exactly once, later, through the scheduler: with the picture or with an
// error text. Starting another load, cancelling or destroying the loader drops the one under way
// silently. Files and replies over kMaxBytes are refused.
#include <cstddef>
#include <functional>
#include <string>

#include "runtime/event/Owner.h"
#include "runtime/image/Picture.h"
#include "runtime/net/HttpClient.h"

namespace rt {

class PictureLoad : public Owner {
 public:
  using Done = std::function<void(Picture picture)>;
  using Fail = std::function<void(const std::string& error)>;

  PictureLoad() = default;
  ~PictureLoad() override;
  PictureLoad(const PictureLoad&) = delete;
  PictureLoad& operator=(const PictureLoad&) = delete;

  // An address starting "http://" or "https://" is fetched with a GET (a status other than 200
  // fails); anything else is a file path. Either callback may start the next load.
  void start(const std::string& address, Done done, Fail fail);
  void cancel();
  bool busy() const { return busy_; }

  static constexpr std::size_t kMaxBytes = HttpClient::kMaxReplyBytes;

 private:
  void startFetch(const std::string& address);
  void readFile(const std::string& path);
  void decode(const std::string& bytes);
  void succeed(Picture picture);
  void failWith(const std::string& error);

  Done done_;
  Fail fail_;
  bool busy_ = false;
  HttpRequestId request_ = 0;
};

}  // namespace rt
