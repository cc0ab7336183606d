// The windows hold texts as QString; the logic and tk_kielet give UTF-8.
#pragma once

#include <QString>

#include <string>

inline QString teksti(const std::string& s)
{
    return QString::fromStdString(s);
}
