// The engine's sources keep to the layering written down in engine/README.md, and the files
// their comments name exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace {

namespace fs = std::filesystem;

// The root of the source tree comes from the build, so the test does not depend on the directory
// it is run from.
const fs::path kSource = CAMPTRIP_SOURCE_DIR;

// Each module and the modules it may include besides itself (engine/README.md).
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"core", {}},
    {"scene", {"core"}},
    {"storage", {"core"}},
    {"platform", {"core"}},
    {"render", {"core", "scene"}},
    {"audio", {"core", "scene"}},
    {"physics", {"core", "scene", "render"}},
    {"input", {"core", "scene", "render", "physics"}},
    {"gui", {"core", "scene", "render", "input"}},
    {"testing", {"core", "scene", "storage", "platform", "render", "audio", "physics", "input", "gui"}},
};
// The one file that reaches up: the scene owns the services and runs their frame phases.
const std::map<std::string, std::set<std::string>> kAlsoMayInclude = {
    {"scene/scene.cpp", {"storage", "platform", "render", "audio", "physics", "input", "gui"}},
};

// One engine file, read whole, with the module it counts towards.
struct Source {
    std::string path;  // from engine/, "scene/scene.cpp"
    std::string module;
    std::string text;
};

// Reads every .h and .cpp file below engine/; files of other kinds are passed over.
std::vector<Source> engineSources() {
    std::vector<Source> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "engine")) {
        const fs::path& p = entry.path();
        if (p.extension() != ".h" && p.extension() != ".cpp") {
            continue;
        }
        std::ifstream in(p);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string relative = fs::relative(p, kSource / "engine").generic_string();
        // The module is the part before the first slash, "scene" for "scene/scene.cpp". A file
        // lying directly in engine/ has no slash, so its whole name becomes the module and the
        // layering test rejects it as unplaced.
        out.push_back({relative, relative.substr(0, relative.find('/')), text.str()});
    }
    return out;
}

TEST(Layering, EveryEngineIncludeGoesToItsOwnModuleOrOneBelow) {
    const std::vector<Source> sources = engineSources();
    // With no files found the loop below would check nothing and pass.
    ASSERT_GT(sources.size(), 50u) << "the engine sources are not where the test looks: " << kSource;
    // Matches both quoted and angled includes in the raw text, so one that is commented out counts
    // as well.
    const std::regex include(R"(#include\s+[<"]([^>"]+)[>"])");
    for (const Source& s : sources) {
        // This has to stop the test, because the at() further down would throw for an unknown
        // module.
        ASSERT_TRUE(kMayInclude.contains(s.module)) << s.path << ": a module the layering does not place";
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), include);
             it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            // These are forbidden to every module, scene/scene.cpp included.
            EXPECT_FALSE(target.starts_with("game/") || target.starts_with("frontend/") ||
                         target.starts_with("SDL"))
                << s.path << " includes " << target;
            if (!target.starts_with("engine/")) {
                continue;
            }
            // "engine/" is 7 characters long. In "engine/render/camera.h" the next slash is at 13,
            // so the 6 characters from 7 on give "render".
            const std::string module = target.substr(7, target.find('/', 7) - 7);
            // Exceptions are looked up by the exact path, so moving or renaming such a file means
            // changing its entry too.
            const auto also = kAlsoMayInclude.find(s.path);
            const bool allowed = module == s.module || kMayInclude.at(s.module).contains(module) ||
                                 (also != kAlsoMayInclude.end() && also->second.contains(module));
            EXPECT_TRUE(allowed) << "engine/" << s.path << " includes " << target << ", above " << s.module;
        }
    }
}

TEST(Layering, TheFilesThatEngineCommentsNameExist) {
    // The name must start with one of these directories and end in a listed extension; a full stop
    // that ends a sentence is left out. The search covers the whole text, so include lines are
    // checked along with comments.
    const std::regex named(
        R"(\b((engine|tests|assets|cmake)/[A-Za-z0-9_/.-]*[A-Za-z0-9_]\.(h|cpp|md|cmake|ttf|looks|scn))\b)");
    for (const Source& s : engineSources()) {
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), named);
             it != std::sregex_iterator(); ++it) {
            const std::string file = (*it)[1];
            EXPECT_TRUE(fs::exists(kSource / file)) << "engine/" << s.path << " names " << file;
        }
    }
}

// Registration is between a component and its service; the game cannot reach it.
template <class S, class C>
concept CanRegisterCamera = requires(S& s, C& c) {
    // S and C are template parameters, so a call that is not accessible from here makes the
    // concept false instead of failing to compile. A renamed function would make it false too, so
    // these names have to follow the engine's.
    s.addCamera(c);
};
template <class P, class C>
concept CanRegisterCollider = requires(P& p, C& c) {
    p.add(c);
};
template <class A, class S>
concept CanReportASound = requires(A& a, S& s) {
    a.started(s);
};
// Checked while compiling: if one of these calls becomes reachable from outside, this file no
// longer builds.
static_assert(!CanRegisterCamera<engine::Scene, engine::Camera>);
static_assert(!CanRegisterCollider<engine::Physics2D, engine::Collider2D>);
static_assert(!CanReportASound<engine::Audio, engine::AudioSource>);

}  // namespace
