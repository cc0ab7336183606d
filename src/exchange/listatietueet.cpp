/*
 * Finds records by scanning for line ends: the constructor counts them all and keeps every 64th
 * start, from which tietue scans on to the one asked for.
 */
#include "exchange/listatietueet.h"

Listatietueet::Listatietueet(std::string teksti, const Edistyminen& edistyminen)
    : teksti_(std::move(teksti))
{
    size_t kohta = 0;
    // A line end closing the text brings kohta to its size, so "a" and LF make one record, not
    // two.
    while (kohta < teksti_.size()) {
        if (maara_ % vali == 0)
            alut_.push_back(kohta);
        kohta = seuraavanAlku(tietueenLoppu(kohta));
        ++maara_;
        if (edistyminen && (maara_ & 0xFFFF) == 0)
            edistyminen(kohta, teksti_.size());
    }
    alut_.shrink_to_fit();
}

size_t Listatietueet::tietueenLoppu(size_t alku) const
{
    const size_t loppu = teksti_.find_first_of("\r\n", alku);
    return loppu == std::string::npos ? teksti_.size() : loppu;
}

size_t Listatietueet::seuraavanAlku(size_t loppu) const
{
    if (loppu >= teksti_.size())
        return teksti_.size();
    if (teksti_[loppu] == '\r' && loppu + 1 < teksti_.size() && teksti_[loppu + 1] == '\n')
        return loppu + 2;
    return loppu + 1;
}

std::string_view Listatietueet::tietue(size_t i) const
{
    if (i >= maara_)
        return {};
    // Record 130 begins from alut_[2], the start of record 128, and steps over two records.
    size_t kohta = alut_[i / vali];
    for (size_t j = i - i % vali; j < i; ++j)
        kohta = seuraavanAlku(tietueenLoppu(kohta));
    return std::string_view(teksti_).substr(kohta, tietueenLoppu(kohta) - kohta);
}
