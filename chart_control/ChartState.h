// The chart's saved state: the bytes a host keeps for it (a dialog's initial data) and hands to
// ChartControl_Create. Host-independent. All numbers little-endian:
//
//   offset  size  field
//   0       4     magic "CHRT" (43 48 52 54)
//   4       2     version, 1
//   6       2     chart type (signed; one of the supported codes)
//   8       2     row count, 1..100
//   10      2     column count, 1..100
//   12      8*n   the n = rows x columns cells, row by row, as IEEE-754 doubles, each within
//                 -1e9..1e9
//
// The length must be exactly 12 + 8*n. A reader rejects any other length, magic, version, type,
// count or cell value as a whole (the control then shows its defaults): a state is either
// entirely good or not used at all.
#pragma once

#include <cstddef>
#include <vector>

#include "ChartData.h"

constexpr unsigned kChartStateVersion = 1;
constexpr size_t kChartStateHeaderSize = 12;

std::vector<unsigned char> ChartState_Serialize(const ChartData& data);
// True and `*data` set (current cell 1, 1) when `bytes` is a good state; false and `*data`
// untouched otherwise.
bool ChartState_Parse(const void* bytes, size_t size, ChartData* data);
