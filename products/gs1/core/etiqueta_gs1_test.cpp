/*
 * Checks the label rules without a database: key succession and numbers, the required-field
 * message, GTIN padding, the rewriting of print data and the checks made before printing. Three of
 * the tests run over tables that set each input beside its expected outcome and name the row when
 * it fails. The print checks use ConsultaFixa, which hands out prepared records and notes the flag
 * of every call, so a row verifies both the outcome and which reads led to it.
 */
#include "products/gs1/core/etiqueta_gs1.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

#include <map>

namespace products {
namespace {

using namespace mensagens_gs1;

TEST(EtiquetaGS1Test, KeysFollowTheSerialAndRollOverToTheNextExtension) {
    struct Caso {
        TChaveEtiquetaGS1 ultima, proxima;
        qint64 numero;  // of the next key
    };
    // The numbers come from joining digits, not from a sum: (1, 1) joins "1" and "00001" into
    // 100001. The last two rows sit on either side of the five-digit width, where the number grows
    // from six digits to seven.
    const Caso casos[] = {
        {{0, 0}, {0, 1}, 1},
        {{0, 41}, {0, 42}, 42},
        {{0, 9999998}, {0, 9999999}, 9999999},
        {{0, 9999999}, {1, 1}, 100001},
        {{2, 344}, {2, 345}, 200345},
        {{3, 99998}, {3, 99999}, 399999},
        {{3, 99999}, {3, 100000}, 3100000},
    };
    for (const auto& c : casos) {
        const auto proxima = ProximaChaveEtiquetaGS1(c.ultima);
        EXPECT_EQ(proxima, c.proxima) << c.ultima.Extensao << "/" << c.ultima.SerialCaixa;
        // The number is taken from the computed key rather than the expected one, so each row runs
        // the two functions chained, as they are when a label with batch 0 is inserted.
        EXPECT_EQ(NumeroEtiquetaGS1(proxima), c.numero);
    }
}

TEST(EtiquetaGS1Test, RequiredFieldsAreListedInOrder) {
    TDadosInclusaoEtiquetaGS1 d;
    // A default record has product 0 and null dates, so all three lines appear, separated by CR
    // LF.
    EXPECT_EQ(ValidarEtiquetaGS1(d),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Produto\r\n• Data de "
                                "cadastro\r\n• Data de validade"));
    d.Produto = 5;
    d.Cadastro = QDate(2026, 12, 28);
    EXPECT_EQ(ValidarEtiquetaGS1(d),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Data de validade"));
    d.Validade = QDate(2027, 1, 27);
    // The manufacturing date was never set in this test, so an empty message also shows that it is
    // optional.
    EXPECT_TRUE(ValidarEtiquetaGS1(d).isEmpty());
}

TEST(EtiquetaGS1Test, Gtin14PadsOnlyTheGtinLengths) {
    // The first three rows have 8, 12 and 13 digits and are padded; the spaces in the third show
    // that trimming comes before the length is counted. The 15-digit row shows that a longer text
    // is not cut.
    const std::pair<const char*, const char*> casos[] = {
        {"12345670", "00000012345670"},
        {"012345678905", "00012345678905"},
        {" 7891234567895 ", "07891234567895"},
        {"17891234567892", "17891234567892"},
        {"123", "123"},
        {"123456789012345", "123456789012345"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(CompletarGTIN14(QString::fromLatin1(entrada)), QLatin1String(esperado))
            << entrada;
}

TEST(EtiquetaGS1Test, TraceabilityModelsPrintTheGtinWithFourteenDigits) {
    const QChar gs(29);
    TDadosImpressaoGS1 d;
    d.GTIN = QStringLiteral("7891234567895");
    d.Legivel1 = QStringLiteral("(01)7891234567895(3103)012345");
    d.CarrefourLegivel1 = QStringLiteral("(01)7891234567895(30)12");
    // The raw form: a leading separator, then 01 and the 13 digits without parentheses. The second
    // separator is there to show that inner ones are escaped too.
    d.DataMatrix = gs + QStringLiteral("0178912345678953103012345") + gs + QStringLiteral("3012");
    for (const auto modelo :
         {TModeloImpressaoGS1::miRastreabilidade, TModeloImpressaoGS1::miCarrefour}) {
        // The function takes its record by value, so the second model starts again from the
        // unpadded data.
        const auto r = DadosParaModeloGS1(d, modelo);
        EXPECT_EQ(r.GTIN, "07891234567895");
        EXPECT_EQ(r.Legivel1, "(01)07891234567895(3103)012345");
        EXPECT_EQ(r.CarrefourLegivel1, "(01)07891234567895(30)12");
        // One zero is added after 01 and both separators become "&1;"; escaping before padding
        // would leave the 13 digits as they were.
        EXPECT_EQ(r.DataMatrix, "&1;01078912345678953103012345&1;3012");
    }
    // The other models print the GTIN as stored; a GTIN of 14 digits is never changed.
    const auto sif = DadosParaModeloGS1(d, TModeloImpressaoGS1::miSIF);
    EXPECT_EQ(sif.GTIN, d.GTIN);
    EXPECT_EQ(sif.Legivel1, d.Legivel1);
    TDadosImpressaoGS1 longo = d;
    longo.GTIN = QStringLiteral("17891234567892");
    // Without a leading separator neither the prefix padding nor the escape applies.
    longo.DataMatrix = QStringLiteral("(01)17891234567892(10)5");
    const auto r = DadosParaModeloGS1(longo, TModeloImpressaoGS1::miRastreabilidade);
    EXPECT_EQ(r.GTIN, longo.GTIN);
    EXPECT_EQ(r.DataMatrix, longo.DataMatrix) << "the parenthesised form stays as it is";
}

// Print data as the procedures would give them, by traceability flag.
class ConsultaFixa : public IConsultaImpressaoGS1 {
public:
    // Indexing a flag that was never filled creates an empty record instead of failing.
    std::map<bool, TDadosImpressaoGS1> dados;
    // The flags in call order, false for the standard read and true for the traceability read.
    QList<bool> chamadas;
    TDadosImpressaoGS1 Consultar(const TChaveEtiquetaGS1&, bool Rastreabilidade) override {
        chamadas << Rastreabilidade;
        return dados[Rastreabilidade];
    }
};

// The three bar codes are enough to pass the standard checks. DataMatrix and the Carrefour lines
// stay empty, so a row that needs them has to add them itself.
TDadosImpressaoGS1 Completa() {
    TDadosImpressaoGS1 d;
    d.Barras1 = QStringLiteral("(01)07891234567895(3103)012345(3303)013000(30)12");
    d.Barras2 = QStringLiteral("(11)261220(15)270119(10)41(7030)0761234");
    d.Barras3 = QStringLiteral("(00)078912340000000019");
    return d;
}

TEST(EtiquetaGS1Test, EachMissingBarCodeAndTraceabilityPartHasItsMessage) {
    using M = TModeloImpressaoGS1;
    struct Caso {
        const char* nome;
        // Receives the standard record first and the traceability record second, and changes them
        // in place.
        std::function<void(TDadosImpressaoGS1&, TDadosImpressaoGS1&)> mexer;
        M modelo;
        QString erro;  // empty: printable
        // A lone false on the Carrefour and traceability rows proves that a missing bar code stops
        // the work before the second read.
        QList<bool> chamadas;
    };
    const Caso casos[] = {
        {"complete SIF", [](auto&, auto&) {}, M::miSIF, {}, {false}},
        {"no bar 1",
         [](auto& s, auto&) { s.Barras1.clear(); },
         M::miSISB,
         kConfiraBarras1,
         {false}},
        {"no bar 2",
         [](auto& s, auto&) { s.Barras2.clear(); },
         M::miCarrefour,
         kConfiraBarras2,
         {false}},
        {"no bar 3",
         [](auto& s, auto&) { s.Barras3.clear(); },
         M::miRastreabilidade,
         kConfiraBarras3,
         {false}},
        {"traceability",
         [](auto&, auto& r) { r.DataMatrix = QStringLiteral("(01)1"); },
         M::miRastreabilidade,
         {},
         {false, true}},
        {"blank DataMatrix",
         [](auto&, auto& r) { r.DataMatrix = QStringLiteral("  "); },
         M::miRastreabilidade,
         kSemDataMatrix,
         {false, true}},
        {"Carrefour",
         [](auto&, auto& r) {
             r.CarrefourLegivel1 = r.CarrefourLegivel2 = r.CarrefourLegivel3 = QStringLiteral("x");
         },
         M::miCarrefour,
         {},
         {false, true}},
        {"Carrefour without its third",
         [](auto&, auto& r) { r.CarrefourLegivel1 = r.CarrefourLegivel2 = QStringLiteral("x"); },
         M::miCarrefour,
         kSemCarrefour,
         {false, true}},
    };
    for (const auto& c : casos) {
        ConsultaFixa consulta;
        consulta.dados[false] = Completa();
        consulta.dados[true] = Completa();
        consulta.dados[true].Empresa = QStringLiteral("RASTREAVEL");
        // Runs after both records are filled, otherwise its changes would be overwritten.
        c.mexer(consulta.dados[false], consulta.dados[true]);
        if (c.erro.isEmpty()) {
            const auto d = ConsultarImpressaoEtiquetaGS1(consulta, {0, 1}, c.modelo);
            // The traceability models print the traceability record as a whole.
            EXPECT_EQ(d.Empresa, c.chamadas.size() == 2 ? QStringLiteral("RASTREAVEL") : QString())
                << c.nome;
        } else {
            try {
                ConsultarImpressaoEtiquetaGS1(consulta, {0, 1}, c.modelo);
                // Reached only when nothing was raised. It records the failure without leaving the
                // loop, so the remaining rows still run.
                ADD_FAILURE() << c.nome;
            } catch (const framework::EInvalidOpException& e) {
                EXPECT_EQ(e.Mensagem(), c.erro) << c.nome;
            }
        }
        // Checked for both outcomes, since a refused label must also have made just the expected
        // reads.
        EXPECT_EQ(consulta.chamadas, c.chamadas) << c.nome;
    }
}

}  // namespace
}  // namespace products
