#include "texts/tekstihaku.h"

std::string tekstihaku::haeTeksti(std::string_view /*taysiAvain*/, std::string_view oletus)
{
    return std::string(oletus);
}
