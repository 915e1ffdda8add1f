// How the cash desk presents itself.
#pragma once

#include "common/splash.h"
#include "pos/core/desk.h"

namespace pos {

inline constexpr const char* kReleaseDate = "2026-12-26";

inline common::Brand DorvanoBrand() {
  return {kProgramTitle, "Касса магазина и кафе", QColor(0x1F, 0x5F, 0xB0)};
}

}  // namespace pos
