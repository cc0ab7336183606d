// The three editors open side by side over the resource editor's test
// school: the resource editor, the course editor and the time generator.
#pragma once

#include "aikakiinnike.h"
#include "ainesyottokiinnike.h"

class EditoriTesti : public AikaTesti
{
  protected:
    void TearDown() override
    {
        {
            OhjelmanSulku sulku;
            for (ainesyotto* w : ainesyotto::avoimet())
                w->close();
        }
        AikaTesti::TearDown();
    }
    static ainesyotto* avaaKurssit() { return avaaUusi<ainesyotto>(); }
};
