#include "raid/rules/FoeSkillAffinity.h"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/FoeSkillAffinityData.h"

namespace tarnwick {

namespace {

namespace data = affinity_data;
using Kind = FoeSkillAffinity::Kind;

// A set of kinds as bits by raw value; read back in case order.
using KindSet = std::uint16_t;

constexpr KindSet bit(Kind kind) { return static_cast<KindSet>(1u << FoeSkillAffinity::rawValue(kind)); }

std::vector<Kind> inCaseOrder(KindSet set) {
  std::vector<Kind> kinds;
  for (const Kind kind : FoeSkillAffinity::allKinds)
    if (set & bit(kind)) kinds.push_back(kind);
  return kinds;
}

// Full Unicode lower-casing without locale rules. Text that is not valid
// UTF-8 (or that ICU cannot take) is returned as it is; its ill-formed bytes
// then split words like any other non-letter.
std::string lowercased(std::string_view text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 4))
    return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &status), &ucasemap_close);
  if (U_FAILURE(status) || !map) return std::string(text);
  const auto length = static_cast<int32_t>(text.size());
  std::string out(text.size() + 16, '\0');
  int32_t written =
      ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()), text.data(), length, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    out.assign(static_cast<std::size_t>(written), '\0');
    written =
        ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()), text.data(), length, &status);
  }
  if (U_FAILURE(status)) return std::string(text);
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// The words of a lower-cased name: maximal runs of letters (Unicode general
// category L), and with `keepHyphens` of letters and "-". A combining mark
// stays with the character before it, so a decomposed accented letter does
// not split a word.
std::vector<std::string> wordsOf(const std::string& text, bool keepHyphens) {
  std::vector<std::string> words;
  std::string current;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t at = 0;
  while (at < length) {
    const int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    bool inWord = false;
    if (c >= 0) {
      if (u_isalpha(c) || (keepHyphens && c == '-')) {
        inWord = true;
      } else if (!current.empty() && (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0) {
        inWord = true;
      }
    }
    if (inWord) {
      current.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
    } else if (!current.empty()) {
      words.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

// Name to the kinds of the realms that list it.
const NameMap<KindSet>& realmKindsByName() {
  static const NameMap<KindSet> table = [] {
    NameMap<KindSet> built;
    const auto& kindsOfRealm = FoeSkillAffinity::realmTable();
    for (const auto& realm : RoguelikeDungeon::all()) {
      const auto found = kindsOfRealm.find(realm.id);
      KindSet set = 0;
      if (found != kindsOfRealm.end())
        for (const Kind kind : found->second) set |= bit(kind);
      for (const auto& name : realm.monsters) built[name] |= set;
    }
    return built;
  }();
  return table;
}

}  // namespace

std::optional<FoeSkillAffinity::Kind> FoeSkillAffinity::kindFromRawValue(int64_t raw) {
  if (raw < 0 || raw > 9) return std::nullopt;
  return static_cast<Kind>(raw);
}

std::span<const std::string_view> FoeSkillAffinity::keywords(Kind kind) {
  return data::kKeywords[static_cast<std::size_t>(rawValue(kind))];
}

std::span<const FoeSkillAffinity::Fragment> FoeSkillAffinity::fragments() { return data::kFragments; }

const NameMap<std::vector<FoeSkillAffinity::Kind>>& FoeSkillAffinity::realmTable() {
  static const NameMap<std::vector<Kind>> table = [] {
    NameMap<std::vector<Kind>> built;
    for (const auto& entry : data::kRealmKinds) built.emplace(entry.realmID, entry.kinds);
    return built;
  }();
  return table;
}

std::vector<FoeSkillAffinity::Kind> FoeSkillAffinity::nameKinds(std::string_view name) {
  const std::string lower = lowercased(name);
  const std::vector<std::string> letterWords = wordsOf(lower, false);
  const std::vector<std::string> hyphenWords = wordsOf(lower, true);
  NameSet words(letterWords.begin(), letterWords.end());
  words.insert(hyphenWords.begin(), hyphenWords.end());

  KindSet found = 0;
  for (const Kind kind : allKinds) {
    for (const std::string_view keyword : keywords(kind)) {
      bool hit = words.contains(keyword);
      if (!hit && keyword.size() >= 4)
        for (const auto& word : words)
          if (word.starts_with(keyword)) {
            hit = true;
            break;
          }
      if (hit) {
        found |= bit(kind);
        break;
      }
    }
  }
  if (!letterWords.empty() && (letterWords.back() == "giant" || letterWords.back() == "giants"))
    found |= bit(Kind::relentless);
  for (const Fragment& fragment : fragments())
    if (lower.find(fragment.text) != std::string::npos) found |= bit(fragment.kind);
  return inCaseOrder(found);
}

std::vector<FoeSkillAffinity::Kind> FoeSkillAffinity::realmKinds(std::string_view name) {
  const auto& table = realmKindsByName();
  const auto found = table.find(name);
  return found == table.end() ? std::vector<Kind>{} : inCaseOrder(found->second);
}

}  // namespace tarnwick
