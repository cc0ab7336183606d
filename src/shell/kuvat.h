// The program's pictures and the two splitter pointers. Each accessor hands
// out one shared picture, drawn from our own SVG at the size its users show
// it (in device-independent pixels, at the densest screen's pixel ratio),
// made at the first call that finds the picture; a missing picture gives
// null (callers then draw nothing) and the next call tries again.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

const QPixmap* ainesyottokuva();
const QPixmap* lukkaripainikekuva();
const QPixmap* luontipainikekuva();
const QPixmap* resurssisyottokuva();
const QPixmap* varoPRkuva64();
const QPixmap* varomaski64();
const QPixmap* varoLJkuva64();
const QPixmap* tuontipainikekuva2();
const QPixmap* vaihdasuuntaapainikekuva3();
const QPixmap* optimoipainikekuva3();
const QPixmap* avaaProjektiPainikekuva3();
const QPixmap* avaalukkaripainikekuva3();
const QPixmap* tallennaPorjektipainikekuva3();
const QPixmap* tallennalukkaripainikekuva3();
const QPixmap* avaatekstidokkaripainikekuva();
const QPixmap* tallennatekstidokkariksipainikekuva();
const QPixmap* eteennuolipainikekuva();
const QPixmap* taaksenuolipainikekuva();
const QPixmap* aloitaPainikePunainenkuva();
const QPixmap* kaynnistapainikekuva();
const QPixmap* pysaytapainikekuva();
const QPixmap* tyhjennapainikekuva();
const QPixmap* lisaaPainikekuva();
const QPixmap* poistapainikekuva5();
const QPixmap* selektori5maski();
const QPixmap* selektori5();
const QPixmap* aboutkuva();

// Pointers over vertical (moving sideways) and horizontal splitters.
QCursor curErotin();
QCursor curErotinvaaka();

// An icon for a button from one of the pictures above (empty for null).
class QIcon;
QIcon kuvake(const QPixmap* kuva);

// The SVG file at polku drawn koko by koko device-independent pixels at the
// given device pixel ratio, sharp on a screen of that density; null when the
// file cannot be drawn.
QPixmap piirraSvgKuva(const QString& polku, int koko, qreal suhde);

// Where the pictures are looked up: ":/kuvat" unless a test points elsewhere.
void asetaKuvakansio(const QString& kansio);
