#pragma once

#include "engine/core/Geometry.h"

namespace orvane {

// A screen size that pictures can be drawn for. The sizes are portrait, and named by height and width.
struct ResourceProfile {
    engine::Size size;
    const char* directory;
};

inline constexpr engine::Size size960x540{540, 960};
inline constexpr engine::Size size800x480{480, 800};
inline constexpr engine::Size size960x600{600, 960};
inline constexpr engine::Size size960x640{640, 960};
inline constexpr engine::Size size960x720{720, 960};
inline constexpr engine::Size size1138x640{640, 1138};
inline constexpr engine::Size size1280x720{720, 1280};

inline constexpr ResourceProfile QHDResource{size960x540, "QHD"};
inline constexpr ResourceProfile WVGAResource{size800x480, "WVGA"};
inline constexpr ResourceProfile WXGAResource{size960x600, "WXGA"};
inline constexpr ResourceProfile DVGAResource{size960x640, "DVGA"};
inline constexpr ResourceProfile XGAResource{size960x720, "XGA"};
inline constexpr ResourceProfile XQHDResource{size1138x640, "XQHD"};
inline constexpr ResourceProfile HDResource{size1280x720, "HD"};

// What the screens are laid out for, and what the pictures are drawn for.
inline constexpr engine::Size designResolutionSize = size1280x720;
inline constexpr ResourceProfile designResolutionRes = HDResource;

} // namespace orvane
