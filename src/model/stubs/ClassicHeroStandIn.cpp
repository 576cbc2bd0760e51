#include "model/stubs/ClassicHeroStandIn.h"

namespace tarnwick::standin {

std::string ClassicHero::heroID() const {
  auto it = document.find("heroID");
  return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void toJson(Json& out, const ClassicHero& hero) { out = hero.document; }

bool fromJson(const Json& in, ClassicHero& hero, JsonDecoder& d) {
  std::string id;
  if (!(d.object(in) && d.required(in, "heroID", id))) return false;
  hero.document = Json::object();
  for (auto it = in.begin(); it != in.end(); ++it)
    if (!it.value().is_null()) hero.document[it.key()] = it.value();
  return true;
}

}  // namespace tarnwick::standin
