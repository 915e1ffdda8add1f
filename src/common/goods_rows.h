// An item of TOVAR is a main row and any number of rows that only add barcodes.
#pragma once

namespace common {

/// A condition that holds for one row of each goods code: its main row or, should an import have left the
/// code without one, its first.
inline constexpr const char* kMainGoodsRow =
    "(TOVAR.COD1=1 OR NOT EXISTS (SELECT 1 FROM TOVAR OTHER WHERE OTHER.COD=TOVAR.COD"
    " AND (OTHER.COD1=1 OR OTHER.COD1<TOVAR.COD1)))";

}  // namespace common
