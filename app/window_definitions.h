#pragma once

// Each window's stored settings, written down once by the subsystem that owns
// it and packed into its block at build time.

#include "app/authoring.h"
#include "app/model/window_description.h"

#include <vector>

namespace verdalis::authoring {

model::WindowDescription mainMenuWindow(Content& content);
std::vector<model::WindowDescription> readingWindows(Content& content);  // Form2-Form7, Form15, Form16
std::vector<model::WindowDescription> galleryWindows(Content& content);  // Form8-Form14

}  // namespace verdalis::authoring
