// Writes the fuzz seeds into a corpus folder: jce_fuzz_seeds <folder>.
#include "jce_fuzz_corpus.h"
#include "jce_fuzz_entry.h"

int main(int argc, char** argv) {
    return jceFuzzWriteSeeds(argc, argv, jceFuzzSeeds());
}
