// The file readers on any bytes: each either gives an input or a message that
// names a line of the file; an input written again reads back as itself.
#include "FuzzInput.h"
#include "exercise/ExerciseFile.h"

using namespace exercise;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (Lab front : {Lab::Representations, Lab::SpanningTree}) {
        const ReadResult r = readAnyFile(bytes, front);
        if (!r.input) {
            FUZZ_CHECK(!r.error.isEmpty());
            FUZZ_CHECK(r.line >= 0 && r.line <= bytes.count('\n') + 1);
            continue;
        }
        FUZZ_CHECK(r.error.isEmpty());
        FUZZ_CHECK(r.input->lists.colCount() == 14 && r.input->lists.rowCount() == 99);
        const ReadResult back = readExercise(writeExercise(*r.input));
        FUZZ_CHECK(back.input && *back.input == *r.input);
    }
    return 0;
}
