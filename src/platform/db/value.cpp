/*
 * Turns numbers, text and dates into the bytes to be bound. Dates take the text path in ISO form,
 * so even a null date has type Text, not Null.
 */
#include "platform/db/value.h"

#include "platform/values/code_pages.h"

namespace db {

Value::Value(const Decimal& number)
    : type_(Type::Number), bytes_(QByteArray::fromStdString(number.ToChars())) {}

Value::Value(const QString& text) : type_(Type::Text), bytes_(ToCp1251(text)) {}

Value::Value(QDate date) : Value(date.toString(Qt::ISODate)) {}

Value::Value(const QDateTime& moment)
    : Value(moment.date().toString(Qt::ISODate) + ' ' + moment.time().toString(Qt::ISODate)) {}

}  // namespace db
