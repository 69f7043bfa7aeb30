#pragma once

#include "engine/motion/AnimationSet.h"
#include "engine/platform/XmlFile.h"

namespace Engine {

// The file of content/animations with a name like "enemy/Walker".
XmlFile OpenAnimations(std::string_view name);
// Turns its XML into an `AnimationSet`; docs/content.md describes the form.
AnimationSet ReadAnimations(const XmlFile& file);

}  // namespace Engine
