// The goods card's rules: a catalog item as the texts that the card shows, and those texts saved back.
#pragma once

#include <QStringList>

#include <optional>

#include "platform/db/connection.h"

namespace backoffice {

/// What the card shows. The defaults are those of a new item.
struct GoodsTexts {
  QString name;
  QString price = "0,00";
  QString barcode;
  QString category = "0";
  QString parts = "0";
  QString excise;
  QString ukt;
  QString taxRate = "0";
  QString scaleCode = "0";
  QString kitchen = "Бар";
  QString workshop;
  QString portion = "0";
  bool service = false;
  bool weighed = false;
};

/// The same in the catalog's own units and codes; nothing stands for NULL.
struct GoodsValues {
  QString name;
  std::int64_t price = 0;  ///< kopecks
  QString barcode = "0";
  QString ukt;
  std::optional<int> category = 0;
  std::optional<int> taxRate = 0;
  std::optional<int> excise = 0;
  std::optional<int> location = 0;
  std::optional<int> scaleCode = 0;
  std::optional<int> parts = 0;    ///< times 1000
  std::optional<int> portion = 0;  ///< millilitres
  std::optional<int> service;      ///< any value marks a service
};

/// An item as it was when its card was opened.
struct GoodsCard {
  int code = 0;
  bool isNew = true;
  GoodsValues values;
};

/// The choices of the card's lists; an item's position is its code.
QStringList KitchenNames();
QStringList WorkshopNames();
QStringList ExciseNames();

/// 0 the bar, k kitchen k, 10k + w its workshop w.
int GetLocCode(const QString& kitchen, const QString& workshop);
int GetAkzCode(const QString& excise);
/// The item other than `exceptCode` that has this barcode; 0 when there is none.
int GetCodByBarcode(db::Connection& db, const QString& barcode, int exceptCode = 0);

/// A new item's code lies beyond every code that the catalog, the sold lines and the register hold.
GoodsCard NewGoodsCard(db::Connection& db);
/// These two give nothing when the catalog has no such code. A copy has a new code and no barcode.
std::optional<GoodsCard> ReadGoodsCard(db::Connection& db, int code);
std::optional<GoodsCard> CopyGoodsCard(db::Connection& db, int code);

/// A code that the lists have no name for shows as its number.
GoodsTexts TextsOf(const GoodsValues& values);

/// Stores what the user has made of `card`, or throws Refusal<GoodsTexts>. A box that still shows what it was
/// opened with keeps the value behind it, and columns that the card has no box for are left alone.
void SaveTovCard(db::Connection& db, const GoodsCard& card, const GoodsTexts& typed);

}  // namespace backoffice
