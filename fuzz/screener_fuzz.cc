// libFuzzer entry: one input is a specification and the commands run on the
// screener it builds, one document per line (a document never needs a raw
// line feed: JSON strings cannot hold one). Errors the library reports are
// expected; crashes, sanitizer reports, leaks, timeouts and memory beyond
// the fuzzer's limits are findings, and so is a reply that is not a JSON
// object, since every client parses the reply.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "json/json.h"
#include "screener.h"

namespace {

// Each document sits in a heap block of exactly its size, so that a read
// one byte past its end is an AddressSanitizer report rather than a quiet
// read of the next line.
class Document {
 public:
  explicit Document(std::string_view text) : bytes_(new char[text.size()]), size_(text.size()) {
    if (size_ != 0) std::memcpy(bytes_.get(), text.data(), size_);
  }
  std::string_view text() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

void check_reply(std::string_view command, const std::string& reply) {
  auto parsed = tolvex::json::parse(reply);
  if (parsed && parsed->is_object()) return;
  std::fprintf(stderr, "reply is not a JSON object\ncommand: %.*s\nreply: %s\n",
               static_cast<int>(command.size()), command.data(), reply.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t end = input.find('\n');
  auto screener = tolvex::screener::Screener::create(Document(input.substr(0, end)).text());
  if (!screener) return 0;
  while (end != std::string_view::npos) {
    std::size_t begin = end + 1;
    end = input.find('\n', begin);
    Document command(input.substr(begin, end == std::string_view::npos ? end : end - begin));
    check_reply(command.text(), (*screener)->command(command.text()));
  }
  return 0;
}
