// Writes the SDK reader fuzz seeds into a corpus folder: sdk_reader_fuzz_seeds <folder>.
#include "jce_fuzz_corpus.h"
#include "sdk_reader_fuzz_entry.h"

int main(int argc, char** argv) {
    return jceFuzzWriteSeeds(argc, argv, sdkReaderFuzzSeeds());
}
