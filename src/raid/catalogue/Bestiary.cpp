#include "raid/catalogue/Bestiary.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "raid/catalogue/data/BestiaryData.h"

namespace tarnwick {

namespace {

namespace data = bestiary_data;

// Length of the white-space character (tab or a Unicode space separator) that
// starts `text`, or 0. Line breaks are not white space here.
std::size_t leadingSpaceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) == 0x20 || byte(0) == 0x09) return 1;
  if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) == 0xA0) return 2;  // U+00A0
  if (text.size() < 3) return 0;
  const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
  if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;                // U+1680
  if (b0 == 0xE2 && b1 == 0x80 && b2 >= 0x80 && b2 <= 0x8A) return 3;  // U+2000-200A
  if (b0 == 0xE2 && b1 == 0x80 && b2 == 0xAF) return 3;                // U+202F
  if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;                // U+205F
  if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;                // U+3000
  return 0;
}

// Length of the white-space character that ends `text`, or 0.
std::size_t trailingSpaceLength(std::string_view text) {
  for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
    const std::string_view tail = text.substr(text.size() - length);
    if (leadingSpaceLength(tail) == length) return length;
  }
  return 0;
}

std::string_view trimSpaces(std::string_view text) {
  while (const std::size_t n = leadingSpaceLength(text)) text.remove_prefix(n);
  while (const std::size_t n = trailingSpaceLength(text)) text.remove_suffix(n);
  return text;
}

// The C library's locale-independent string-to-double reading of the whole
// text: it must be consumed to its end and must not begin with white space.
std::optional<double> readDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  switch (text.front()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return std::nullopt;
    default:
      break;
  }
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string copy(text);  // strtod needs a terminated string
  char* end = nullptr;
  const double value =
      cLocale ? strtod_l(copy.c_str(), &end, cLocale) : std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = splitKeepingEmpty(text, separator);
  std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
  return pieces;
}

// Current name to former name, built once.
const NameMap<std::string_view>& formerNameByCurrent() {
  static const NameMap<std::string_view> index = [] {
    NameMap<std::string_view> built;
    built.reserve(data::kNameChanges.size());
    for (const auto& change : data::kNameChanges) built.emplace(change.current, change.former);
    return built;
  }();
  return index;
}

// The former name as a view: into the rename table, or the argument itself.
std::string_view originalNameView(std::string_view name) {
  const auto& index = formerNameByCurrent();
  const auto found = index.find(name);
  return found == index.end() ? name : found->second;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t size = bytes.size();
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const auto isTail = [&](std::size_t k) { return k < size && (at(k) & 0xC0) == 0x80; };
  while (i < size) {
    const unsigned char lead = at(i);
    if (lead < 0x80) {
      ++i;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      if (!isTail(i + 1)) return false;
      i += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      if (!isTail(i + 1) || !isTail(i + 2)) return false;
      const unsigned char second = at(i + 1);
      if (lead == 0xE0 && second < 0xA0) return false;  // overlong
      if (lead == 0xED && second > 0x9F) return false;  // surrogate
      i += 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      if (!isTail(i + 1) || !isTail(i + 2) || !isTail(i + 3)) return false;
      const unsigned char second = at(i + 1);
      if (lead == 0xF0 && second < 0x90) return false;  // overlong
      if (lead == 0xF4 && second > 0x8F) return false;  // beyond U+10FFFF
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

struct QuotedRename {
  std::string pattern;      // "former"
  std::string replacement;  // "current"
};

const std::vector<QuotedRename>& quotedRenames() {
  static const std::vector<QuotedRename> renames = [] {
    std::vector<QuotedRename> built;
    const auto add = [&](const data::NameChange& change) {
      built.push_back(
          {'"' + std::string(change.former) + '"', '"' + std::string(change.current) + '"'});
    };
    for (const auto& change : data::kNameChanges) add(change);
    for (const auto& change : data::kDecomposedNameChanges) add(change);
    return built;
  }();
  return renames;
}

}  // namespace

std::string_view Bestiary::catalogueText() { return data::kCatalogueText; }

std::optional<Bestiary::Monster> Bestiary::parseRow(std::string_view line) {
  const auto pieces = splitKeepingEmpty(line, '|');
  if (pieces.size() != 2) return std::nullopt;
  const std::string_view ratingText = trimSpaces(pieces[1]);

  double cr = 0;
  if (ratingText.find('/') != std::string_view::npos) {
    const auto parts = splitDroppingEmpty(ratingText, '/');
    if (parts.size() != 2) return std::nullopt;
    const double numerator = readDecimal(parts[0]).value_or(0.0);
    const double denominator = readDecimal(parts[1]).value_or(1.0);
    cr = numerator / denominator;
  } else {
    const auto value = readDecimal(ratingText);
    if (!value) return std::nullopt;
    cr = *value;
  }
  // A not-a-number rating ("nan", "0/0") is not a rating: it would make every
  // rating comparison and the catalogue sort meaningless, so the line is
  // rejected like any other malformed one.
  if (std::isnan(cr)) return std::nullopt;

  return Monster{std::string(trimSpaces(pieces[0])), cr};
}

std::vector<Bestiary::Monster> Bestiary::parseCatalogue(std::string_view text) {
  std::vector<Monster> parsed;
  for (const std::string_view line : splitKeepingEmpty(text, '\n')) {
    if (line.empty()) continue;
    if (auto monster = parseRow(line)) parsed.push_back(std::move(*monster));
  }
  return parsed;
}

const std::vector<Bestiary::Monster>& Bestiary::monsters() {
  static const std::vector<Monster> sorted = [] {
    std::vector<Monster> list = parseCatalogue(catalogueText());
    std::stable_sort(list.begin(), list.end(), [](const Monster& a, const Monster& b) {
      if (a.cr != b.cr) return a.cr < b.cr;
      return originalNameView(a.name) < originalNameView(b.name);
    });
    return list;
  }();
  return sorted;
}

const NameMap<double>& Bestiary::ratings() {
  static const NameMap<double> table = [] {
    NameMap<double> built;
    built.reserve(monsters().size());
    for (const Monster& monster : monsters()) built.emplace(monster.name, monster.cr);
    return built;
  }();
  return table;
}

double Bestiary::rating(std::string_view name) {
  const auto& table = ratings();
  const auto found = table.find(name);
  return found == table.end() ? 0.0 : found->second;
}

std::span<const std::string_view> Bestiary::allNames() { return data::kAllNames; }

const NameSet& Bestiary::knownNames() {
  static const NameSet names = [] {
    NameSet built;
    built.reserve(allNames().size());
    for (const std::string_view name : allNames()) built.emplace(name);
    return built;
  }();
  return names;
}

namespace {
// What ratedBefore compares: the rating, then the original name.
std::pair<double, std::string_view> ratingOrder(std::string_view name) {
  return {Bestiary::rating(name), originalNameView(name)};
}
}  // namespace

bool Bestiary::ratedBefore(std::string_view a, std::string_view b) { return ratingOrder(a) < ratingOrder(b); }

const std::vector<std::string>& Bestiary::namesByRating() {
  static const std::vector<std::string> names = [] {
    // Each name's keys looked up once rather than at every comparison: the
    // order is ratedBefore's, and this runs before the game's first picture.
    struct Keyed {
      std::pair<double, std::string_view> order;
      std::string_view name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(allNames().size());
    for (const std::string_view name : allNames()) keyed.push_back({ratingOrder(name), name});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.order < b.order; });
    std::vector<std::string> list;
    list.reserve(keyed.size());
    for (const Keyed& entry : keyed) list.emplace_back(entry.name);
    return list;
  }();
  return names;
}

std::span<const std::string_view> Bestiary::legacyBosses() { return data::kLegacyBosses; }

int Bestiary::classicLevel(std::string_view name) {
  static const NameMap<int> ladderLevel = [] {
    NameMap<int> built;
    int level = 1;
    for (const std::string_view boss : legacyBosses()) built.emplace(boss, level++);
    return built;
  }();
  static const std::vector<double> ladderRatings = [] {
    std::vector<double> built;
    for (const std::string_view boss : legacyBosses()) built.push_back(rating(boss));
    return built;
  }();

  if (const auto found = ladderLevel.find(name); found != ladderLevel.end()) return found->second;
  const double r = rating(name);
  for (std::size_t i = 0; i < ladderRatings.size(); ++i) {
    if (ladderRatings[i] >= r) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(rosterSize);
}

const NameMap<int>& Bestiary::classicLevels() {
  static const NameMap<int> table = [] {
    NameMap<int> built;
    built.reserve(allNames().size());
    for (const std::string_view name : allNames()) built.emplace(name, classicLevel(name));
    return built;
  }();
  return table;
}

const NameMap<std::string>& Bestiary::nameChanges() {
  static const NameMap<std::string> table = [] {
    NameMap<std::string> built;
    built.reserve(data::kNameChanges.size());
    for (const auto& change : data::kNameChanges) built.emplace(change.former, change.current);
    return built;
  }();
  return table;
}

std::string Bestiary::originalName(std::string_view name) {
  return std::string(originalNameView(name));
}

std::string Bestiary::migrateNames(std::string_view data) {
  std::string text(data);
  if (!isValidUtf8(text)) return text;
  for (const QuotedRename& rename : quotedRenames()) {
    std::size_t at = text.find(rename.pattern);
    if (at == std::string::npos) continue;
    // Left to right, without overlaps: a closing quote that ended one match
    // is not reused as the opening quote of the next.
    std::string rewritten;
    rewritten.reserve(text.size());
    std::size_t copied = 0;
    while (at != std::string::npos) {
      rewritten.append(text, copied, at - copied);
      rewritten += rename.replacement;
      copied = at + rename.pattern.size();
      at = text.find(rename.pattern, copied);
    }
    rewritten.append(text, copied, std::string::npos);
    text = std::move(rewritten);
  }
  return text;
}

}  // namespace tarnwick
