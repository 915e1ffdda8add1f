// Closing the open receipt once it is paid.
#pragma once

#include <functional>

#include "pos/receipt/till.h"

namespace pos {

/// Cash must cover the amount due. A card may pay any part of it, the rest being cash.
bool Settles(const Payment& payment, Money due);

/// False, after telling the user why, when no sale can be closed now.
bool RequireSale(const Desk& desk);

/// Books the sale, calls `booked`, prints it and readies the till for the next receipt. When the sale is
/// refused or cannot be booked the receipt stays open and `booked` is not called. When the server's answer
/// to the booking is lost and nobody can tell whether the sale was stored, the next operation finds out.
void CloseChek(Till& till, const Payment& payment, const std::function<void()>& booked);

struct BookedSale;
/// What follows a booked sale: the till is readied for the next receipt and the sale is printed.
void FinishSale(Till& till, const BookedSale& record, const std::function<void()>& booked);

/// Shows the drawer sum of the open shift to those who may see it, and returns it.
Money KassaSum(Till& till);

}  // namespace pos
