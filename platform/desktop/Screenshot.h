#pragma once

#include "platform/render/Texture.h"

#include <filesystem>

/// Pictures of the scene, drawn in memory. They need no display, and cannot be taken while a window is open.
namespace Platform::Screenshot {

/// The scene as it stands, at the size of the screen. It runs no frame.
Texture capture();

/// Creates the file's directory if need be. Throws IOException.
void savePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace Platform::Screenshot
