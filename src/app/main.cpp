#include "app/sovellus.h"

int main(int argc, char** argv)
{
    return ajaSovellus(argc, argv);
}
