/*
 * Turns named boolean parameters into poses computed on demand. setBool stamps the scene time when
 * a parameter turns true; isShowing later subtracts that stamp from the current time, and poseAt
 * maps the elapsed seconds onto the motion's keys. Nothing advances per frame, so asking twice at
 * the same scene time gives the same pose. poseOf sums the poses for one target, while
 * showingPoses lists them unsummed.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

Pose poseOfKey(const AnimationKey& key) {
    return {key.offset, key.degrees, key.sprite};
}

}  // namespace

Pose poseAt(const Motion& motion, double seconds) {
    const std::vector<AnimationKey>& keys = motion.keys;
    if (keys.empty()) {
        return {};
    }
    const double length = keys.back().time;
    double t = seconds;
    // With a last key at 2 s, 5 s wraps to 1 s. A length of zero is excluded because fmod by zero
    // gives NaN.
    if (motion.loops && length > 0 && t >= 0) {
        t = std::fmod(t, length);
    }
    if (t <= keys.front().time) {
        return poseOfKey(keys.front());
    }
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const AnimationKey& a = keys[i];
        const AnimationKey& b = keys[i + 1];
        // Keys must be sorted by time for the first match to be the right span. With keys at 1 s
        // and 3 s, t = 1.5 gives f = 0.25. At exactly b.time the search moves on, so b's sprite
        // appears on its own key.
        if (t < b.time) {
            const float f = b.time > a.time ? static_cast<float>((t - a.time) / (b.time - a.time)) : 1.0f;
            return {a.offset + (b.offset - a.offset) * f, a.degrees + (b.degrees - a.degrees) * f, a.sprite};
        }
    }
    return poseOfKey(keys.back());
}

void Animator::setBool(std::string_view name, bool value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        it = params_.emplace(std::string(name), Parameter{}).first;
    }
    // The old value must be read before it is overwritten below, as only a change from false to
    // true restarts the clock.
    if (value && !it->second.value) {
        it->second.since = scene().time();
    }
    it->second.value = value;
}

bool Animator::getBool(std::string_view name) const {
    const auto it = params_.find(name);
    return it != params_.end() && it->second.value;
}

Transform* Animator::targetOf(const Motion& motion) const {
    Transform* at = &transform();
    std::string_view path = motion.target;
    while (at != nullptr && !path.empty()) {
        // Takes one name per pass: "Arm/Net" looks up "Arm", then "Net" below it. Without a slash,
        // substr up to npos takes the whole rest.
        const std::size_t slash = path.find('/');
        at = at->find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

bool Animator::isShowing(const Motion& motion, double& seconds) const {
    const auto it = params_.find(motion.parameter);
    if (it == params_.end() || !it->second.value) {
        return false;
    }
    seconds = scene().time() - it->second.since;
    return true;
}

std::optional<Pose> Animator::poseOf(const Transform& target) const {
    std::optional<Pose> sum;
    if (!isLive()) {
        return sum;
    }
    for (const Motion& motion : motions_) {
        double seconds = 0;
        if (!isShowing(motion, seconds) || targetOf(motion) != &target) {
            continue;
        }
        const Pose pose = poseAt(motion, seconds);
        // The first match fills the optional, so a target at a zero pose stays distinct from one
        // that no motion poses.
        if (!sum) {
            sum = pose;
            continue;
        }
        sum->offset = sum->offset + pose.offset;
        sum->degrees += pose.degrees;
        // An empty sprite means no replacement, so it must not clear one set by an earlier motion.
        if (!pose.sprite.empty()) {
            sum->sprite = pose.sprite;
        }
    }
    return sum;
}

void Animator::showingPoses(std::vector<TargetPose>& out) const {
    if (!isLive()) {
        return;
    }
    for (const Motion& motion : motions_) {
        double seconds = 0;
        if (!isShowing(motion, seconds)) {
            continue;
        }
        if (const Transform* target = targetOf(motion)) {
            out.push_back({target, poseAt(motion, seconds)});
        }
    }
}

}  // namespace engine
