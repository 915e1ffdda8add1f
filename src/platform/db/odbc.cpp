#include "platform/db/odbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/sql.h"
#include "platform/values/code_pages.h"

namespace db::odbc {
namespace {

constexpr std::uintptr_t kLoginTimeoutSeconds = 10;
constexpr size_t kShortestBuffer = 400;  // holds any number as text
constexpr size_t kLongestCell = 0x7FFF;
/// A statement of fewer values is sent as it is: keeping it would save little and hold the server's memory.
constexpr size_t kKeptFrom = 200;
/// At most this many are kept on a connection: the server holds about half a kilobyte for each of their
/// values.
constexpr size_t kKeptStatements = 4;

SQLCHAR* Chars(char* text) { return reinterpret_cast<SQLCHAR*>(text); }

/// ODBC passes small integer attributes in place of a pointer.
SQLPOINTER Attribute(std::uintptr_t value) {
  return reinterpret_cast<SQLPOINTER>(value);  // NOLINT(performance-no-int-to-ptr)
}

bool MeansConnectionLost(std::string_view state, int code) {
  // The driver files most of these under its general state: the server shuts down or kills the connection,
  // the client library finds it gone, a read or a write on the socket fails.
  constexpr std::array kCodes = {1053, 1927, 2002, 2003, 2006, 2013, 2026,
                                 2055, 1158, 1159, 1160, 1161, 5013, 5014};
  return state.starts_with("08") || std::ranges::find(kCodes, code) != kCodes.end();
}

Recordset::Kind KindOf(SQLSMALLINT type) {
  switch (type) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return Recordset::Kind::Number;
    case SQL_TYPE_DATE: return Recordset::Kind::Date;
    case SQL_TYPE_TIMESTAMP: return Recordset::Kind::DateTime;
    default: return Recordset::Kind::Text;
  }
}

void Bind(const Handle& statement, size_t index, const Value& value, SQLLEN& length) {
  const bool integer = value.GetType() == Value::Type::Integer;
  const void* data = integer ? static_cast<const void*>(&value.Integer()) : value.Bytes().constData();
  const auto sqlType = static_cast<SQLSMALLINT>(integer                                  ? SQL_BIGINT
                                                : value.GetType() == Value::Type::Number ? SQL_DECIMAL
                                                                                         : SQL_VARCHAR);
  length = value.GetType() == Value::Type::Null ? SQL_NULL_DATA : value.Bytes().size();
  statement.Check(SQLBindParameter(statement.Get(), Narrow<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT,
                                   integer ? SQL_C_SBIGINT : SQL_C_CHAR, sqlType,
                                   static_cast<SQLULEN>(value.Bytes().size()), 0, const_cast<void*>(data),
                                   value.Bytes().size(), &length));
}

SQLRETURN Send(const Handle& statement, const QString& sql) {
  QByteArray text = ToCp1251(sql);
  return SQLExecDirect(statement.Get(), Chars(text.data()), Narrow<SQLINTEGER>(text.size()));
}

void Run(const Handle& statement, const QString& sql, std::span<const Value> values) {
  std::vector<SQLLEN> lengths(values.size());
  // Last first: the driver then grows its tables in one go, instead of moving them for every few values.
  for (size_t i = values.size(); i-- > 0;) Bind(statement, i, values[i], lengths[i]);
  const SQLRETURN result = Send(statement, sql);
  if (result != SQL_NO_DATA) statement.Check(result);
}

/// The type of the values in one column of `rows`, NULL aside: text where they differ.
Value::Type CommonType(std::span<const Values> rows, size_t index) {
  std::optional<Value::Type> common;
  for (const Values& row : rows) {
    const Value::Type type = row[index].GetType();
    if (type == Value::Type::Null || type == common) continue;
    if (common) return Value::Type::Text;
    common = type;
  }
  return common.value_or(Value::Type::Text);
}

/// One question mark's values for all the rows of an array of parameters, bound as Bind() binds one value.
/// A column of mixed types goes as text, which the server converts as it would the same value on its own.
class ParameterColumn {
 public:
  ParameterColumn(std::span<const Values> rows, size_t index) : type_(CommonType(rows, index)) {
    lengths_.reserve(rows.size());
    if (type_ == Value::Type::Integer) {
      integers_.reserve(rows.size());
      for (const Values& row : rows) {
        integers_.push_back(row[index].Integer());
        lengths_.push_back(row[index].GetType() == Value::Type::Null ? SQL_NULL_DATA : 0);
      }
      return;
    }
    std::vector<QByteArray> texts;
    texts.reserve(rows.size());
    for (const Values& row : rows) {
      const Value& value = row[index];
      texts.push_back(value.GetType() == Value::Type::Integer ? QByteArray::number(value.Integer())
                                                              : value.Bytes());
      width_ = std::max(width_, static_cast<size_t>(texts.back().size()));
      lengths_.push_back(value.GetType() == Value::Type::Null ? SQL_NULL_DATA : texts.back().size());
    }
    bytes_.resize(width_ * rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
      std::ranges::copy(texts[row], bytes_.begin() + static_cast<std::ptrdiff_t>(row * width_));
  }

  void Bind(const Handle& statement, size_t index) {
    const bool integer = type_ == Value::Type::Integer;
    const auto sqlType = static_cast<SQLSMALLINT>(integer                        ? SQL_BIGINT
                                                  : type_ == Value::Type::Number ? SQL_DECIMAL
                                                                                 : SQL_VARCHAR);
    void* data = integer ? static_cast<void*>(integers_.data()) : static_cast<void*>(bytes_.data());
    statement.Check(SQLBindParameter(statement.Get(), Narrow<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT,
                                     integer ? SQL_C_SBIGINT : SQL_C_CHAR, sqlType, width_, 0, data,
                                     Narrow<SQLLEN>(width_), lengths_.data()));
  }

 private:
  Value::Type type_ = Value::Type::Text;
  std::vector<std::int64_t> integers_;
  size_t width_ = 1;  // of each text in bytes_
  std::vector<char> bytes_;
  std::vector<SQLLEN> lengths_;
};

Recordset Fetch(const Handle& statement) {
  SQLSMALLINT count = 0;
  statement.Check(SQLNumResultCols(statement.Get(), &count));

  struct Buffer {
    std::vector<char> bytes;
    SQLLEN length = 0;
  };
  std::vector<Buffer> buffers(static_cast<size_t>(count));
  std::vector<Recordset::Column> columns;
  for (Buffer& buffer : buffers) {
    const auto number = static_cast<SQLUSMALLINT>(columns.size() + 1);
    std::array<char, 256> name{};
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    statement.Check(SQLDescribeCol(statement.Get(), number, Chars(name.data()), name.size(), nullptr, &type,
                                   &size, nullptr, nullptr));
    columns.push_back({FromCp1251(name.data()), KindOf(type)});
    buffer.bytes.resize(std::clamp<size_t>(size + 1, kShortestBuffer, kLongestCell));
    statement.Check(SQLBindCol(statement.Get(), number, SQL_C_CHAR, buffer.bytes.data(),
                               std::ssize(buffer.bytes), &buffer.length));
  }

  Recordset rows(std::move(columns));
  std::vector<std::string_view> cells(buffers.size());
  for (SQLRETURN result = 0; (result = SQLFetch(statement.Get())) != SQL_NO_DATA;) {
    statement.Check(result);
    std::ranges::transform(buffers, cells.begin(), [](const Buffer& buffer) -> std::string_view {
      if (buffer.length == SQL_NULL_DATA) return {};
      if (buffer.length >= std::ssize(buffer.bytes)) throw Error("Слишком длинная запись");
      return {buffer.bytes.data(), static_cast<size_t>(buffer.length)};
    });
    rows.Append(cells);
  }
  return rows;
}

/// Rows fetched in one call: enough that the calls cost little against the rows, few enough to stay in the
/// processor's cache.
constexpr size_t kRowsPerFetch = 1024;

static_assert(sizeof(IntegerRow::Cell) == 2 * sizeof(SQLLEN), "a cell is bound as a value and its length");

void FetchIntegers(const Handle& statement, const IntegerRowTaker& take) {
  SQLSMALLINT count = 0;
  statement.Check(SQLNumResultCols(statement.Get(), &count));
  const auto columns = static_cast<size_t>(count);
  // Bound by row: each row's cells lie together, as the taker reads them.
  std::vector<IntegerRow::Cell> cells(columns * kRowsPerFetch);
  std::vector<SQLUSMALLINT> outcomes(kRowsPerFetch);
  SQLULEN fetched = 0;
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_ROW_BIND_TYPE,
                                 Attribute(columns * sizeof(IntegerRow::Cell)), 0));
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_ROW_ARRAY_SIZE, Attribute(kRowsPerFetch), 0));
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_ROW_STATUS_PTR, outcomes.data(), 0));
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
  for (size_t column = 0; column < columns; ++column) {
    IntegerRow::Cell& cell = cells[column];
    statement.Check(SQLBindCol(statement.Get(), Narrow<SQLUSMALLINT>(column + 1), SQL_C_SBIGINT, &cell.value,
                               sizeof cell.value, reinterpret_cast<SQLLEN*>(&cell.length)));
  }
  for (SQLRETURN result = 0; (result = SQLFetch(statement.Get())) != SQL_NO_DATA;) {
    // A remark here means a cell was cut to fit, such as the fraction of a decimal: never taken as it is.
    statement.Check(result == SQL_SUCCESS_WITH_INFO ? SQL_ERROR : result);
    for (size_t row = 0; row < fetched; ++row) {
      if (outcomes[row] != SQL_ROW_SUCCESS) statement.Check(SQL_ERROR);
      take(IntegerRow(&cells[row * columns]));
    }
  }
}

}  // namespace

/// A statement that is prepared once and keeps its question marks bound to buffers of its own, for one of
/// hundreds or thousands of values that is sent again and again: preparing and binding them each time costs
/// the client and the server more than the server's work on the rows does. Each value goes with the types
/// that Bind() gives it, and is bound again only where those differ from the value's before it or it outgrows
/// its buffer.
class KeptStatement {
 public:
  KeptStatement(const Handle& connection, const QString& sql, size_t values)
      : statement_(SQL_HANDLE_STMT, &connection), parameters_(values) {
    QByteArray text = ToCp1251(sql);
    statement_.Check(SQLPrepare(statement_.Get(), Chars(text.data()), Narrow<SQLINTEGER>(text.size())));
  }

  size_t Values() const { return parameters_.size(); }

  std::int64_t Execute(std::span<const Value> values) {
    // Last first, as Run() binds.
    for (size_t i = values.size(); i-- > 0;) Hold(i, values[i]);
    const SQLRETURN result = SQLExecute(statement_.Get());
    if (result != SQL_NO_DATA) statement_.Check(result);
    SQLLEN count = 0;
    SQLRowCount(statement_.Get(), &count);
    SQLFreeStmt(statement_.Get(), SQL_CLOSE);
    return count;
  }

 private:
  struct Parameter {
    SQLSMALLINT cType = 0;  // 0 while unbound
    SQLSMALLINT sqlType = 0;
    std::int64_t integer = 0;
    std::vector<char> bytes;
    SQLLEN length = 0;
  };

  void Hold(size_t index, const Value& value) {
    Parameter& parameter = parameters_[index];
    const bool integer = value.GetType() == Value::Type::Integer;
    const SQLSMALLINT cType = integer ? SQL_C_SBIGINT : SQL_C_CHAR;
    const SQLSMALLINT sqlType = integer                                  ? SQL_BIGINT
                                : value.GetType() == Value::Type::Number ? SQL_DECIMAL
                                                                         : SQL_VARCHAR;
    bool rebind = cType != parameter.cType || sqlType != parameter.sqlType;
    if (integer) {
      parameter.integer = value.Integer();
      parameter.length = 0;
    } else {
      const QByteArray& bytes = value.Bytes();
      if (std::cmp_greater(bytes.size(), parameter.bytes.size()) || parameter.bytes.empty()) {
        parameter.bytes.resize(
            std::max<size_t>(static_cast<size_t>(bytes.size()), 2 * parameter.bytes.size()) + 1);
        rebind = true;
      }
      std::ranges::copy(bytes, parameter.bytes.begin());
      parameter.length = value.GetType() == Value::Type::Null ? SQL_NULL_DATA : bytes.size();
    }
    if (!rebind) return;
    parameter.cType = cType;
    parameter.sqlType = sqlType;
    void* data =
        integer ? static_cast<void*>(&parameter.integer) : static_cast<void*>(parameter.bytes.data());
    const size_t size = integer ? 0 : parameter.bytes.size();
    statement_.Check(SQLBindParameter(statement_.Get(), Narrow<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT,
                                      cType, sqlType, size, 0, data, Narrow<SQLLEN>(size),
                                      &parameter.length));
  }

  Handle statement_;
  std::vector<Parameter> parameters_;  // never resized: the driver holds their addresses
};

Handle::Handle(short type, const Handle* parent) : type_(type) {
  if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent ? parent->Get() : nullptr, &handle_)))
    throw ConnectionLost();
}

Handle::~Handle() { SQLFreeHandle(type_, handle_); }

void Handle::Check(short result) const {
  if (SQL_SUCCEEDED(result)) return;
  std::array<char, 6> state{};
  std::array<char, 512> message{};
  SQLINTEGER code = 0;
  SQLGetDiagRec(type_, handle_, 1, Chars(state.data()), &code, Chars(message.data()), message.size(),
                nullptr);
  if (MeansConnectionLost(state.data(), code)) throw ConnectionLost();
  QString reason = FromCp1251(message.data());
  while (reason.startsWith('[') && reason.contains(']')) reason = reason.section(']', 1);  // driver tags
  throw Error(reason, code);
}

Session::Session(const QString& connectionString) : environment_(SQL_HANDLE_ENV, nullptr) {
  environment_.Check(SQLSetEnvAttr(environment_.Get(), SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0));
  connection_.emplace(SQL_HANDLE_DBC, &environment_);
  SQLSetConnectAttr(connection_->Get(), SQL_ATTR_LOGIN_TIMEOUT, Attribute(kLoginTimeoutSeconds), 0);
  QByteArray text = connectionString.toUtf8();
  if (!text.endsWith(';')) text += ';';
  // The tables are latin1 and hold Windows-1251 bytes: with a latin1 connection nobody converts them.
  // Option 2 counts the rows matched rather than changed, and leaves reconnecting to Connection.
  text += "CHARSET=latin1;OPTION=2";
  // The driver's own account of a refusal may quote the connection string, so it is not passed on.
  if (!SQL_SUCCEEDED(SQLDriverConnect(connection_->Get(), nullptr, Chars(text.data()), SQL_NTS, nullptr, 0,
                                      nullptr, SQL_DRIVER_NOPROMPT))) {
    throw ConnectionLost();
  }
}

Session::~Session() {
  kept_.clear();  // their handles belong to the connection
  SQLDisconnect(connection_->Get());
}

std::int64_t Session::Execute(const QString& sql, std::span<const Value> values) {
  if (KeptStatement* kept = Kept(sql, values.size())) {
    try {
      return kept->Execute(values);
    } catch (...) {
      // A statement that failed is prepared afresh the next time, whatever the server made of it.
      std::erase_if(kept_, [&](const auto& entry) { return entry.first == sql; });
      throw;
    }
  }
  const Handle statement(SQL_HANDLE_STMT, &*connection_);
  Run(statement, sql, values);
  SQLLEN count = 0;
  SQLRowCount(statement.Get(), &count);
  return count;
}

void Session::InsertRows(const QString& table, const QString& columns, std::span<const Values> rows,
                         Numbering numbering) {
  if (rows.empty()) return;
  const QString insert = "INSERT INTO " + table + " (" + columns + ") VALUES ";
  const QString tuple = Placeholders(rows.front().size());
  // Bound to an array, one row's statement is parsed once and each column bound once, several times quicker
  // than a statement of many rows. But the server then reserves AUTO_INCREMENT numbers a few at a time and
  // leaves gaps between statements, so numbers that must follow each other get the statement of many rows.
  if (numbering == Numbering::MayHaveGaps || !NumbersRows(table)) return ExecuteForEach(insert + tuple, rows);
  Values values;
  values.reserve(rows.size() * rows.front().size());
  for (const Values& row : rows) values.insert(values.end(), row.begin(), row.end());
  Execute(insert + QStringList(std::ssize(rows), tuple).join(','), values);
}

KeptStatement* Session::Kept(const QString& sql, size_t values) {
  if (values < kKeptFrom) return nullptr;
  const auto found = std::ranges::find(kept_, sql, &decltype(kept_)::value_type::first);
  if (found != kept_.end()) {
    std::rotate(kept_.begin(), found, found + 1);
    return kept_.front().second->Values() == values ? kept_.front().second.get() : nullptr;
  }
  // Kept from its second time on, so that a statement sent only once costs no more than before.
  if (!sentOnce_.remove(sql)) {
    if (std::cmp_greater_equal(sentOnce_.size(), kKeptStatements * 4)) sentOnce_.clear();
    sentOnce_.insert(sql);
    return nullptr;
  }
  if (kept_.size() == kKeptStatements) kept_.pop_back();
  kept_.emplace(kept_.begin(), sql, std::make_unique<KeptStatement>(*connection_, sql, values));
  return kept_.front().second.get();
}

bool Session::NumbersRows(const QString& table) {
  auto known = numbersRows_.find(table);
  if (known == numbersRows_.end()) {
    const bool numbers = !Query(
                              "SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE()"
                              " AND TABLE_NAME=? AND EXTRA LIKE '%auto_increment%'",
                              std::array{Value(table)})
                              .Empty();
    known = numbersRows_.insert(table, numbers);
  }
  return *known;
}

void Session::ExecuteForEach(const QString& sql, std::span<const Values> rows) {
  if (rows.empty()) return;
  const Handle statement(SQL_HANDLE_STMT, &*connection_);
  std::vector<ParameterColumn> columns;
  columns.reserve(rows.front().size());
  for (size_t index = 0; index < rows.front().size(); ++index) columns.emplace_back(rows, index);
  for (size_t index = 0; index < columns.size(); ++index) columns[index].Bind(statement, index);

  std::vector<SQLUSMALLINT> outcomes(rows.size(), SQL_PARAM_UNUSED);
  SQLULEN processed = 0;
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_PARAMSET_SIZE, Attribute(rows.size()), 0));
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_PARAM_STATUS_PTR, outcomes.data(), 0));
  statement.Check(SQLSetStmtAttr(statement.Get(), SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, 0));
  statement.Check(Send(statement, sql));
  // A driver may go on past a row that failed and call the whole a success with a remark.
  const bool allDone = processed == rows.size() && std::ranges::all_of(outcomes, [](SQLUSMALLINT outcome) {
                         return outcome == SQL_PARAM_SUCCESS || outcome == SQL_PARAM_SUCCESS_WITH_INFO;
                       });
  if (!allDone) statement.Check(SQL_ERROR);
}

Recordset Session::Query(const QString& sql, std::span<const Value> values) {
  const Handle statement(SQL_HANDLE_STMT, &*connection_);
  Run(statement, sql, values);
  return Fetch(statement);
}

void Session::ForEachIntegerRow(const QString& sql, std::span<const Value> values,
                                const IntegerRowTaker& take) {
  const Handle statement(SQL_HANDLE_STMT, &*connection_);
  Run(statement, sql, values);
  FetchIntegers(statement, take);
}

}  // namespace db::odbc
