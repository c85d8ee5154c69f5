// The stored text of a definition: the round trip of every field and the reader's refusals.
#include "analytics/analyses/core/definicao_json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "analytics/analyses/core/erros_analise.h"
#include "platform/base/iso8601.h"

namespace analytics {
namespace {

using platform::base::DateTimeToTDateTime;

// Checks the stored JSON text of an analysis definition in both directions. One fully populated
// definition is written, compared with literal fragments and read back; the refusal cases then
// edit that same text, one key at a time, and compare the message the reader raises. The edits
// work on the writer's real output, so a change to the key order or to the sample definition
// affects the cases too. The local zone is fixed for the whole suite because the expected texts
// carry its offset, and tzset has to follow setenv before a date is converted.
class DefinicaoJSONTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("TZ", "America/Sao_Paulo", 1);
        ::tzset();
    }
};

// The values are picked to break a careless round trip, and several sit at the top of their range.
// The reader tests below refuse 5001 for the limit, 3 for the presentation and 5 for the period
// mode, while this definition stores 5000, 2 and 4.
TDefinicaoAnalise Completa() {
    TDefinicaoAnalise d;
    d.Formato = 1;
    d.Catalogo = 1;
    d.Conjunto = QStringLiteral("VENDAS");
    d.Linhas = {QStringLiteral("VENDEDOR"), QStringLiteral("MES")};
    d.Colunas = {QStringLiteral("ORIGEM")};
    d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("F_MARGEM")};
    d.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofContem,
                  QString::fromUtf8("João \"Zé\" \\ d'Ávila\t€"), true},
                 {QStringLiteral("DIA"), TOperadorFiltroAnalise::ofMenorIgual,
                  QStringLiteral("2026-03-01"), false}};
    d.Formulas = {{QStringLiteral("F_MARGEM"), QString::fromUtf8("Margem média"),
                   QStringLiteral("[VALOR] / TOTAL([VALOR])"), true}};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. An identifier that passed through
    // a double would come back as 9007199254740992 and fail the equality check.
    d.Blocos = {{9007199254740993LL, true}, {2, false}};
    d.Apresentacao = TApresentacaoAnalise::aaDinamica;
    d.ModoPeriodo = TModoPeriodoAnalise::mpPerguntar;
    // The milliseconds, 250 and 999, show that the text keeps more than whole seconds.
    d.Periodo = {DateTimeToTDateTime(QDate(2026, 3, 1), QTime(8, 30, 15, 250)),
                 DateTimeToTDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999))};
    d.OrdenarPor = QStringLiteral("F_MARGEM");
    d.Decrescente = true;
    d.Limite = 5000;
    return d;
}

// Control characters count as failures too, so a raw tab or line break in the text is caught as
// well as an accented letter.
bool Ascii(const QString& t) {
    for (const QChar c : t) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7F) {
            return false;
        }
    }
    return true;
}

TEST_F(DefinicaoJSONTest, EveryFieldComesBackThroughAnAsciiText) {
    const TDefinicaoAnalise d = Completa();
    const QString texto = SerializarDefinicaoAnalise(d);
    EXPECT_TRUE(Ascii(texto)) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QLatin1String(
        "{\"formato\":1,\"catalogo\":1,\"conjunto\":\"VENDAS\",\"linhas\":[\"VENDEDOR\","
        "\"MES\"],\"colunas\":[\"ORIGEM\"],\"medidas\":[\"VALOR\",\"F_MARGEM\"],"
        "\"apresentacao\":2,\"modoPeriodo\":4,\"inicio\":\"2026-03-01T08:30:15.250-03:00\","
        "\"fim\":\"2026-03-31T23:59:59.999-03:00\",\"ordenarPor\":\"F_MARGEM\","
        "\"decrescente\":true,\"limite\":5000,\"filtros\":[{\"campo\":\"VENDEDOR\","
        "\"operador\":1,\"valor\":\"Jo\\u00e3o \\\"Z\\u00e9\\\" \\\\ d'\\u00c1vila\\u0009"
        "\\u20ac\",\"perguntar\":true}")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("\"nome\":\"Margem m\\u00e9dia\"")));
    // The blocks close the object, so this also proves that nothing is written after them.
    EXPECT_TRUE(texto.endsWith(
        QLatin1String("\"blocos\":[{\"visao\":9007199254740993,\"seguePeriodo\":true},{\"visao\":2,"
                      "\"seguePeriodo\":false}]}")));
    // Relies on the definition's own equality, so a field left out of that operator would not be
    // checked here.
    EXPECT_EQ(DesserializarDefinicaoAnalise(texto), d);

    // Empty lists and the dates that test the local zone's history.
    const TDateTime datas[][2] = {
        {0, 0},
        {DateTimeToTDateTime(QDate(2018, 11, 4), QTime(0, 0)),     // midnight skipped
         DateTimeToTDateTime(QDate(2019, 2, 16), QTime(23, 15))},  // hour repeated
        {DateTimeToTDateTime(QDate(1913, 12, 31), QTime(0, 0)),
         DateTimeToTDateTime(QDate(1850, 6, 1), QTime(13, 0, 0, 1))},
    };
    // The pairs cover the zero date, a midnight that daylight saving skipped, an hour that
    // occurred twice, and dates before 1914, when the zone's offset was local mean time and not a
    // whole number of minutes. The last pair also ends before it starts, which the reader is
    // expected to let through.
    for (const auto& par : datas) {
        TDefinicaoAnalise vazio = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
        vazio.Periodo = {par[0], par[1]};
        const QString t = SerializarDefinicaoAnalise(vazio);
        EXPECT_TRUE(t.contains(QLatin1String("\"linhas\":[],\"colunas\":[],\"medidas\":[]")));
        EXPECT_EQ(DesserializarDefinicaoAnalise(t), vazio) << t.toStdString();
    }
}

// Turns a refusal into a comparable text. Only EArgumentoAnalise is caught, so an exception of an
// unrelated type still fails the calling test, and the final marker matches none of the expected
// messages, so a text wrongly accepted shows up as a difference.
QString Recusa(const QString& texto) {
    try {
        DesserializarDefinicaoAnalise(texto);
    } catch (const EArgumentoAnalise& e) {
        return e.Mensagem();
    }
    return QStringLiteral("<accepted>");
}

// The text of Completa() with one key's value replaced (or the key removed when the value
// is null).
QString Trocar(const char* chave, const char* valor, QString t = QString()) {
    // Passing a text lets two edits be chained, as the 64-code case does: it first replaces the
    // rows and then the limit in the result.
    if (t.isEmpty()) {
        t = SerializarDefinicaoAnalise(Completa());
    }
    const QString k = QStringLiteral("\"%1\":").arg(QLatin1String(chave));
    // Takes the first occurrence of the key, and the key must be present. A key that also appears
    // inside a nested object would be edited wherever it comes first.
    const qsizetype i = t.indexOf(k);
    qsizetype j = i + k.size();
    int nivel = 0;
    bool emTexto = false;
    // Walks to the end of the value. For "limite":5000,"filtros" it stops at the comma after 5000;
    // for the last key it stops at the brace that closes the whole object.
    for (; j < t.size(); ++j) {
        const QChar c = t.at(j);
        if (emTexto) {
            // Skips the escaped character, so that \" inside a value does not end the string
            // early.
            if (c == u'\\') {
                ++j;
            } else if (c == u'"') {
                emTexto = false;
            }
            continue;
        }
        if (c == u'"') {
            emTexto = true;
        } else if (c == u'[' || c == u'{') {
            ++nivel;
        } else if (c == u']' || c == u'}') {
            // A closing bracket at depth 0 belongs to the enclosing object, not to the value, and
            // must stay in the text.
            if (nivel == 0) {
                break;
            }
            --nivel;
        } else if (c == u',' && nivel == 0) {
            break;
        }
    }
    // Cutting from i - 1 takes the preceding comma along, so this works for every key but the
    // first. The case without "formato" therefore uses a bare {} instead.
    if (!valor) {
        // Removes the key with the comma before it.
        return t.left(i - 1) + t.mid(j);
    }
    // The replacement goes in unparsed, so it may be malformed on purpose or bring further keys
    // with it.
    return t.left(i + k.size()) + QString::fromUtf8(valor) + t.mid(j);
}

// Repeats one item n times. The copies are identical, which suits these cases because the reader
// looks at the count and not at duplicates.
QString Lista(int n, const QString& item) {
    QStringList itens;
    for (int i = 0; i < n; ++i) {
        itens << item;
    }
    return u'[' + itens.join(u',') + u']';
}

// Each case expects one exact message, which also fixes the order of the checks. The filter whose
// "valor" and "perguntar" are both wrong must report "valor", and the formula lacking two keys
// must report "expressao".
TEST_F(DefinicaoJSONTest, ReaderRefusesTheFirstProblemWithItsMessage) {
    const auto prop = [](const char* k) {
        return QString::fromUtf8("Definição inválida: propriedade %1.").arg(QLatin1String(k));
    };
    const auto valor = [](const char* k) {
        return QString::fromUtf8("Definição inválida: valor de %1.").arg(QLatin1String(k));
    };
    const QString invalida = QString::fromUtf8("Definição JSON inválida.");
    const QString vazia = QString::fromUtf8("Definição vazia ou acima de 64 mil caracteres.");
    const QString item = QString::fromUtf8("Definição contém item inválido.");
    // The three sample items are well formed, so a list of 21 filters, 11 formulas or 9 blocks can
    // be refused only for its length.
    const QString filtro =
        QStringLiteral("{\"campo\":\"DIA\",\"operador\":0,\"valor\":\"\",\"perguntar\":false}");
    const QString formula = QStringLiteral(
        "{\"codigo\":\"F_1\",\"nome\":\"a\",\"expressao\":\"1\",\"percentual\":false}");
    const QString bloco = QStringLiteral("{\"visao\":1,\"seguePeriodo\":false}");
    // The name alone has 65536 characters, so the length check must answer before any key is
    // looked at.
    const QString muitoLongo = Trocar("conjunto", ("\"" + std::string(65536, 'A') + "\"").c_str());

    // Some cases come in pairs around a limit: 65 row codes are refused, while 64 pass and let the
    // bad limit after them be reported. Integers must be written as integers, so 1.0 and 1e0 fail
    // although they equal 1. The large identifier is 2^63, one above the largest signed 64-bit
    // value. The last case opens a fourth level, where the form needs three.
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;
    } casos[] = {
        {"empty", QString(), vazia},
        {"over 64 K", muitoLongo, vazia},
        {"not JSON", QStringLiteral("{formato:1}"), invalida},
        {"truncated", SerializarDefinicaoAnalise(Completa()).chopped(1), invalida},
        {"array", QStringLiteral("[1,2]"), invalida},
        {"number", QStringLiteral("1"), invalida},
        {"no formato", QStringLiteral("{}"), prop("formato")},
        {"formato text", Trocar("formato", "\"1\""), prop("formato")},
        {"formato 2", Trocar("formato", "2"), valor("formato")},
        {"formato 1.0", Trocar("formato", "1.0"), valor("formato")},
        {"formato 1e0", Trocar("formato", "1e0"), valor("formato")},
        {"catalogo 0", Trocar("catalogo", "0"), valor("catalogo")},
        {"no catalogo", Trocar("catalogo", nullptr), prop("catalogo")},
        {"conjunto number", Trocar("conjunto", "7"), prop("conjunto")},
        {"no conjunto", Trocar("conjunto", nullptr), prop("conjunto")},
        {"linhas object", Trocar("linhas", "{}"), prop("linhas")},
        {"65 row codes", Trocar("linhas", Lista(65, "\"MES\"").toUtf8().constData()),
         QString::fromUtf8("Definição excede o limite de campos.")},
        {"64 row codes reach the next key",
         Trocar("limite", "0", Trocar("linhas", Lista(64, "\"MES\"").toUtf8().constData())),
         valor("limite")},
        {"row code number", Trocar("linhas", "[\"MES\",1]"),
         QString::fromUtf8("Lista de campos inválida.")},
        {"no colunas", Trocar("colunas", nullptr), prop("colunas")},
        {"medidas null", Trocar("medidas", "null"), prop("medidas")},
        {"apresentacao 3", Trocar("apresentacao", "3"), valor("apresentacao")},
        {"modoPeriodo 5", Trocar("modoPeriodo", "5"), valor("modoPeriodo")},
        {"modoPeriodo -1", Trocar("modoPeriodo", "-1"), valor("modoPeriodo")},
        {"inicio number", Trocar("inicio", "0"), prop("inicio")},
        {"no fim", Trocar("fim", nullptr), prop("fim")},
        {"ordenarPor null", Trocar("ordenarPor", "null"), prop("ordenarPor")},
        {"decrescente 1", Trocar("decrescente", "1"), prop("decrescente")},
        {"decrescente text", Trocar("decrescente", "\"true\""), prop("decrescente")},
        {"limite 5001", Trocar("limite", "5001"), valor("limite")},
        {"limite 0", Trocar("limite", "0"), valor("limite")},
        {"limite 1.0", Trocar("limite", "1.0"), valor("limite")},
        {"limite beyond 64 bits", Trocar("limite", "123456789012345678901234"), valor("limite")},
        {"no filtros", Trocar("filtros", nullptr), prop("filtros")},
        {"21 filters", Trocar("filtros", Lista(21, filtro).toUtf8().constData()),
         QString::fromUtf8("Use até vinte filtros por análise.")},
        {"filter not an object", Trocar("filtros", "[1]"), item},
        {"filter without campo", Trocar("filtros", "[{\"operador\":0}]"), prop("campo")},
        {"operador 4",
         Trocar("filtros",
                "[{\"campo\":\"DIA\",\"operador\":4,\"valor\":\"\",\"perguntar\":false}]"),
         valor("operador")},
        {"valor number",
         Trocar("filtros", "[{\"campo\":\"DIA\",\"operador\":0,\"valor\":1,\"perguntar\":0}]"),
         prop("valor")},
        {"perguntar missing",
         Trocar("filtros", "[{\"campo\":\"DIA\",\"operador\":0,\"valor\":\"\"}]"),
         prop("perguntar")},
        {"11 formulas", Trocar("formulas", Lista(11, formula).toUtf8().constData()),
         QString::fromUtf8("Use até dez fórmulas por análise.")},
        {"formula not an object", Trocar("formulas", "[[]]"), item},
        {"formula percentual text",
         Trocar("formulas",
                "[{\"codigo\":\"F_1\",\"nome\":\"a\",\"expressao\":\"1\",\"percentual\":\"N\"}]"),
         prop("percentual")},
        {"formula without expressao", Trocar("formulas", "[{\"codigo\":\"F_1\",\"nome\":\"a\"}]"),
         prop("expressao")},
        {"no blocos", Trocar("blocos", nullptr), prop("blocos")},
        {"9 blocks", Trocar("blocos", Lista(9, bloco).toUtf8().constData()),
         QString::fromUtf8("Use até oito blocos por painel.")},
        {"block not an object", Trocar("blocos", "[\"x\"]"), item},
        {"visao text", Trocar("blocos", "[{\"visao\":\"1\",\"seguePeriodo\":true}]"),
         QString::fromUtf8("Identificador de visão inválido.")},
        {"visao 1.5", Trocar("blocos", "[{\"visao\":1.5,\"seguePeriodo\":true}]"),
         QString::fromUtf8("Identificador de visão inválido.")},
        {"visao beyond 64 bits",
         Trocar("blocos", "[{\"visao\":9223372036854775808,\"seguePeriodo\":true}]"),
         QString::fromUtf8("Identificador de visão inválido.")},
        {"no visao", Trocar("blocos", "[{\"seguePeriodo\":true}]"), prop("visao")},
        {"seguePeriodo null", Trocar("blocos", "[{\"visao\":3,\"seguePeriodo\":null}]"),
         prop("seguePeriodo")},
        {"nested deeper than the form", Trocar("blocos", "[{\"visao\":3,\"x\":[1]}]"), invalida},
    };
    // The case name is printed on failure, since several cases share one message.
    for (const auto& c : casos) {
        EXPECT_EQ(Recusa(c.texto), c.mensagem) << c.nome;
    }
}

TEST_F(DefinicaoJSONTest, UnknownKeysAreIgnoredAndBadDatesRaiseTheConversion) {
    // The replacement smuggles two unknown keys in after the limit, one holding a text and one a
    // null.
    const QString com = Trocar("limite", "10,\"extra\":\"x\",\"mais\":null");
    TDefinicaoAnalise esperado = Completa();
    esperado.Limite = 10;
    EXPECT_EQ(DesserializarDefinicaoAnalise(com), esperado);
    // Another offset is converted to local time.
    const TDefinicaoAnalise utc =
        DesserializarDefinicaoAnalise(Trocar("inicio", "\"2026-03-01T11:30:15.250Z\""));
    // 11:30:15.250 in UTC is 08:30:15.250 at offset -03:00, the start that Completa() sets.
    EXPECT_EQ(utc.Periodo.Inicio, Completa().Periodo.Inicio);
    // A date given as text passes the property check and fails only in the conversion, hence the
    // different exception type.
    EXPECT_THROW(DesserializarDefinicaoAnalise(Trocar("fim", "\"31/03/2026\"")),
                 platform::base::EConversaoDataHora);
}

TEST_F(DefinicaoJSONTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // 60000 characters stay below the length limit, so the refusal has to come from the nesting. A
    // parser that recursed once per bracket could run out of stack here.
    const QString fundo = QString(30000, u'[') + QString(30000, u']');
    EXPECT_EQ(Recusa(fundo), QString::fromUtf8("Definição JSON inválida."));
    const QString objeto = QStringLiteral("{\"formato\":") + fundo + u'}';
    // The message is the one for invalid JSON and not the one for property "formato", so depth is
    // judged before the keys are read.
    EXPECT_EQ(Recusa(objeto), QString::fromUtf8("Definição JSON inválida."));
}

}  // namespace
}  // namespace analytics
