#pragma once
// A plain-text dump of a scene's objects, one object a line, for scenarios and bug reports.
//
// Each line has 15 tab-separated fields:
//   obj  path  active-in-hierarchy(1|0)  world x y z  local scale x y z  sprite  colour r g b a  text
// Numbers have four decimals. The sprite and colour come from the object's sprite renderer,
// else its UI image; the colour, failing both, from its text mesh. What an object lacks is "-"
// (each colour field alike). Tabs and line breaks inside a text are written as \t and \n.
// Objects pending destruction are left out.

#include <ostream>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::testing {

// The line of one object (without its end of line).
std::string dumpLine(const GameObject& object);
// The object and everything below it, depth first.
void dumpTree(const GameObject& object, std::ostream& out);
// Every root and everything below, hidden objects too.
void dumpScene(const Scene& scene, std::ostream& out);

// A number with four decimals, never "-0.0000".
std::string fixed4(float value);

}  // namespace engine::testing
