// Writes the reply fuzz seeds into a corpus folder: reply_fuzz_seeds <folder>.
#include "jce_fuzz_corpus.h"
#include "reply_fuzz_entry.h"

int main(int argc, char** argv) {
    return jceFuzzWriteSeeds(argc, argv, replyFuzzSeeds());
}
