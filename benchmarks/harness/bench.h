// All that a file of rows needs. Every *.cpp in benchmarks/ is built in, and declares its rows like this:
//
//   const bench::Row kOfficeStart("office-start", [](bench::Shops& shops) {
//     support::BackOffice office(shops.Large());
//     const bench::Duration start = bench::Median([&] { office.Launch(); });
//     return bench::Compare(start, bench::BareGoodsList(shops.Large()), 3);
//   });
//
//   const bench::MemoryRow kOfficeMemory("office-memory", 600, [](support::Shop& large) {
//     support::BackOffice(large).Launch();
//   });
//
// A row fails on an exception, an unexpected prompt or a failed EXPECT, at any size. Check with one that the
// timed work was really done.
#pragma once

#include <gtest/gtest.h>

#include "harness/bare.h"
#include "harness/rows.h"
#include "harness/shops.h"
#include "harness/timing.h"
