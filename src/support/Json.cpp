#include "support/Json.h"

namespace tarnwick {

namespace {

std::string tooDeepMessage() { return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"; }

// Whether `text` opens more than `limit` arrays and objects at once, counting
// the brackets outside strings. For JSON text that is its nesting depth; for
// text that is not JSON the parser stops at or before the first place where
// the two readings part, so the parser never builds deeper than this allows.
bool nestsDeeperThan(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, a quote among them
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > limit) return true;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

Result<Json, DecodeError> parseJson(std::string_view text) {
  // Refused before the parser runs: the library copies its values
  // recursively (an object member after a deep one is copied as the object
  // grows), so a deep enough nest would overflow the stack while parsing.
  if (nestsDeeperThan(text, kMaxJsonDepth)) return fail(DecodeError{"", tooDeepMessage()});
  try {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail(DecodeError{"", "not valid JSON"});
    return parsed;
  } catch (const std::exception& e) {
    return fail(DecodeError{"", std::string("not valid JSON: ") + e.what()});
  }
}

namespace {

// One open container of a walk: the next child to visit.
struct WalkFrame {
  const Json* container;
  std::size_t next = 0;
};

// The child at `index` of an array or object, with its key for an object.
std::pair<const Json*, const std::string*> childAt(const Json& container, std::size_t index) {
  if (container.is_array()) return {&container[index], nullptr};
  const auto& members = container.get_ref<const Json::object_t&>();
  const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(index));
  return {&member.second, &member.first};
}

// The path of the value last visited ("a.b[1]"), read off the walk's stack.
std::string pathOf(const std::vector<WalkFrame>& stack) {
  std::string path;
  for (const WalkFrame& frame : stack) {
    const auto [child, key] = childAt(*frame.container, frame.next - 1);
    if (key) {
      if (!path.empty()) path += '.';
      path += *key;
    } else {
      path += '[' + std::to_string(frame.next - 1) + ']';
    }
  }
  return path;
}

struct WalkFinding {
  std::string path;
  std::string message;
};

// Visits every value of `root` in document order on a stack of its own and
// stops at the first non-finite number, or at the first container deeper
// than `depthLimit`.
std::optional<WalkFinding> walk(const Json& root, std::size_t depthLimit) {
  const auto check = [&](const Json& value, const std::vector<WalkFrame>& stack) -> std::optional<WalkFinding> {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
      return WalkFinding{pathOf(stack), "number is not finite"};
    }
    // The containers open around it, and itself.
    if (value.is_structured() && stack.size() + 1 > depthLimit) return WalkFinding{pathOf(stack), tooDeepMessage()};
    return std::nullopt;
  };
  std::vector<WalkFrame> stack;
  if (auto finding = check(root, stack)) return finding;
  if (root.is_structured()) stack.push_back({&root});
  while (!stack.empty()) {
    WalkFrame& top = stack.back();
    if (top.next >= top.container->size()) {
      stack.pop_back();
      continue;
    }
    const Json& child = *childAt(*top.container, top.next++).first;
    if (auto finding = check(child, stack)) return finding;
    if (child.is_structured() && !child.empty()) stack.push_back({&child});
  }
  return std::nullopt;
}

constexpr std::size_t kNoDepthLimit = static_cast<std::size_t>(-1);

}  // namespace

std::optional<std::string> findNonFiniteNumber(const Json& value) {
  if (auto finding = walk(value, kNoDepthLimit)) return finding->path;
  return std::nullopt;
}

Result<std::string, EncodeError> serializeJson(const Json& value) {
  if (auto finding = walk(value, kMaxJsonDepth)) {
    return fail(EncodeError{std::move(finding->path), std::move(finding->message)});
  }
  try {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    return fail(EncodeError{"", std::string("cannot encode: ") + e.what()});
  }
}

bool JsonDecoder::fail(std::string message) {
  if (!error_) error_ = DecodeError{path_, std::move(message)};
  return false;
}

bool JsonDecoder::object(const Json& value) {
  if (!value.is_object()) return fail("expected an object");
  return true;
}

const Json* JsonDecoder::find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

JsonDecoder::PathGuard::PathGuard(JsonDecoder& d, std::string_view key)
    : decoder(d), previousSize(d.path_.size()) {
  if (!d.path_.empty()) d.path_ += '.';
  d.path_ += key;
}

JsonDecoder::PathGuard::PathGuard(JsonDecoder& d, std::size_t index)
    : decoder(d), previousSize(d.path_.size()) {
  d.path_ += '[' + std::to_string(index) + ']';
}

JsonDecoder::PathGuard::~PathGuard() { decoder.path_.resize(previousSize); }

}  // namespace tarnwick
