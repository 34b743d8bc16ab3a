#pragma once
// The barbecue view's small models: the size class of a product picture, a picture with its
// size, and a task that a product on the grill asks for.

#include <cstdint>
#include <string>
#include <utility>

namespace camp::bbq {

// Which shelf spots take a picture: "Plate2" small, "Plate3" middle, "Plate4" big.
enum class SpriteSizeType : std::int32_t { Small = 0, Middle = 1, Big = 2 };

struct SpriteSizeModel {
    std::string sprite;
    SpriteSizeType type = SpriteSizeType::Small;
};

class TaskModel {
public:
    // The task's name is not kept: the view names every task after the tool that does it.
    TaskModel(const std::string& /*name*/, std::string icon, std::string itemName)
        : Icon(std::move(icon)), ItemName(std::move(itemName)) {}

    // The sprite shown on the product while it waits for this task.
    std::string Icon;
    // The tool object that fulfils it: "Salt", "Pepper" or "Brush".
    std::string ItemName;
};

}  // namespace camp::bbq
