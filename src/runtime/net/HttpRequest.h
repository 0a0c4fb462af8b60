#pragma once
// One HTTP request as the client sends it: method, address, extra header lines, body and time-out.
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::string> headers;  // whole lines, "Name: value"
  std::string body;                  // sent with a POST
  // Counted on the scheduler's clock from the hand-over; 0 leaves only the client's own backstop.
  double timeoutMs = 0;

  // A POST of `body` as JSON ("Content-type: application/json").
  static HttpRequest jsonPost(std::string url, std::string body) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.headers = {"Content-type: application/json"};
    r.body = std::move(body);
    return r;
  }
};

}  // namespace rt
