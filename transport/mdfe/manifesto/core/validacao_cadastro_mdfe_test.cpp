// The manifest's entry checks: the pending items in their order, the toll voucher's labels, the
// external CIOT code and its generator's document.
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

TEST(ValidacaoCadastroMDFe, ThePendingItemsComeInTheirOrder) {
    // Member pointers let one loop set each flag in turn. The position in this array must match
    // the position in textos below, and a new flag needs an entry in both as well as a higher loop
    // bound.
    bool TFaltasGravacaoMDFe::*const campos[] = {&TFaltasGravacaoMDFe::LocalCarregamento,
                                                 &TFaltasGravacaoMDFe::LocalDescarregamento,
                                                 &TFaltasGravacaoMDFe::UFDescarregamento,
                                                 &TFaltasGravacaoMDFe::TipoCarroceria,
                                                 &TFaltasGravacaoMDFe::Placa,
                                                 &TFaltasGravacaoMDFe::Tara,
                                                 &TFaltasGravacaoMDFe::UFVeiculo,
                                                 &TFaltasGravacaoMDFe::TipoRodado,
                                                 &TFaltasGravacaoMDFe::Condutor};
    // The expected texts are written out again here, so a changed word or a swapped row in the
    // checked table makes the test fail.
    const QStringList textos = {QString::fromUtf8("Informe o local de carregamento."),
                                QString::fromUtf8("Informe o local de descarregamento."),
                                QString::fromUtf8("Informe a UF de descarregamento."),
                                QString::fromUtf8("Informe o tipo de carroceria do veículo."),
                                QString::fromUtf8("Informe a placa do veículo."),
                                QString::fromUtf8("Informe a tara do veículo."),
                                QString::fromUtf8("Informe a UF do veículo."),
                                QString::fromUtf8("Informe o tipo de rodado do veículo."),
                                QString::fromUtf8("Informe o condutor.")};
    for (int i = 0; i < 9; ++i) {
        // A fresh struct on each turn keeps the earlier flags from staying set, so exactly one
        // item is expected.
        TFaltasGravacaoMDFe f;
        f.*campos[i] = true;
        EXPECT_EQ(PendenciasGravacaoMDFe(f), QStringList{textos[i]}) << i;
    }
    TFaltasGravacaoMDFe todas;
    for (auto campo : campos)
        todas.*campo = true;
    EXPECT_EQ(PendenciasGravacaoMDFe(todas), textos);
    // The braces build a struct with its default values, all false, which stands for a manifest
    // that lacks nothing.
    EXPECT_TRUE(PendenciasGravacaoMDFe({}).isEmpty());
    TFaltasGravacaoMDFe duas;
    duas.Condutor = duas.LocalCarregamento = true;
    // The first and the last flag are set: the answer skips the seven items between them and keeps
    // the table's order, giving texts 0 and 8.
    EXPECT_EQ(PendenciasGravacaoMDFe(duas), QStringList({textos[0], textos[8]}));
}

TEST(ValidacaoCadastroMDFe, TheTollVouchersLabelsOneALine) {
    using platform::base::Currency;
    // The voucher number is a single space, which counts as missing because the check trims it.
    // The result also shows that no line break precedes the first label.
    EXPECT_EQ(PendenciasValePedagio("", " ", Currency()),
              QString::fromUtf8("CNPJ do fornecedor\r\nNúmero do comprovante\r\nValor"));
    EXPECT_EQ(PendenciasValePedagio("11222333000181", "", Currency()),
              QString::fromUtf8("Número do comprovante\r\nValor"));
    // An explicit zero equals the default Currency, so the amount is still reported as missing.
    EXPECT_EQ(PendenciasValePedagio("11222333000181", "123", Currency::FromInt(0)), "Valor");
    EXPECT_EQ(PendenciasValePedagio("11222333000181", "123", Currency::FromInt(5)), "");
}

TEST(ValidacaoCadastroMDFe, AnExternalCIOTAndItsGeneratorsDocument) {
    // An empty texto means the pair of code and document is expected to be valid.
    struct Caso {
        const char *codigo, *documento;
        bool cpf;
        const char* texto;
    };
    const char* k14 =
        "Informe o CNPJ de quem gerou o CIOT com 14 posições e dois dígitos verificadores.";
    const char* kLetras = "Informe apenas letras e números no CNPJ de quem gerou o CIOT.";
    // The rows follow the order of the checks. "52998224725" and "52998224726" differ only in the
    // last check digit, so the second one passes the shape test and is refused by the CPF
    // validator. "1122233300 181" has 14 positions and ends in two digits, so it is the space
    // among the first 12 that is reported. "12ABC34501DE35" shows that a CNPJ with capital letters
    // passes.
    for (const Caso& c : std::initializer_list<Caso>{
             {"", "", false, "Informe o código CIOT e o CPF ou CNPJ de quem o gerou."},
             {"", "11222333000181", false, "Informe o código CIOT."},
             {"123456789012", "", false, "Informe o CPF ou CNPJ de quem gerou o CIOT."},
             {"12345678901", "11222333000181", false, "Informe o código CIOT com 12 dígitos."},
             {"12345678901A", "11222333000181", false, "Informe o código CIOT com 12 dígitos."},
             {"123456789012", "1234567890", true,
              "Informe o CPF de quem gerou o CIOT com 11 dígitos."},
             {"123456789012", "529982247A5", true,
              "Informe o CPF de quem gerou o CIOT com 11 dígitos."},
             {"123456789012", "52998224725", true, ""},
             {"123456789012", "52998224726", true, "CPF inválido"},
             {"123456789012", "11222333000181", false, ""},
             {"123456789012", "112223330001", false, k14},
             {"123456789012", "112223330001A1", false, k14},
             {"123456789012", "1122233300 181", false, kLetras},
             {"123456789012", "12abc34500019x", false, k14},
             {"123456789012", "12aBC345000195", false, kLetras},
             {"123456789012", "12.BC345000195", false, kLetras},
             {"123456789012", "12ABC34501DE35", false, ""},
             {"123456789012", "11222333000182", false, "CNPJ inválido"},
         }) {
        // The loop shares one expectation, so the trace is what tells which code and document
        // failed.
        SCOPED_TRACE(std::string(c.codigo) + " " + c.documento);
        EXPECT_EQ(ValidarCIOTInformado(c.codigo, c.documento, c.cpf), QString::fromUtf8(c.texto));
    }
}

TEST(ValidacaoCadastroMDFe, DigitsAndPlates) {
    EXPECT_TRUE(TemDigitosMDFe("0123", 4));
    EXPECT_FALSE(TemDigitosMDFe("0123", 5));
    EXPECT_FALSE(TemDigitosMDFe("01 3", 4));
    // The third character is a digit two from another script; it has the right length but must be
    // refused.
    EXPECT_FALSE(TemDigitosMDFe(QString::fromUtf8("01२3"), 4)) << "only 0 to 9";
    // With length 0 the loop has nothing to inspect, so the empty text passes. Callers that need a
    // value must test for emptiness themselves, as ValidarCIOTInformado does.
    EXPECT_TRUE(TemDigitosMDFe("", 0));
    // Covers the three steps at once: outer spaces, dash and lower case.
    EXPECT_EQ(NormalizarPlacaMDFe(" abc-1234 "), "ABC1234");
}

}  // namespace
}  // namespace transport
