/*
 * Numbers the game's views and maps each one to two strings: its template name and the looks file
 * that holds its sprites' looks. The enum, the list of all views and the two switches are kept in
 * step by hand, so a new view has to be entered in all four. The functions are constexpr and
 * return views of string literals, so the results stay valid for the whole run.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace camp {

// The views. Each value but MainMenu names a view template of the same name.
enum class ViewsType : std::int32_t {
    MainMenu = 0,
    GatheringThings = 1,
    WePutInTheCar = 2,
    RoadToTheCamp = 3,
    RepairMotor = 4,
    RepairWheel = 5,
    Tent = 6,
    Picnic = 7,
    BBQ = 8,
    Kite = 9,
    Boat = 10,
    Butterflies = 11,
    Fishing = 12,
    Map = 13,
    HideAndSeek = 14,
    Bonfire = 15,
};

// RegisterGame walks this list to add a placeholder template for each view except the main menu. A
// view missing from the list would get no placeholder, and the compiler would not notice.
inline constexpr ViewsType kAllViews[] = {
    ViewsType::MainMenu,      ViewsType::GatheringThings,
    ViewsType::WePutInTheCar, ViewsType::RoadToTheCamp,
    ViewsType::RepairMotor,   ViewsType::RepairWheel,
    ViewsType::Tent,          ViewsType::Picnic,
    ViewsType::BBQ,           ViewsType::Kite,
    ViewsType::Boat,          ViewsType::Butterflies,
    ViewsType::Fishing,       ViewsType::Map,
    ViewsType::HideAndSeek,   ViewsType::Bonfire,
};

// The value's name, which is also its template's name.
constexpr std::string_view ToString(ViewsType v) {
    switch (v) {
        case ViewsType::MainMenu:
            return "MainMenu";
        case ViewsType::GatheringThings:
            return "GatheringThings";
        case ViewsType::WePutInTheCar:
            return "WePutInTheCar";
        case ViewsType::RoadToTheCamp:
            return "RoadToTheCamp";
        case ViewsType::RepairMotor:
            return "RepairMotor";
        case ViewsType::RepairWheel:
            return "RepairWheel";
        case ViewsType::Tent:
            return "Tent";
        case ViewsType::Picnic:
            return "Picnic";
        case ViewsType::BBQ:
            return "BBQ";
        case ViewsType::Kite:
            return "Kite";
        case ViewsType::Boat:
            return "Boat";
        case ViewsType::Butterflies:
            return "Butterflies";
        case ViewsType::Fishing:
            return "Fishing";
        case ViewsType::Map:
            return "Map";
        case ViewsType::HideAndSeek:
            return "HideAndSeek";
        case ViewsType::Bonfire:
            return "Bonfire";
    }
    // Reached only by a number outside the enum, such as a cast from 16; the switch has no
    // default, so compilers can warn when a new value lacks a case.
    return "";
}

// The looks file (assets/looks/) that holds the view's own looks.
constexpr std::string_view LooksFileOf(ViewsType v) {
    // The file name is the view's name in lower case plus ".looks", so HideAndSeek gives
    // "hideandseek.looks". Bonfire breaks the pattern, which is why the names are spelled out and
    // not derived from ToString.
    switch (v) {
        case ViewsType::MainMenu:
            return "mainmenu.looks";
        case ViewsType::GatheringThings:
            return "gatheringthings.looks";
        case ViewsType::WePutInTheCar:
            return "weputinthecar.looks";
        case ViewsType::RoadToTheCamp:
            return "roadtothecamp.looks";
        case ViewsType::RepairMotor:
            return "repairmotor.looks";
        case ViewsType::RepairWheel:
            return "repairwheel.looks";
        case ViewsType::Tent:
            return "tent.looks";
        case ViewsType::Picnic:
            return "picnic.looks";
        case ViewsType::BBQ:
            return "bbq.looks";
        case ViewsType::Kite:
            return "kite.looks";
        case ViewsType::Boat:
            return "boat.looks";
        case ViewsType::Butterflies:
            return "butterflies.looks";
        case ViewsType::Fishing:
            return "fishing.looks";
        case ViewsType::Map:
            return "map.looks";
        case ViewsType::HideAndSeek:
            return "hideandseek.looks";
        case ViewsType::Bonfire:
            return "campfire.looks";
    }
    return "";
}

}  // namespace camp
