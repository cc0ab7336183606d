/*
 * Keeps one shared AppData, built on first use: App() gives read access to the same object that
 * muokattavaApp() lets callers change.
 */
#include "model/appdata.h"
#include "model/appdata_omistaja.h"

void AppData::nollaaAikaisemmat()
{
    aineet.clear();
    opet.clear();
    osut.clear();
    ryh.clear();
    tilat.clear();
    tuntiajat.clear();
    projektiID.clear();
    luetutJaksoIdt.clear();
}

std::vector<resurssi>* AppData::resurssitLajille(int32_t laji)
{
    switch (laji) {
    case lajiOpettaja:
        return &opet;
    case lajiRyhma:
        return &ryh;
    case lajiTuntiaika:
        return &tuntiajat;
    case lajiTila:
        return &tilat;
    default:
        // Kinds without a resurssi list here, such as lajiAine, give null, so callers must check.
        return nullptr;
    }
}

const std::vector<resurssi>* AppData::resurssitLajille(int32_t laji) const
{
    // The cast is harmless because the other overload only takes an address.
    return const_cast<AppData*>(this)->resurssitLajille(laji);
}

AppData& muokattavaApp()
{
    static AppData app;
    return app;
}

const AppData& App()
{
    return muokattavaApp();
}
