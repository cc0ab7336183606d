// The shared form steps: a control's place given in form coordinates through
// nested frames, and a point size that keeps or sets the weight.
#include "shell/lomakeapu.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{

TEST(FormLayoutTest, PlaceInFormCoordinatesThroughNestedFrames)
{
    QWidget lomakePohja;
    auto* ryhma = new QGroupBox(&lomakePohja);
    lomake::paikka(ryhma, &lomakePohja, 100, 50, 200, 150);
    auto* kehys = new QFrame(ryhma);
    lomake::paikka(kehys, &lomakePohja, 120, 80, 100, 60);
    auto* suoraan = new QLabel(&lomakePohja);
    lomake::paikka(suoraan, &lomakePohja, 7, 9, 30, 12);
    auto* syvalla = new QLabel(kehys);
    lomake::paikka(syvalla, &lomakePohja, 130, 95, 40, 20);

    EXPECT_EQ(ryhma->geometry(), QRect(100, 50, 200, 150));
    EXPECT_EQ(kehys->geometry(), QRect(20, 30, 100, 60));
    EXPECT_EQ(suoraan->geometry(), QRect(7, 9, 30, 12));
    EXPECT_EQ(syvalla->geometry(), QRect(10, 15, 40, 20));
    EXPECT_EQ(syvalla->mapTo(&lomakePohja, QPoint(0, 0)), QPoint(130, 95));

    // A page whose corner stands at a known place of the form.
    auto* sivulla = new QLabel(kehys);
    lomake::paikka(sivulla, QPoint(8, 39), 20, 50, 10, 10);
    EXPECT_EQ(sivulla->geometry(), QRect(12, 11, 10, 10));
}

TEST(FormLayoutTest, SizeKeepsInheritedWeightUnlessWeightGiven)
{
    QWidget lomakePohja;
    QFont lihava = lomakePohja.font();
    lihava.setBold(true);
    lomakePohja.setFont(lihava);
    auto* perii = new QLabel(&lomakePohja);
    auto* ohut = new QLabel(&lomakePohja);
    auto* vahva = new QLabel(&lomakePohja);

    lomake::kirjasin(perii, 13);
    lomake::kirjasin(ohut, 11, false);
    lomake::kirjasin(vahva, 9, true);

    EXPECT_EQ(perii->font().pointSize(), 13);
    EXPECT_TRUE(perii->font().bold());
    EXPECT_EQ(ohut->font().pointSize(), 11);
    EXPECT_FALSE(ohut->font().bold());
    EXPECT_EQ(vahva->font().pointSize(), 9);
    EXPECT_TRUE(vahva->font().bold());
}

} // namespace
