#include <cstdio>

int main(int argc, char** argv)
{
    std::fprintf(stderr, "usage: quorrel-cli VERB ...\n");
    return 2;
}
