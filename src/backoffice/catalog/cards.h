// Discount cards (DISCOUNT) and their holders (DKHOLDER).
#pragma once

#include <QString>

#include <optional>

#include "platform/db/connection.h"

namespace backoffice {

/// What the card dialog shows.
struct CardTexts {
  QString barcode;
  QString percent = "0";  ///< a flat percent below 100, otherwise a card kind
  QString holderName;
  QString holderAddress;
  QString holderPhone;
  bool withHolder = false;  ///< without it the stored holder is left alone
};

/// A card as it was when its dialog was opened.
struct DiscountCard {
  int number = 0;
  bool isNew = true;
  CardTexts texts;
};

struct CardHolder {
  QString name;
  QString address;
  QString phone;
};

/// Number, barcode and percent of each card, by number.
db::Recordset ReadCardList(db::Connection& db);

DiscountCard NewDKart(db::Connection& db);
std::optional<DiscountCard> ReadDKart(db::Connection& db, int number);
/// Empty texts when the card has no holder.
CardHolder ReadDKHolder(db::Connection& db, const QString& barcode);

/// Stores the card with its holder and returns its number, or throws Refusal<CardTexts>. What the customer
/// has accumulated stays.
int SaveDKart(db::Connection& db, const DiscountCard& card, const CardTexts& typed);

/// The card's holder stays.
void DeleteDKart(db::Connection& db, int number);
/// Cards, kinds and holders.
void DeleteAllCards(db::Connection& db);

}  // namespace backoffice
