#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of one registry key's store file: one line per value,
//   name=s:text     a string value
//   name=i:-42      an integer value
// In names and texts a backslash escapes: \\ \= \r \n \0 stand for a
// backslash, "=", CR, LF and NUL, so no value can make a line of its own or
// pass for another name. Names compare without letter case. A line whose
// name reads but whose value does not is kept as a damaged value; a line
// without a name is kept as it stands and otherwise ignored.
class RegistryValues {
public:
    enum class Type { String, Integer, Damaged };
    struct Value {
        bool named = true; // false for a line without a name
        QString name;
        Type type = Type::Damaged;
        QString text;    // the string value
        int number = 0;  // the integer value
        QString rawLine; // the line as read, written back while the value is not replaced
    };

    static RegistryValues parse(const QByteArray& bytes);
    QByteArray bytes() const;

    const Value* find(const QString& name) const;
    void setString(const QString& name, const QString& text);
    void setInteger(const QString& name, int number);
    bool remove(const QString& name);

private:
    void set(Value value);

    QList<Value> values_;
};
