#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/TemplateIndex.h"

namespace Engine {

// Turns the XML of a template into a `Template`; docs/content.md describes the form.
Template ReadTemplate(const TemplateSource& source);

}  // namespace Engine
