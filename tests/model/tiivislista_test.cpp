// The compact id list: lists on both sides of the inside/heap boundary keep
// their ids through growing, copies, moves and removal.
#include "model/tiivislista.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

// Runs the compact list beside a std::vector given the same steps and expects equal contents after
// each one, so the vector defines the right answer. Lengths run from zero to nine. The removal and
// resize tests take start and expected result from tables.
TEST(CompactList, KeepsItsIdsAcrossTheInsideAndHeapBoundary)
{
    std::vector<int32_t> odotettu;
    TiivisLista lista;
    for (int32_t id = 1; id <= 9; ++id) {
        lista.push_back(id * 7 - 20);
        odotettu.push_back(id * 7 - 20);
        ASSERT_EQ(lista, odotettu) << id;
        TiivisLista kopio = lista;
        TiivisLista siirretty = std::move(kopio);
        EXPECT_EQ(siirretty, lista);
        EXPECT_TRUE(kopio.empty());
        // Five ids beforehand make the assignment shrink the target in rounds 1 to 4, keep its
        // length in round 5 and grow it from round 6.
        TiivisLista vanha{5, 6, 7, 8, 9};
        vanha = siirretty;
        EXPECT_EQ(std::vector<int32_t>(vanha), odotettu);
        const TiivisLista& sama = vanha;
        vanha = sama; // a list assigned to itself stays
        EXPECT_EQ(vanha, odotettu);
    }
    lista[0] = 99;
    EXPECT_EQ(lista.vektori().front(), 99);
}

TEST(CompactList, RemovesWhatItIsAskedToAndKeepsTheOrder)
{
    const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> tapaukset = {
        {{}, {}},
        {{2, 4}, {}},
        {{1, 2, 3}, {1, 3}},
        {{1, 2, 3, 4, 5, 6}, {1, 3, 5}},
        {{2, 2, 2, 2, 7}, {7}},
    };
    for (const auto& [alku, jaavat] : tapaukset) {
        TiivisLista lista = alku;
        // The return value is the number removed: {2, 2, 2, 2, 7} gives 5 - 1 = 4.
        EXPECT_EQ(lista.poistaJos([](int32_t id) { return id % 2 == 0; }),
                  alku.size() - jaavat.size());
        EXPECT_EQ(lista, jaavat);
    }
}

TEST(CompactList, ResizesAcrossTheInsideAndHeapBoundaryKeepingItsFirstIds)
{
    const std::vector<std::pair<std::vector<int32_t>, size_t>> tapaukset = {
        {{}, 0},
        {{}, 3},
        {{}, 4},
        {{1, 2}, 1},
        {{1, 2, 3}, 5},
        {{1, 2, 3, 4, 5}, 2},
        {{1, 2, 3, 4, 5}, 9},
        {{1, 2, 3, 4}, 0},
    };
    for (const auto& [alku, n] : tapaukset) {
        std::vector<int32_t> odotettu = alku;
        // The vector fills new places with zero, so the list must too: {1, 2, 3} resized to 5 is
        // 1, 2, 3, 0, 0.
        odotettu.resize(n);
        TiivisLista lista = alku;
        lista.resize(n);
        EXPECT_EQ(lista, odotettu) << alku.size() << " to " << n;
        if (n > 0) {
            lista[n - 1] = 42; // filled in place, as a reader does
            EXPECT_EQ(lista.back(), 42);
            EXPECT_EQ(lista.at(n - 1), 42);
            // With one id left, as in {1, 2} cut to 1, the 42 written last is also the first.
            EXPECT_EQ(lista.front(), n == 1 ? 42 : odotettu.front());
        }
        EXPECT_THROW((void)lista.at(n), std::out_of_range);
    }
}
