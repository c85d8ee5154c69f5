/*
 * Checks state offsets on dates with and without daylight saving, the offset texts, and the three
 * modes of TimeZoneConf. A table covers single dates, and an hourly walk compares the lookup,
 * which reuses its last span, with offsets asked of the zone directly. Tests that depend on the
 * machine's zone set it through FusoDoProcesso, which restores it on leaving scope. The
 * process-wide settings are also returned to their defaults after use.
 */
#include "platform/fxutil/fuso_horario.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace platform::fxutil;

namespace {

struct CasoFuso {
    const char* uf;
    QDateTime horaLocal;
    const char* offset;
};

class FusoPorEstado : public ::testing::TestWithParam<CasoFuso> {};
TEST_P(FusoPorEstado, OffsetNaData) {
    auto s = OffsetUTCUF(GetParam().uf, GetParam().horaLocal);
    // Ends the test here for an unknown state, since the next line dereferences the optional.
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(TextoOffsetUTC(*s), QString(GetParam().offset))
        << GetParam().uf << " " << GetParam().horaLocal.toString(Qt::ISODate).toStdString();
}

// Noon stays clear of midnight, the hour at which Brazilian clocks were changed. The value is in
// system local time, but OffsetUTCUF reads only its date and clock.
QDateTime Em(int a, int m, int d) {
    return QDateTime(QDate(a, m, d), QTime(12, 0));
}

// The same date in different states tells the zones apart: in January 2018 SP is at -02:00, while
// MS, one hour behind it, is at -03:00 and PE, without daylight saving, is also at -03:00.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FusoPorEstado,
    ::testing::Values(
        // Daylight saving in the south-east until February 2019.
        CasoFuso{"SP", Em(2018, 1, 15), "-02:00"}, CasoFuso{"SP", Em(2018, 7, 15), "-03:00"},
        CasoFuso{"SP", Em(2019, 12, 15), "-03:00"}, CasoFuso{"RS", Em(2017, 12, 1), "-02:00"},
        CasoFuso{"MS", Em(2018, 1, 15), "-03:00"}, CasoFuso{"MS", Em(2023, 1, 15), "-04:00"},
        CasoFuso{"MT", Em(2016, 12, 1), "-03:00"}, CasoFuso{"AM", Em(2018, 1, 15), "-04:00"},
        // Acre was at -04:00 from 2008 to 2013.
        CasoFuso{"AC", Em(2010, 6, 1), "-04:00"}, CasoFuso{"AC", Em(2020, 6, 1), "-05:00"},
        // No daylight saving in the north-east (Bahia kept it in 2011/2012 only).
        CasoFuso{"PE", Em(2018, 1, 15), "-03:00"}, CasoFuso{"BA", Em(2012, 1, 15), "-02:00"},
        CasoFuso{"BA", Em(2018, 1, 15), "-03:00"}, CasoFuso{"RR", Em(2018, 1, 15), "-04:00"},
        CasoFuso{"TO", Em(2013, 1, 15), "-02:00"}, CasoFuso{"TO", Em(2018, 1, 15), "-03:00"}));

// Hour by hour across the start and the end of daylight saving (November 2018 and February
// 2019 in São Paulo) and across the years after the last transition, each answer as the zone
// gives it for that local time alone.
TEST(Fuso, OffsetsSeguidosAtravessamAsTransicoes) {
    const QTimeZone zona = FusoHorarioUF("SP");
    for (const QDateTime& inicio :
         {QDateTime(QDate(2018, 10, 28), QTime(0, 30)), QDateTime(QDate(2019, 2, 10), QTime(0, 30)),
          QDateTime(QDate(2025, 12, 20), QTime(0, 30))}) {
        // Each start lies several days before a transition, or before the turn of the year in the
        // third case. Fourteen days of hourly steps, 336 readings, therefore cross the two-day
        // margin on both sides, where the lookup changes between its kept span and a fresh
        // question to the zone.
        for (int h = 0; h < 24 * 14; ++h) {
            const QDateTime t = inicio.addSecs(h * 3600);
            const auto s = OffsetUTCUF("SP", t);
            ASSERT_TRUE(s.has_value());
            // The expected value is built straight from the zone, without the span OffsetNaZona
            // keeps.
            EXPECT_EQ(*s, QDateTime(t.date(), t.time(), zona).offsetFromUtc())
                << t.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_EQ(TextoOffsetUTC(*OffsetUTCUF("SP", Em(2018, 11, 10))), "-02:00");
    EXPECT_EQ(TextoOffsetUTC(*OffsetUTCUF("SP", Em(2019, 2, 20))), "-03:00");
    // Same day, other state: the kept span belongs to SP's zone and must not answer for AM. The
    // next line goes back to SP to check the opposite switch.
    EXPECT_EQ(TextoOffsetUTC(*OffsetUTCUF("AM", Em(2019, 2, 20))), "-04:00");
    EXPECT_EQ(TextoOffsetUTC(*OffsetUTCUF("SP", Em(2019, 2, 21))), "-03:00");
}

TEST(Fuso, EstadoDesconhecidoETextos) {
    EXPECT_FALSE(OffsetUTCUF("XX", Em(2018, 1, 1)).has_value());
    EXPECT_FALSE(FusoHorarioUF("EX").isValid());
    EXPECT_EQ(FusoHorarioUF("SP").id(), QByteArray("America/Sao_Paulo"));
    EXPECT_EQ(TextoOffsetUTC(-10800), QString("-03:00"));
    EXPECT_EQ(TextoOffsetUTC(19800), QString("+05:30"));
    EXPECT_EQ(TextoOffsetUTC(0), QString("+00:00"));
    EXPECT_EQ(LerTextoOffsetUTC("-03:00"), -10800);
    EXPECT_EQ(LerTextoOffsetUTC("+05:30"), 19800);
    // Refused for its length, five characters instead of six, as is the unsigned text below; the
    // last case has the right form but its minutes exceed 59.
    EXPECT_FALSE(LerTextoOffsetUTC("-3:00").has_value());
    EXPECT_FALSE(LerTextoOffsetUTC("03:00").has_value());
    EXPECT_FALSE(LerTextoOffsetUTC("-03:75").has_value());
}

// The machine's zone for one test, put back afterwards: the system mode answers with it.
class FusoDoProcesso {
public:
    // The old value is copied before setenv replaces it, and tzset makes the C library read the
    // new one. TZ belongs to the whole process, so the change reaches everything that runs until
    // the destructor.
    explicit FusoDoProcesso(const char* zona) {
        if (const char* atual = std::getenv("TZ"))
            anterior_ = atual;
        ::setenv("TZ", zona, 1);
        ::tzset();
    }
    // A TZ that wasn't set is removed again rather than set to an empty text, which the C library
    // treats differently.
    ~FusoDoProcesso() {
        if (anterior_)
            ::setenv("TZ", anterior_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> anterior_;
};

TEST(TimeZoneConf, Modos) {
    const FusoDoProcesso fuso("America/Sao_Paulo");
    TimeZoneConf conf;
    EXPECT_EQ(conf.modo(), TimeZoneConf::Modo::tzSistema);
    // The system mode ignores the state: AM is passed, yet the answer is São Paulo's summer
    // offset.
    EXPECT_EQ(conf.OffsetTexto(Em(2018, 1, 15), "AM"), QString("-02:00"));
    conf.setModo(TimeZoneConf::Modo::tzPCN);
    EXPECT_EQ(conf.OffsetTexto(Em(2018, 1, 15), "AM"), QString("-04:00"));
    EXPECT_EQ(conf.OffsetTexto(Em(2018, 1, 15), "XX"), QString("-02:00"));
    conf.setModo(TimeZoneConf::Modo::tzManual);
    conf.setTimeZoneStr("-05:00");
    EXPECT_EQ(conf.OffsetTexto(Em(2018, 1, 15), "SP"), QString("-05:00"));
    EXPECT_THROW(conf.setTimeZoneStr("Brasília"), std::invalid_argument);
    // The refused text has left the earlier value standing.
    EXPECT_EQ(conf.timeZoneStr(), QString("-05:00"));

    TimeZoneConf::DefinirGlobal(conf);
    EXPECT_EQ(TimeZoneConf::Global().timeZoneStr(), QString("-05:00"));
    // Puts the defaults back, since the settings outlive this test and others in the process would
    // see them.
    TimeZoneConf::DefinirGlobal(TimeZoneConf());
    EXPECT_EQ(TimeZoneConf::Global().modo(), TimeZoneConf::Modo::tzSistema);
}

TEST(TimeZoneConf, AgoraNoFusoManual) {
    TimeZoneConf conf;
    conf.setModo(TimeZoneConf::Modo::tzManual);
    conf.setTimeZoneStr("+00:00");
    QDateTime antes = QDateTime::currentDateTimeUtc();
    QDateTime agora = conf.Agora("SP");
    QDateTime depois = QDateTime::currentDateTimeUtc();
    // Agora returns a bare clock reading; at "+00:00" that reading is UTC, so it is labelled as
    // such before being compared with the two instants taken around the call.
    QDateTime comoUtc(agora.date(), agora.time(), Qt::UTC);
    // One second of slack is allowed on either side.
    EXPECT_LE(antes.addSecs(-1), comoUtc);
    EXPECT_LE(comoUtc, depois.addSecs(1));
}

}  // namespace
