// ISO 8601 texts of local date-times: the round trip under the local zone's history, and the
// texts refused.
#include "platform/base/iso8601.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace platform::base {
namespace {

// Sets the zone for the whole process before the first test, because the expected offsets and
// local times hold only for that zone. tzset makes the C library take up the new TZ.
class Iso8601Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("TZ", "America/Sao_Paulo", 1);
        ::tzset();
    }
};

// One round-trip case. texto is the exact text expected, or null where only the value read back is
// checked; nome identifies the case in a failure message.
struct CasoTexto {
    const char* nome;
    QDate data;
    QTime hora;
    const char* texto;
};

// The cases sit at clock changes, under an offset with seconds and at both ends of the year range,
// where a detour through UTC could alter the value.
TEST_F(Iso8601Test, WritesLocalOffsetAndReadsBackTheSameValue) {
    const CasoTexto casos[] = {
        {"standard time", QDate(2026, 3, 15), QTime(10, 20, 30, 456),
         "2026-03-15T10:20:30.456-03:00"},
        {"summer time", QDate(2015, 1, 10), QTime(8, 0), "2015-01-10T08:00:00.000-02:00"},
        // Summer time started at midnight: 2018-11-04 00:00 did not exist on the clock.
        {"skipped midnight", QDate(2018, 11, 4), QTime(0, 0), nullptr},
        // Summer time ended at midnight: 23:30 of the day before happened twice.
        {"repeated hour", QDate(2019, 2, 16), QTime(23, 30), nullptr},
        {"end of summer time", QDate(2019, 2, 17), QTime(0, 0), nullptr},
        // Local mean time before 1914 had seconds in its offset.
        {"before 1914", QDate(1900, 5, 1), QTime(0, 0), "1900-05-01T00:00:00.000-03:06"},
        {"no date", QDate(1899, 12, 30), QTime(0, 0), "1899-12-30T00:00:00.000-03:06"},
        {"year 1", QDate(1, 1, 1), QTime(12, 0), nullptr},
        {"last day", QDate(9999, 12, 31), QTime(23, 59, 59, 999), nullptr},
    };
    for (const auto& c : casos) {
        const TDateTime valor = DateTimeToTDateTime(c.data, c.hora);
        const QString texto = DateTimeToISO8601(valor);
        if (c.texto) {
            EXPECT_EQ(texto, QString::fromLatin1(c.texto)) << c.nome;
        }
        // Reading has to keep the wall-clock time here. For the skipped midnight, a conversion
        // could only yield a time that exists on the clock, never 00:00.
        const TDateTime lido = ISO8601ToDateTime(texto);
        EXPECT_EQ(TDateTimeToDate(lido), c.data) << c.nome << ' ' << texto.toStdString();
        EXPECT_EQ(TDateTimeToTime(lido), c.hora) << c.nome << ' ' << texto.toStdString();
    }
    // Zero is compared as a number, so it must come back exactly and not just as the same date and
    // time.
    EXPECT_EQ(ISO8601ToDateTime(DateTimeToISO8601(0)), 0.0);
}

// Local time is three hours behind UTC on these dates. 10:00+01:00 is 09:00 UTC and so 06:00
// local; 23:30-05:00 is 04:30 UTC the next day and so 01:30 local. The texts without an offset,
// and the one at -03:00, keep their clock time.
TEST_F(Iso8601Test, ConvertsOtherOffsetsToLocalTime) {
    struct Caso {
        const char* texto;
        // Only carries the expected date and time; the two are compared separately.
        QDateTime local;
    } casos[] = {
        {"2026-03-15T13:00:00.000Z", QDateTime(QDate(2026, 3, 15), QTime(10, 0))},
        {"2026-03-15T10:00:00.000+01:00", QDateTime(QDate(2026, 3, 15), QTime(6, 0))},
        {"2026-03-15T23:30:00-05:00", QDateTime(QDate(2026, 3, 16), QTime(1, 30))},
        {"2026-03-15T10:20", QDateTime(QDate(2026, 3, 15), QTime(10, 20))},
        {"2026-03-15", QDateTime(QDate(2026, 3, 15), QTime(0, 0))},
        {"2026-03-15T10:20:30.5-03:00", QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30, 500))},
    };
    for (const auto& c : casos) {
        const TDateTime valor = ISO8601ToDateTime(QString::fromLatin1(c.texto));
        EXPECT_EQ(TDateTimeToDate(valor), c.local.date()) << c.texto;
        EXPECT_EQ(TDateTimeToTime(valor), c.local.time()) << c.texto;
    }
}

// Covers wrong form, impossible dates and times, a one-digit offset hour, trailing text and a
// point without digits. In the last text the space is not a "T", so it is taken for an offset sign
// and refused.
TEST_F(Iso8601Test, RefusesWhatIsNoDateTime) {
    const char* recusados[] = {"",
                               "abc",
                               "2026-02-30T00:00:00.000Z",
                               "0000-01-01T00:00:00.000Z",
                               "2026-3-15",
                               "2026-03-15T25:00:00.000Z",
                               "2026-03-15T10:00:00.000+3:00",
                               "2026-03-15T10:00:00.000-03:00x",
                               "2026-03-15T10:00:00.",
                               "2026-03-15 10:00:00"};
    for (const char* t : recusados) {
        EXPECT_THROW(ISO8601ToDateTime(QString::fromLatin1(t)), EConversaoDataHora) << t;
    }
    // The first day after the supported range: the writer must refuse it too, not only the reader.
    EXPECT_THROW(DateTimeToISO8601(DateToTDateTime(QDate(9999, 12, 31)) + 1), EConversaoDataHora);
}

}  // namespace
}  // namespace platform::base
