/*
 * Supplies the hero's arrival by parachute and the footstep sounds. The parachute is one object
 * whose animation clip drives everything: curves open, sway and fold the canopy, and events in the
 * same clip trigger the two sounds through the audio handler. The sounds are synthesised noise
 * registered as assets, and the parachute's builder loads its two by path, so they have to be
 * registered before it runs.
 */
#include <memory>
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Resources.h"
#include "game/mission/ParachuteLandingAnimationAudioHandler.h"

namespace hm::content {

namespace {

constexpr int kFootstepClips = 4;

// The hero's parachute: a striped canopy on four cords over his shoulders. Its clip opens the
// canopy, lets it sway down and folds it at the landing two seconds later, with the two sounds.
GameObject* buildParachute() {
    GameObject* root = GameObject::create("ParachuteLandingAnimation");
    // The clip's curves find this object by the name "Canopy", so the two must change together.
    // The dome and stripe hang under it and fold with it; the cords belong to the root and keep
    // their size.
    GameObject* canopy = GameObject::create("Canopy", root->transform());
    canopy->transform()->setLocalPosition({0, 2.4f, 0});
    addShape(canopy, PrimitiveType::Sphere, colorFromHex("#E8663A"), {2.6f, 0.9f, 2.6f}, {}, Quaternion::identity(), "Dome");
    addShape(canopy, PrimitiveType::Cube, colorFromHex("#F5F0E6"), {2.62f, 0.5f, 0.5f}, {0, 0.1f, 0}, Quaternion::identity(), "Stripe");
    for (int i = 0; i < 4; ++i) {
        // The index picks a corner: 0 is (-,-), 1 is (+,-), 2 is (-,+) and 3 is (+,+). Half the
        // corner offset is used below because a cord is placed by its middle, and the tilt leans
        // its top outwards, so cord 1 stands at x 0.45, z -0.45.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 0.9f;
        const float z = (i < 2 ? -1.0f : 1.0f) * 0.9f;
        const Quaternion tilt = Quaternion::euler(z > 0 ? 28.0f : -28.0f, 0, x > 0 ? -28.0f : 28.0f);
        addShape(root, PrimitiveType::Cube, colorFromHex("#DDDDDD"), {0.03f, 2.3f, 0.03f}, {x * 0.5f, 1.2f, z * 0.5f}, tilt,
                 "Cord" + std::to_string(i));
    }

    auto* voice = root->addComponent<AudioSource>();
    // The clip's events start the sounds, so the source must not play by itself; a blend of 0
    // makes them equally loud at any distance.
    voice->playOnAwake = false;
    voice->setSpatialBlend(0.0f);
    auto* sounds = root->addComponent<game::ParachuteLandingAnimationAudioHandler>();
    sounds->MainAudioSource = voice;
    sounds->ParachuteOpenAudioClip = Resources::load<AudioClip>("Audio/Parachute/Open");
    sounds->ParachuteLandAudioClip = Resources::load<AudioClip>("Audio/Parachute/Land");

    AnimationClip drop("ParachuteDrop");
    drop.wrapMode = WrapMode::Once;
    drop.setLength(3.0f);
    const AnimationCurve open({Keyframe(0.0f, 0.2f), Keyframe(0.35f, 1.0f), Keyframe(2.0f, 1.0f), Keyframe(2.5f, 0.05f),
                               Keyframe(3.0f, 0.05f)});
    for (AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleZ}) drop.setCurve("Canopy", axis, open);
    // Height collapses by 2.4 s, a little before the width does at 2.5 s, so the canopy falls flat
    // while it is still drawing in.
    drop.setCurve("Canopy", AnimatedProperty::LocalScaleY,
                  AnimationCurve({Keyframe(0.0f, 0.2f), Keyframe(0.35f, 1.0f), Keyframe(2.0f, 1.0f), Keyframe(2.4f, 0.02f)}));
    drop.setCurve("Canopy", AnimatedProperty::LocalEulerAnglesZ,
                  AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.7f, 8.0f), Keyframe(1.4f, -8.0f), Keyframe(2.0f, 0.0f)}));
    AnimationEvent opened;
    // Events call their target by name, so this string and the one below must match methods of the
    // audio handler, which sits on the same object as the animation.
    opened.functionName = "ParachuteOpenSound";
    opened.time = 0.05f;
    drop.addEvent(opened);
    AnimationEvent landed;
    landed.functionName = "ParachuteLandSound";
    // The same moment at which the sway returns to 0 and the canopy starts to fold; shift the keys
    // and this time together.
    landed.time = 2.0f;
    drop.addEvent(landed);
    auto* animation = root->addComponent<Animation>();
    animation->addClip(drop);
    animation->setClip("ParachuteDrop");
    animation->playAutomatically = true;
    return root;
}

} // namespace

void registerArrivalTemplates() {
    Resources::registerAsset("Audio/Parachute/Open", [] {
        return std::unique_ptr<Object>(AudioSynth::noiseBurst("Audio/Parachute/Open", 0.35f, 0.35f, 9.0f, 0.35f, 401));
    });
    Resources::registerAsset("Audio/Parachute/Land", [] {
        return std::unique_ptr<Object>(AudioSynth::noiseBurst("Audio/Parachute/Land", 0.2f, 0.45f, 18.0f, 0.2f, 402));
    });
    // Soft, dull scuffs, each a little different, so a run does not tick like a clock.
    for (int i = 0; i < kFootstepClips; ++i) {
        const std::string path = "Audio/Footsteps/Step" + std::to_string(i + 1);
        // Path and index are captured by value because both are gone once the loop moves on. The
        // last clip, i = 3, is Step4 with 45 + 18 = 63 and 0.12 + 0.09 = 0.21.
        Resources::registerAsset(path, [path, i] {
            return std::unique_ptr<Object>(
                AudioSynth::noiseBurst(path, 0.08f, 0.22f, 45.0f + 6.0f * static_cast<float>(i), 0.12f + 0.03f * static_cast<float>(i), 410 + i));
        });
    }
    Resources::registerTemplate("ParachuteLandingAnimation", [] { return buildParachute(); });
}

} // namespace hm::content
