// The label-printing scales: which goods they would weigh, and the two settings kept for them.
#pragma once

#include "platform/db/connection.h"

namespace pos {

inline constexpr int kLastLabelScalesModel = 6;

struct LabelScalesSetup {
  int model = 1;
  int option = 0;  ///< a digit whose meaning is the model's
  QString address = "192.168.0.202";
};

/// The goods that have a number on the scales: that number, code, name and price.
db::Recordset WeighedGoods(db::Connection& db);

LabelScalesSetup ReadLabelScalesSetup(db::Connection& db);
/// Throws unless the address is four numbers 0 to 255 separated by points.
void SaveLabelScalesSetup(db::Connection& db, const LabelScalesSetup& setup);

}  // namespace pos
