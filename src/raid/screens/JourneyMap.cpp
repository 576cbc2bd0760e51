#include "raid/screens/JourneyMap.h"

#include <algorithm>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/RaidPalette.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

using Color = layers::Color;
using State = JourneyStep::State;

const Color& gold() { return ScreenPalette::gold(); }
const Color& muted() { return ScreenPalette::muted(); }
const Color& crimson() { return ScreenPalette::crimson(); }

std::string levelText(int64_t level) { return "LV " + std::to_string(level); }

}  // namespace

JourneyMapHeader journeyMapHeader(const RoguelikeRun& run) {
  JourneyMapHeader h;
  h.difficulty = uppercased(run.difficultyStored ? std::string(run.difficultyStored->name()) : "Classic Raid");
  h.progress = std::clamp(run.progress(), 0.0, 1.0);
  const auto percent = static_cast<int64_t>(roundHalfAwayFromZero(h.progress * 100));
  h.heroLine = run.hero().name + " · Level " + std::to_string(run.level) + " · " + std::to_string(percent) +
               "% through";
  return h;
}

JourneyGoal journeyGoal(const RoguelikeRun& run, const std::vector<JourneyRealm>& journey) {
  JourneyGoal g;
  const JourneyRealm* last = journey.empty() ? nullptr : &journey.back();
  const JourneyStep* goal = last && !last->steps.empty() ? &last->steps.back() : nullptr;
  g.named = goal && goal->name && !goal->name->empty();
  g.name = g.named ? *goal->name : "Revealed in the last realm";
  if (goal) g.detail = levelText(goal->level);
  if (last && last->realmID) g.detail += " · " + RoguelikeDungeon::named(*last->realmID).title;
  const int64_t left = run.totalFights() + (run.hasPrologue() ? 3 : 0) - run.wins;
  g.fightsLeft = std::to_string(left) + " fights left";
  return g;
}

bool holdsCurrentStep(const JourneyRealm& row) {
  return std::any_of(row.steps.begin(), row.steps.end(), [](const JourneyStep& s) { return s.state == State::current; });
}

std::optional<std::size_t> currentRowIndex(const std::vector<JourneyRealm>& journey) {
  for (std::size_t i = 0; i < journey.size(); ++i)
    if (holdsCurrentStep(journey[i])) return i;
  return std::nullopt;
}

JourneyRowTexts journeyRowTexts(const JourneyRealm& row, bool prologue) {
  JourneyRowTexts t;
  const int64_t shift = prologue ? 1 : 0;
  t.label = row.isPrologue ? "PROLOGUE" : "REALM " + std::to_string(row.number - shift);
  t.titled = row.realmID.has_value();
  if (t.titled) {
    t.title = RoguelikeDungeon::named(*row.realmID).title;
  } else {
    const int64_t k = row.number - shift - 1;
    t.title = k <= 0 ? "Chosen after the prologue" : "Chosen after realm " + std::to_string(k);
  }
  if (!row.steps.empty()) {
    const auto [low, high] = std::minmax_element(row.steps.begin(), row.steps.end(),
                                                 [](const JourneyStep& a, const JourneyStep& b) { return a.level < b.level; });
    t.levels = low->level == high->level ? levelText(low->level)
                                         : levelText(low->level) + "\u2013" + std::to_string(high->level);
  }
  const std::string status = row.isComplete() ? ", cleared" : holdsCurrentStep(row) ? ", you are here" : "";
  t.accessibilityLabel = t.label + ", " + t.title + ", " + t.levels + status;
  return t;
}

Color journeyRowAccent(const JourneyRealm& row) {
  if (!row.realmID) return muted();
  const auto& a = RoguelikeDungeon::named(*row.realmID).accent;
  return {a[0], a[1], a[2], 1};
}

JourneyMarker journeyMarker(const JourneyRealm& row) {
  const bool complete = row.isComplete();
  const bool current = holdsCurrentStep(row);
  const Color accent = journeyRowAccent(row);
  JourneyMarker m;
  m.fill = complete ? gold() : ScreenPalette::well();
  m.border = complete || current ? gold() : accent.withAlpha(0.7);
  m.lineWidth = current ? 2.5 : 1.5;
  if (complete) {
    m.glyph = JourneyMarkerGlyph::checkmark;
    m.glyphColor = ScreenPalette::umber();
  } else if (row.isFinal) {
    m.glyph = JourneyMarkerGlyph::crown;
    m.glyphColor = crimson();
  } else {
    m.glyph = JourneyMarkerGlyph::dot;
    m.glyphColor = accent;
  }
  return m;
}

Color journeyConnector(const JourneyRealm& row) {
  return row.isComplete() ? gold().withAlpha(0.7) : ScreenPalette::hairline();
}

double journeyRowOpacity(const JourneyRealm& row) { return row.isComplete() || holdsCurrentStep(row) ? 1 : 0.8; }

JourneyChip journeyChip(const JourneyStep& step, bool final) {
  JourneyChip c;
  const bool current = step.state == State::current;
  const bool won = step.state == State::won;
  if (won) c.symbol = "checkmark";
  else if (step.isBoss) c.symbol = "crown.fill";
  else if (current) c.symbol = "flame.fill";
  else c.symbol = "circle.dotted";
  // The boss test comes before the state: an unnamed won boss is still a boss.
  c.named = step.name && !step.name->empty();
  if (c.named) c.name = *step.name;
  else if (step.isBoss) c.name = final ? "Dungeon Boss" : "Realm Boss";
  else if (current) c.name = "Your choice";
  else c.name = "Enemy";
  c.level = levelText(step.level);
  c.now = current;
  c.color = step.isBoss ? (final ? crimson() : gold()) : (current ? gold() : muted());
  c.nameColor = c.named && !won ? Color::white() : muted();
  c.fill = current ? gold().withAlpha(0.12) : ScreenPalette::well();
  if (current) {
    c.border = gold();
    c.borderWidth = 1.5;
  } else if (step.isBoss) {
    c.border = (final ? crimson() : gold()).withAlpha(0.45);
  } else {
    c.border = ScreenPalette::hairline();
  }
  return c;
}

JourneyButtonTexts journeyButtonTexts(const RoguelikeRun& run) {
  JourneyButtonTexts t;
  t.title = run.foe ? RoguelikeDungeon::named(run.foe->realmID).title : run.currentDungeon().title;
  const std::string where = run.realmLabel();
  t.label = where + " · " + t.title;
  t.accessibilityLabel = "Dungeon map. " + where + ", " + t.title;
  return t;
}

}  // namespace tarnwick::screens
