#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable gtest messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
