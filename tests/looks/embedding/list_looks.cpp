// Usage: list_looks DIR. For each looks file compiled in, one line
//   file <name> <bytes> same|differs sprites <n>
// (whether its bytes equal DIR/<name>, and the sprites it defines), then its problems.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/render/sprite_catalog.h"
#include "game/Game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: list_looks DIR\n";
        return 2;
    }
    for (const camp::LooksFile& file : camp::SpriteLooksFiles()) {
        std::ifstream in(std::filesystem::path(argv[1]) / file.name, std::ios::binary);
        const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::SpriteCatalog catalog;
        const auto problems = catalog.load(file.text, file.name);
        std::cout << "file " << file.name << ' ' << file.text.size()
                  << (onDisk == file.text ? " same" : " differs") << " sprites " << catalog.size() << '\n';
        for (const std::string& problem : problems) {
            std::cout << "problem " << problem << '\n';
        }
    }
    return 0;
}
