#pragma once
// What the background dialog's buttons do beyond its own controls: saving
// and deleting colour schemes, adding and removing custom images. Each asks
// and tells through the prompts.
#include "appearance/ColorScheme.h"

#include <QString>

#include <optional>

namespace BackgroundActions {

// "Save As..": asks for a name until it is valid or cancelled, asks before
// overwriting, then writes the scheme. The path written; nothing when
// cancelled, refused or not written.
std::optional<QString> SaveSchemeAs(const ColorScheme& scheme);
// "Delete": refuses the default scheme; otherwise deletes the file. True
// when it was deleted.
bool DeleteScheme(const QString& path);

// "Add": a picture chosen in the file dialog goes into the custom images
// list and its folder becomes the folder to browse next. The path added;
// nothing when cancelled, missing or not added.
std::optional<QString> AddCustomImage();
// "Remove": refuses the default custom image; otherwise takes the picture
// off the list (the file stays) and makes the default custom image the
// stored one. True when removed.
bool RemoveCustomImage(const QString& path);

}  // namespace BackgroundActions
