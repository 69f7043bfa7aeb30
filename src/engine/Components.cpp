/*
 * Tells the registry it is given which component types the engine brings, as template arguments of
 * `Add`, in groups by use. It keeps no state, so a caller can fill more than one registry. A new
 * component needs its header above and a place in one of the calls below, since a type left out is
 * not passed on here.
 */
#include "engine/motion/Animator.h"
#include "engine/platform/EffectPlayer.h"
#include "engine/platform/MusicPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rig.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/FitLabel.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/KeptApart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/StackLayout.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchReceiver.h"
#include "engine/world/Collider.h"
#include "engine/world/PathAgent.h"
#include "engine/world/PathGraph.h"

namespace Engine {

void RegisterEngineComponents(Registry& registry) {
    // Drawing.
    registry.Add<Camera, ParticleSystem, Rig, SortingGroup, SpriteRenderer>();

    // Sound.
    registry.Add<EffectPlayer, MusicPlayer>();

    // Text.
    registry.Add<KeptApart, Label>();

    // Widgets.
    registry.Add<Canvas, CanvasGroup, Image, Mask, TouchReceiver>();
    // A type need not have a header of its own name: `ToggleGroup`, and below it `ColumnLayout`,
    // `RowLayout` and `IgnoreLayout`, come in through others.
    registry.Add<Button, InputField, ScrollView, Slider, Toggle, ToggleGroup>();
    registry.Add<ColumnLayout, FitLabel, GridLayout, IgnoreLayout, RowLayout>();

    // Motion.
    registry.Add<Animator>();

    // The world.
    registry.Add<Collider, PathAgent, PathGraph>();
}

}  // namespace Engine
