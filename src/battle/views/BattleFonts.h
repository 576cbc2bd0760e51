// The fonts of the battle tab's widgets. Sizes are points, and a point is a
// logical pixel here as in every layer text, so a 20-point name stands 20
// pixels high on any screen.
//
//   p.setFont(serifFont(20, QFont::Black));
#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace tarnwick::battle {

QFont systemFont(double points, QFont::Weight weight);
QFont serifFont(double points, QFont::Weight weight, bool italic = false);
// `tracking`: extra points between characters.
QFont monoFont(double points, QFont::Weight weight, double tracking = 0);

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace tarnwick::battle
