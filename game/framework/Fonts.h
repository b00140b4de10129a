#pragma once

// The game's four fonts.
namespace orvane::font {

constexpr const char* Body = "fonts/RuixianSunHeiHeavyGB1.0.ttf";
constexpr const char* Number = "fonts/Aachenb.ttf";
constexpr const char* Title = "fonts/HuaKangHaiBao_W12.ttc";
constexpr const char* Round = "fonts/Quant_rnd.ttf";

} // namespace orvane::font
