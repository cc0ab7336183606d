/*
 * Enters the application; its return value becomes the exit status.
 */
#include "app/sovellus.h"
#include "model/levy.h"

int main(int argc, char** argv)
{
    ohitaTiedostokokosignaali();
    return ajaSovellus(argc, argv);
}
