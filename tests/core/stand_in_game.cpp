// Stands in for the game in the process list: a program named as the game's,
// running until its standard input is closed.
#include <cstdio>

int main()
{
    while (std::getchar() != EOF) {
    }
    return 0;
}
