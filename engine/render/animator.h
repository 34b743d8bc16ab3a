#pragma once
// Named boolean parameters that drive a figure's animation, and the motions they show.
//
// A motion belongs to one parameter. While that parameter is true and the animator is live,
// the motion poses its target as it is drawn: the animator's own object (an empty target) or
// a descendant named by its path below it ("Arm/Net"). Its keys give the pose at the time since
// the parameter last turned true, on the scene's clock:
//   - an offset, in the target's own local units (so it turns and mirrors with the target);
//   - a turn about z, in degrees;
//   - a sprite shown in place of the target's own, or none.
// Offsets and turns are interpolated linearly between keys; a key's sprite holds until the
// next key. Before the first key the first key's pose holds. A looping motion starts again
// at the last key's time; one that does not loop holds its last pose.
//
// Setting a parameter that is already true keeps its time; false then true starts it again.
// The poses of several motions showing on one target add up (the later motion's sprite wins).
// A pose is presentation only: the target's transform, bounds and colliders stay where the
// game put them, so a jump for joy moves no one.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimationKey {
    float time = 0;  // seconds since the parameter turned true
    Vector2 offset;
    float degrees = 0;
    std::string sprite;  // empty: the target's own
};

struct Motion {
    std::string parameter;
    std::string target;              // a path below the animator's object; empty: the object itself
    std::vector<AnimationKey> keys;  // by time
    bool loops = false;
};

// A pose worked out for one moment. `sprite` views into its motion's key.
struct Pose {
    Vector2 offset;
    float degrees = 0;
    std::string_view sprite;
};

// The motion's pose `seconds` after it began; the rest pose for a motion with no keys.
Pose poseAt(const Motion& motion, double seconds);

class Animator final : public Component {
public:
    struct TargetPose {
        const Transform* target;
        Pose pose;
    };

    void setBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool getBool(std::string_view name) const;

    void addMotion(Motion motion) { motions_.push_back(std::move(motion)); }
    const std::vector<Motion>& motions() const { return motions_; }

    // The transform a motion poses, or nullptr when its path leads nowhere.
    Transform* targetOf(const Motion& motion) const;
    // The pose this animator gives `target` now; none when no showing motion poses it.
    std::optional<Pose> poseOf(const Transform& target) const;
    // Appends the pose of every motion showing now whose target exists, in the order added.
    // Nothing while the animator is not live.
    void showingPoses(std::vector<TargetPose>& out) const;

private:
    struct Parameter {
        bool value = false;
        double since = 0;  // scene time at which it last turned true
    };
    // Whether the motion shows now, and for how long it has.
    bool isShowing(const Motion& motion, double& seconds) const;

    std::map<std::string, Parameter, std::less<>> params_;
    std::vector<Motion> motions_;
};

}  // namespace engine
