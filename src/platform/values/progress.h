// How a long piece of work tells a window how far it has come.
#pragma once

#include <cstdint>
#include <functional>

/// May be called as often as is convenient; the receiver decides when to repaint.
using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

inline void IgnoreProgress(std::int64_t, std::int64_t) {}
