// Boons: lasting blessings of one raid run, a kind and a rank. Foes drop them
// as rewards; the run adds their effects to the hero's power sheet beside the
// worn items' effects.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "support/Json.h"

namespace tarnwick {

enum class BoonKind { might, fury, vigor, patience, grit, flask };

inline constexpr std::array<BoonKind, 6> allBoonKinds{BoonKind::might,    BoonKind::fury, BoonKind::vigor,
                                                      BoonKind::patience, BoonKind::grit, BoonKind::flask};

// The stored name, the case name: "might" ... "flask".
std::string_view rawValue(BoonKind kind);
// The name used in titles: "Might", "Fury", "Vigor", "Patience", "Grit",
// and "Mending" for `flask`.
std::string_view titleName(BoonKind kind);
// JSON codes a kind as its stored name.
std::span<const EnumName<BoonKind>> jsonEnumNames(BoonKind);

struct Boon {
  BoonKind kind = BoonKind::might;
  int rank = 0;

  // The kind's title name and the rank, clamped to 1 ... 7, as a Roman
  // numeral: "Fury II", "Mending I".
  std::string title() const;
  // The bonuses, from the rank as it is (not clamped), never scaled by tier,
  // quality or item rank. The boon's text is the list summary of these.
  std::vector<ItemEffect> effects() const;

  friend bool operator==(const Boon&, const Boon&) = default;
};

// {"kind": "fury", "rank": 2}; both keys required.
void toJson(Json& out, const Boon& boon);
bool fromJson(const Json& in, Boon& boon, JsonDecoder& d);

}  // namespace tarnwick
