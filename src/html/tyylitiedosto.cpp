#include "html/tyylitiedosto.h"

#include "html/sivusto.h"

#include <cstdio>
#include <string_view>

namespace
{

// A byte above ASCII is taken as part of a UTF-8 character and written as
// the six-digit CSS escape, which needs no blank after it.
std::string ascii(std::string_view teksti)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    size_t i = 0;
    while (i < teksti.size()) {
        unsigned char a = static_cast<unsigned char>(teksti[i]);
        if (a < 0x80) {
            tulos += char(a);
            ++i;
            continue;
        }
        size_t pituus = a >= 0xF0 ? 4 : a >= 0xE0 ? 3 : a >= 0xC0 ? 2 : 1;
        char32_t m = pituus == 1 ? 0xFFFD : char32_t(a & (0x7F >> pituus));
        size_t k = 1;
        for (; k < pituus && i + k < teksti.size(); ++k) {
            unsigned char b = static_cast<unsigned char>(teksti[i + k]);
            if ((b & 0xC0) != 0x80)
                break;
            m = m << 6 | (b & 0x3F);
        }
        if (k < pituus || m > 0x10FFFF || m == 0)
            m = 0xFFFD;
        char koodi[16];
        std::snprintf(koodi, sizeof koodi, "\\%06X", unsigned(m));
        tulos += koodi;
        i += k;
    }
    return tulos;
}

} // namespace

std::string teeSolusaanto(int32_t kehystapa, int32_t kehysleveys)
{
    const std::string W = std::to_string(kehysleveys);
    std::string t;
    if (kehystapa == 0) {
        t += "td {\r";
        // A width alone draws nothing: a border needs a style too.
        t += "border-right: " + W + "px solid;\r";
        t += "border-left: " + W + "px solid;\r";
        t += "border-bottom: " + W + "px solid;\r";
        t += "border-top: " + W + "px solid\r";
        t += "}\r\r";
    } else if (kehystapa == 1) {
        t += "td {\r";
        t += "padding: " + W + " " + W + " " + W + " " + W + ";\r";
        t += "border-right: none ;\r";
        t += "border-left: none ;\r";
        t += "border-bottom: none ;\r";
        t += "border-top: none\r";
        t += "}\r\r";
    }
    return t;
}

std::string teeTyylitiedosto(const HtmlVientiAsetukset& a)
{
    std::string t;
    t += "BODY {\r";
    t += "background-color: #" + ascii(a.taustavari) + ";\r";
    t += "background-image: none;\r";
    t += "font-size: 12pt;\r";
    t += "color: #" + ascii(a.tekstivari) + "\r";
    t += "}\r\r";
    t += "H1, H2, H3, H4, H5, H6, H7 {\r";
    t += "font-family: " + ascii(a.otsifontti) + ";\r";
    t += "text-align: center\r";
    t += "}\r\r";
    t += "p {\r";
    t += "font: " + ascii(a.tuntikoko) + " " + ascii(a.tuntifontti) + "\r";
    t += "}\r\r";
    t += "table {\r";
    t += "text-align: center;\r";
    t += "width: 98%;\r";
    t += "margin-left: 10px\r";
    t += "}\r\r";
    t += teeSolusaanto(a.kehystapa, a.kehysleveys);
    t += "\r";
    t += "td.wd {\r";
    t += "font: bold " + ascii(a.otsikoko) + " " + ascii(a.otsifontti) + ";\r";
    t += "background-color: #" + ascii(a.taustaviikonpaiva) + "\r";
    t += "}\r\r";
    t += "td.tm {\r";
    t += "font: bold " + ascii(a.aikaotsikoko) + " " + ascii(a.aikaotsifontti) + ";\r";
    t += "background-color: #" + ascii(a.taustaaikaotsikot) + "\r";
    t += "}\r\r";
    t += "td.cll {\r";
    t += "font: " + ascii(a.tuntikoko) + " " + ascii(a.tuntifontti) + ";\r";
    t += "background-color: #" + ascii(a.taustaopptunnit) + "\r";
    t += "}";
    return t;
}
