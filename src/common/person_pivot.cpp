#include "common/person_pivot.h"

namespace common {

db::Recordset StaffNames(db::Connection& db, Staff staff) {
  return db.Query(staff == Staff::Cashiers ? "SELECT COD,NAME FROM PERSON ORDER BY COD"
                                           : "SELECT COD,NAME FROM KLIENT ORDER BY COD");
}

DayPivot SalesByPerson(db::Connection& db, const StaffQuery& query, const Wording& wording,
                       const Progress& progress) {
  DayPivot pivot = SalesByDay(db, "PERS", query.period, query.discounts, progress);
  pivot.Name(StaffNames(db, query.staff));
  pivot.filePrefix = "Tabel_";
  pivot.title = wording(query.staff == Staff::Cashiers ? "ПРОДАЖИ ПО КАССИРАМ" : "ПРОДАЖИ ПО ОФИЦИАНТАМ");
  pivot.periodLine = query.periodLine;
  pivot.nameHeading = wording("Имя");
  pivot.totalHeading = wording("СУММА", "Сумма");
  return pivot;
}

}  // namespace common
