/*
 * Turns a lab, a graph size and a seed into a short code to type, and back. formatCode packs seed
 * and size into one number, scrambles it, writes it as four base-31 characters and adds a check
 * character; readCode undoes these steps in reverse order. Both rely on the same constants, so
 * changing one, or the order of the alphabet, changes what existing codes mean. codeProblem is the
 * shared test of range: formatCode gives an empty string for a code that fails it, and readCode
 * refuses such a code after decoding.
 */
#include "classwork/Code.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"

#include <QCoreApplication>

namespace classwork {

namespace {

// A character's position is its digit value: '2' is 0, 'A' is 8 and 'Z' is 30.
constexpr char16_t kAlphabet[] = u"23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr quint32 kBase = 31;
// The array's size counts the terminating zero, hence the + 1.
static_assert(sizeof(kAlphabet) / sizeof(kAlphabet[0]) == kBase + 1);

// The four payload characters hold seed * 32 + size, below kPayloads =
// 31^4 - 1. An affine map over that range, shifted by the lab, scatters
// neighbouring seeds, so a class given seeds 0, 1, 2... gets codes that do
// not look alike, nor like another lab's.
constexpr quint32 kSizeSlots = 32;
constexpr quint32 kPayloads = kSeedCount * kSizeSlots;
// Four base-31 digits must hold every scattered value, or formatCode would drop the top part.
static_assert(kPayloads <= kBase * kBase * kBase * kBase);
constexpr quint64 kScale = 7919; // prime, and no factor of kPayloads (2^7 3 5 13 37)
constexpr quint64 kShift = 271828;

// Throughout the loop t * a and r leave the same remainder modulo m, as do newT * a and newR. When
// newR reaches 0, r is 1 and t is the inverse, perhaps negative. For a = 6, m = 31 it ends with t
// = -5, returned as 26.
constexpr quint64 inverseModulo(quint64 a, quint64 m)
{
    // Extended Euclid on signed values; a and m are coprime.
    qint64 t = 0, newT = 1;
    qint64 r = qint64(m), newR = qint64(a % m);
    while (newR != 0) {
        const qint64 q = r / newR;
        const qint64 t2 = t - q * newT;
        t = newT;
        newT = t2;
        const qint64 r2 = r - q * newR;
        r = newR;
        newR = r2;
    }
    return quint64(t < 0 ? t + qint64(m) : t);
}
constexpr quint64 kUnscale = inverseModulo(kScale, kPayloads);
static_assert(kScale * kUnscale % kPayloads == 1);

// The check character c makes 1 * lab + 2 * b0 + 3 * b1 + 4 * b2 + 5 * b3 +
// 6 * c a multiple of 31. The weights differ and 31 is prime, so any one
// wrong character and any two neighbours swapped change the sum.
constexpr quint32 kCheckWeight = 6;
constexpr quint32 kCheckInverse = 26; // 6 * 26 = 5 * 31 + 1
static_assert(kCheckWeight * kCheckInverse % kBase == 1);

// Leaves out the check character: formatCode picks it from this sum, and readCode adds it before
// testing for 0.
quint32 weightedSum(int lab, const quint32 (&digits)[4])
{
    quint32 sum = quint32(lab);
    for (int i = 0; i < 4; ++i)
        sum += quint32(i + 2) * digits[i];
    return sum % kBase;
}

int alphabetIndex(QChar ch)
{
    const char16_t upper = ch.toUpper().unicode();
    for (quint32 i = 0; i < kBase; ++i)
        if (kAlphabet[i] == upper)
            return int(i);
    return -1;
}

// Made by formatCode itself, so the example shown in messages follows any change to the format.
QString exampleCode()
{
    return formatCode(Code{2, sizeRange(2).preset, 0});
}

QString shape()
{
    return QCoreApplication::translate("classwork::Code",
                                       "un cod are forma L, numarul lucrarii, o liniuta si %1 caractere, de exemplu %2")
        .arg(kBodyLength)
        .arg(exampleCode());
}

} // namespace

SizeRange sizeRange(int lab)
{
    const exercise::LabKind *kind = exercise::findKind(lab);
    return kind ? kind->sizes() : SizeRange{};
}

QStringView codeAlphabet()
{
    return QStringView(kAlphabet, kBase);
}

QString codeProblem(const Code &code)
{
    // The lab is tested first because the range of sizes depends on it; sizeRange gives a default
    // SizeRange for an unknown lab.
    if (!exercise::findKind(code.lab))
        return QCoreApplication::translate("classwork::Code", "Lucrarea %1 nu exista: lucrarile sint %2.")
            .arg(QString::number(code.lab), exercise::allOf(exercise::labNumbers()));
    const SizeRange range = sizeRange(code.lab);
    if (code.size < range.min || code.size > range.max)
        return QCoreApplication::translate("classwork::Code",
                                           "La lucrarea %1 graful are intre %2 si %3 virfuri, nu %4.")
            .arg(code.lab)
            .arg(range.min)
            .arg(range.max)
            .arg(code.size);
    if (code.seed >= kSeedCount)
        return QCoreApplication::translate("classwork::Code", "Numarul grafului este intre 0 si %1, nu %2.")
            .arg(kSeedCount - 1)
            .arg(code.seed);
    return {};
}

QString formatCode(const Code &code)
{
    if (!codeProblem(code).isEmpty())
        return {};
    // The size takes the low 32 slots, so each lab's largest size must stay below kSizeSlots or it
    // would spill into the seed. Seed 1 with size 5 is 37, scaled to 293003; for lab 1 the shift
    // makes it 564831.
    const quint64 payload = (quint64(code.seed) * kSizeSlots + quint64(code.size)) * kScale % kPayloads;
    const quint64 scattered = (payload + kShift * quint64(code.lab)) % kPayloads;
    quint32 digits[4];
    quint64 rest = scattered;
    // Filled from the last digit, so the most significant comes first, as readCode expects. 564831
    // gives 18, 29, 23, 11, written MYSD.
    for (int i = 3; i >= 0; --i) {
        digits[i] = quint32(rest % kBase);
        rest /= kBase;
    }
    // Solves sum + 6 * check = 0 modulo 31. For lab 1 and MYSD the sum is 23, so check is 8 * 26 %
    // 31 = 22, 'R'; 23 + 132 = 155 = 5 * 31. The inner remainder turns 31 into 0 when the sum is
    // 0.
    const quint32 check = (kBase - weightedSum(code.lab, digits)) % kBase * kCheckInverse % kBase;
    QString text = QStringLiteral("L%1-").arg(code.lab);
    for (quint32 d : digits)
        text += QChar(kAlphabet[d]);
    text += QChar(kAlphabet[check]);
    return text;
}

CodeReading readCode(QStringView text)
{
    // Spaces are dropped anywhere, so a code typed in groups still reads.
    QString compact;
    for (QChar ch : text)
        if (!ch.isSpace())
            compact += ch;
    CodeReading reading;
    if (compact.isEmpty()) {
        reading.problem = QCoreApplication::translate("classwork::Code", "Scrie codul exercitiului, de exemplu %1.")
                              .arg(exampleCode());
        return reading;
    }
    if (compact[0].toUpper() != u'L' || compact.size() < 2 || compact[1] < u'0' || compact[1] > u'9') {
        reading.problem = QCoreApplication::translate("classwork::Code", "\"%1\" nu este un cod: %2.")
                              .arg(text.trimmed().toString(), shape());
        return reading;
    }
    // One digit is read for the lab, so a code reads back only for lab numbers from 0 to 9.
    const int lab = compact[1].unicode() - u'0';
    if (!exercise::findKind(lab)) {
        reading.problem = QCoreApplication::translate("classwork::Code", "Codul incepe cu L%1, dar lucrarile sint %2.")
                              .arg(QString::number(lab), exercise::allOf(exercise::labNumbers()));
        return reading;
    }
    QStringView body = QStringView(compact).mid(2);
    if (body.startsWith(u'-'))
        body = body.mid(1);
    // Must come before the loop, which indexes body up to kBodyLength.
    if (body.size() != kBodyLength) {
        reading.problem = QCoreApplication::translate("classwork::Code", "Dupa L%1- urmeaza %2 caractere, nu %3.")
                              .arg(lab)
                              .arg(kBodyLength)
                              .arg(body.size());
        return reading;
    }
    quint32 values[kBodyLength];
    for (int i = 0; i < kBodyLength; ++i) {
        const int index = alphabetIndex(body[i]);
        if (index < 0) {
            reading.problem =
                QCoreApplication::translate("classwork::Code",
                                            "Caracterul \"%1\" nu apare in coduri: ele folosesc cifrele 2-9 si "
                                            "literele fara I, L si O.")
                    .arg(body[i]);
            return reading;
        }
        values[i] = quint32(index);
    }
    const quint32 digits[4] = {values[0], values[1], values[2], values[3]};
    const QString typed = QStringLiteral("L%1-").arg(lab) + body.toString().toUpper();
    const QString wrong = QCoreApplication::translate(
        "classwork::Code", "Codul %1 nu exista: un caracter este gresit sau doua sint inversate.");
    if ((weightedSum(lab, digits) + kCheckWeight * values[4]) % kBase != 0) {
        reading.problem = wrong.arg(typed);
        return reading;
    }
    quint64 scattered = 0;
    for (quint32 d : digits)
        scattered = scattered * kBase + d;
    // Four characters can spell one value more than there are payloads: ZZZZ is 31^4 - 1, which is
    // kPayloads itself and which formatCode cannot produce.
    if (scattered >= kPayloads) {
        reading.problem = wrong.arg(typed);
        return reading;
    }
    const quint64 shift = kShift * quint64(lab) % kPayloads;
    // Adding kPayloads before subtracting keeps the unsigned difference from wrapping below zero.
    // The shift comes off first and the scale second, the reverse of formatCode: 564831 goes back
    // to 293003, then to 37, which splits into size 5 and seed 1.
    const quint64 payload = (scattered + kPayloads - shift) % kPayloads * kUnscale % kPayloads;
    reading.code = Code{lab, int(payload % kSizeSlots), quint32(payload / kSizeSlots)};
    // Several wrong characters can still pass the check sum and decode to a size that the lab does
    // not have. The code is cleared so that a failed reading carries no half-valid values.
    if (!codeProblem(reading.code).isEmpty()) {
        reading.problem = wrong.arg(typed);
        reading.code = {};
    }
    return reading;
}

} // namespace classwork
