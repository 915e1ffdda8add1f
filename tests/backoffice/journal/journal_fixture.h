// A back office on 5 March 2024, whose shop has a few sales around that day's shift, which starts at 8.
#pragma once

#include <gtest/gtest.h>

#include "support/office/back_office.h"

namespace support {

struct JournalFixture : testing::Test {
  // A derived fixture opens its window in a member initializer, which runs after this body, so the
  // shift hour and all the rows are in place before a journal first reads them.
  JournalFixture() {
    shop.Set(common::setting::kShiftHour, 8);
    // Saved files carry this moment in their names, as in ProdTerm_20240305_123015.csv.
    office.machine.clock.now = QDateTime({2024, 3, 5}, {12, 30, 15});
    // Receipt 7 exists on both terminals. Receipt 3 of terminal 2 is an open order and receipt 8 a return.
    shop.db.Execute(
        "INSERT INTO PROD (DATETIME,TER,NUM,PERS,REZ,COD,NAME,KOL,PRISE,SKID,SUM2,N1,N6,N4) VALUES"
        "('2024-03-05 07:59:59',1,6,1, 0,101,'Хлеб',    1000,  10000,    0,  10000,0,NULL,NULL),"
        "('2024-03-05 08:00:00',1,7,1,15,101,'Хлеб',    2000,  10000, 2000,  18000,0,1,   NULL),"
        "('2024-03-05 08:00:00',1,7,1,15,102,'Вино;0,7',1000,1200000,120000,1080000,1,1,  NULL),"
        "('2024-03-06 07:59:59',2,7,2, 0,103,'Табак',   1000,  50000,    0,  50000,2,2,   NULL),"
        "('2024-03-05 09:00:00',2,3,2, 0,101,'Хлеб',     500,  10010,    0,   5005,0,NULL,1),"
        "('2024-03-05 10:00:00',1,8,1, 0,101,'Хлеб',   -1000,  10000,    0, -10000,0,NULL,NULL),"
        "('2024-03-06 08:00:00',1,9,1, 0,101,'Хлеб',    1000,  10000,    0,  10000,0,NULL,NULL)");
    // Sums here are in whole units, those of PROD in thousandths, and the two agree: receipt 1/7
    // has 20 - 2 = 18 of bread and 1200 - 120 = 1080 of wine, which makes 1220, 122 and 1098.
    shop.db.Execute(
        "INSERT INTO KASSA (DAT,TER,NUM,PERS,N5,OPER,SUM1,SKID,SUM2,N6,N4,N3) VALUES"
        "('2024-03-05 07:59:59',1,6,1, 0,'Продажа',  10,  0,  10,NULL,NULL,NULL),"
        "('2024-03-05 08:00:00',1,7,1,15,'Продажа',1220,122,1098,1,   10,  NULL),"
        "('2024-03-06 07:59:59',2,7,2, 0,'Продажа',  50,  0,  50,2,   NULL,NULL),"
        "('2024-03-05 09:00:00',2,3,2, 0,'Заказ',  5.01,  0,5.01,NULL,1,   4),"
        "('2024-03-05 10:00:00',1,8,1, 0,'Возврат', -10,  0, -10,NULL,NULL,NULL),"
        "('2024-03-06 08:00:00',1,9,1, 0,'Продажа',  10,  0,  10,NULL,NULL,NULL)");
    shop.db.Execute("UPDATE KASSA SET TIM=DAT");
    shop.db.Execute("INSERT INTO KLIENT (COD,NAME) VALUES (5,'Ольга')");
    // DATETIME is text here, and the two rows at one in the morning tell a calendar day from a
    // shift: 05.03 01:00 is on that day but before its shift, 06.03 01:00 is in the shift but on
    // the next day.
    shop.db.Execute(
        "INSERT INTO SPION (DATETIME,TER,KAS,REZ,COD,NAME,KOL,PRISE) VALUES"
        "('05.03.2024 01:00:00',1,1,0,201,'Соль',1.5,4),"
        "('05.03.2024 15:00:00',2,9,5,202,'Чай',1,30),"
        "('06.03.2024 01:00:00',1,1,0,203,'Мёд',1,90)");
  }

  /// Those columns of each row, as "1/7 2/7".
  QString Cells(const QString& grid, std::initializer_list<int> columns) const {
    QStringList rows;
    for (const QString& row : GridRows(office.window, grid)) {
      QStringList cells;
      // An index past the last cell gives an empty string, not a failure.
      for (const int column : columns) cells << row.section('|', column, column);
      rows << cells.join('/');
    }
    return rows.join(' ');
  }
  /// The texts of those controls, joined by "|".
  QString Texts(const QStringList& names) const {
    QStringList texts;
    for (const QString& name : names) texts << TextOf(office.window, name);
    return texts.join('|');
  }
  forms::DataGrid* Grid(const QString& name) const { return Child<forms::DataGrid>(office.window, name); }

  Shop shop;
  // Built from the shop, so it must be declared after it; members are destroyed in reverse order,
  // so it also goes first.
  BackOffice office{shop};
};

}  // namespace support
