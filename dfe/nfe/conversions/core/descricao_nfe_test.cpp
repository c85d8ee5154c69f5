// The printed texts of coded fields, table by table, and their fallbacks.

#include "dfe/nfe/conversions/core/descricao_nfe.h"

#include <gtest/gtest.h>

namespace dfe::nfe {
namespace {

// Compares the text of each payment type the switch handles, then the effect of the free text. The
// expected texts are written out again here, so a change of wording must be made in both places.
TEST(DescricaoNFe, PaymentTypes) {
    using T = TTipoPagamento;
    // The 24 rows match the 24 cases of the switch. A new payment type isn't tested until it gets
    // a row, because the loop walks this list and not the enum.
    const std::pair<T, const char*> casos[] = {
        {T::fpDinheiro, "Dinheiro"},
        {T::fpCheque, "Cheque"},
        {T::fpCartaoCredito, "Cartão de Crédito"},
        {T::fpCartaoDebito, "Cartão de Débito"},
        {T::fpCreditoLoja, "Cartão da Loja (Private Label)"},
        {T::fpValeAlimentacao, "Vale Alimentação"},
        {T::fpValeRefeicao, "Vale Refeição"},
        {T::fpValePresente, "Vale Presente"},
        {T::fpValeCombustivel, "Vale Combustível"},
        {T::fpDuplicataMercantil, "Duplicata Mercantil"},
        {T::fpBoletoBancario, "Boleto Bancário"},
        {T::fpDepositoBancario, "Deposito Bancário"},
        {T::fpPagamentoInstantaneo, "PIX - Dinâmico"},
        {T::fpTransfBancario, "Transferência Bancária"},
        {T::fpProgramaFidelidade, "Programa Fidelidade"},
        {T::fpSemPagamento, "Sem Pagamento"},
        {T::fpRegimeEspecial, "Regime Especial NFF"},
        {T::fpOutro, "Outro"},
        {T::fpPagamentoInstantaneoEstatico, "PIX - Estático"},
        {T::fpCreditoEmLojaPorDevolucao, "Crédito em Loja"},
        {T::fpFalhaHardware, "Falha de hardware do sistema emissor"},
        {T::fpPagamentoPosterior, "Pagamento Posterior"},
        {T::fpPagInstantaneoPIXAutomatico, "PIX - Automatico"},
        {T::fpTEFBookTransfer, "TEF - Book Transfer"},
    };
    for (const auto& [valor, texto] : casos) {
        // Called without the second argument, so for fpOutro this also covers the null free text,
        // which must give "Outro".
        EXPECT_EQ(TipoPagamentoToDescricao(valor), QString::fromUtf8(texto)) << texto;
        if (valor != T::fpOutro) {  // the free text counts only for "other"
            // "Livre" must leave the text unchanged, which would fail if the check for fpOutro
            // were dropped from the function.
            EXPECT_EQ(TipoPagamentoToDescricao(valor, "Livre"), QString::fromUtf8(texto));
        }
    }
    // The case skipped in the loop: with fpOutro a non-empty free text replaces "Outro" entirely
    // and isn't appended to it.
    EXPECT_EQ(TipoPagamentoToDescricao(T::fpOutro, "Permuta de Mercadoria"),
              "Permuta de Mercadoria");
}

// Goes through the enum-based texts and the VIN mark. Values outside the enums, which give a null
// QString, aren't part of these checks.
TEST(DescricaoNFe, ProcessFreightVehicleAndFirearmTexts) {
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipSEFAZ), "SEFAZ");
    // The literal is converted to QString as UTF-8, so this source file must stay in that encoding
    // for the accented texts to match.
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipJusticaFederal),
              "JUSTIÇA FEDERAL");
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipJusticaEstadual),
              "JUSTIÇA ESTADUAL");
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipSecexRFB), "SECEX / RFB");
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipCONFAZ), "CONFAZ");
    EXPECT_EQ(IndicadorProcessoToDescricao(TIndicadorProcesso::ipOutros), "OUTROS");

    using M = TModalidadeFrete;
    // One row holds a modality with its wording before and in version 4.00. The two columns differ
    // in the first two rows and are equal in the other four, which pins down that the version
    // affects nothing else.
    const struct {
        M valor;
        const char* antigo;
        const char* v400;
    } fretes[] = {
        {M::mfContaEmitente, "0 - EMITENTE", "0 - REMETENTE"},
        {M::mfContaDestinatario, "1 - DEST/REM", "1 - DESTINATARIO"},
        {M::mfContaTerceiros, "2 - TERCEIROS", "2 - TERCEIROS"},
        {M::mfProprioRemetente, "3 - PROP/REMT", "3 - PROP/REMT"},
        {M::mfProprioDestinatario, "4 - PROP/DEST", "4 - PROP/DEST"},
        {M::mfSemFrete, "9 - SEM FRETE", "9 - SEM FRETE"},
    };
    for (const auto& f : fretes) {
        // The three older versions must share one wording; a branch added for just one of them
        // would fail here.
        for (TVersaoDF v : {TVersaoDF::ve200, TVersaoDF::ve300, TVersaoDF::ve310})
            EXPECT_EQ(ModalidadeFreteToDescricao(f.valor, v), f.antigo);
        // The version is passed explicitly, so the result doesn't depend on the default argument
        // in the header.
        EXPECT_EQ(ModalidadeFreteToDescricao(f.valor, TVersaoDF::ve400), f.v400);
    }

    // The digit belongs to the expected text. The codes run 1, 2, 3 and then 0 for toOutros, in
    // the same order as the code list of this type.
    EXPECT_EQ(TipoOperacaoToDescricao(TTipoOperacao::toVendaConcessionaria),
              "1-VENDA CONCESSIONÁRIA");
    EXPECT_EQ(TipoOperacaoToDescricao(TTipoOperacao::toFaturamentoDireto),
              "2-FAT. DIRETO CONS. FINAL");
    EXPECT_EQ(TipoOperacaoToDescricao(TTipoOperacao::toVendaDireta), "3-VENDA DIRETA");
    EXPECT_EQ(TipoOperacaoToDescricao(TTipoOperacao::toOutros), "0-OUTROS");
    // These texts put the hyphen directly after the digit, while the freight texts have blanks
    // around it. The difference is part of what is checked.
    EXPECT_EQ(CondicaoVeiculoToDescricao(TCondicaoVeiculo::cvAcabado), "1-ACABADO");
    EXPECT_EQ(CondicaoVeiculoToDescricao(TCondicaoVeiculo::cvInacabado), "2-INACABADO");
    EXPECT_EQ(CondicaoVeiculoToDescricao(TCondicaoVeiculo::cvSemiAcabado), "3-SEMI-ACABADO");
    EXPECT_EQ(TipoArmaToDescricao(TTipoArma::taUsoPermitido), "0-USO PERMITIDO");
    EXPECT_EQ(TipoArmaToDescricao(TTipoArma::taUsoRestrito), "1-USO RESTRITO");
    EXPECT_EQ(VINToDescricao("R"), "R-REMARCADO");
    EXPECT_EQ(VINToDescricao("N"), "N-NORMAL");
    // A lower-case mark isn't accepted, and the fallback stands alone, without the "r" in front.
    EXPECT_EQ(VINToDescricao("r"), "NÃO DEFINIDA");
    // An empty mark gives the same text as an unknown one.
    EXPECT_EQ(VINToDescricao(""), "NÃO DEFINIDA");
}

// Runs each table over its full range of codes and then checks codes outside it. The expected
// lists start at index 0 while the codes start at 1, so code i is compared with element i - 1 and
// the order of each list matters.
TEST(DescricaoNFe, NumericVehicleCodesAndTheirFallbacks) {
    const char* combustiveis[] = {"01-ÁLCOOL",
                                  "02-GASOLINA",
                                  "03-DIESEL",
                                  "04-GASOGÊNIO",
                                  "05-GÁS METANO",
                                  "06-ELETRICO/F INTERNA",
                                  "07-ELETRICO/F EXTERNA",
                                  "08-GASOLINA/GNC",
                                  "09-ÁLCOOL/GNC",
                                  "10-DIESEL / GNC",
                                  "11-VIDE CAMPO OBSERVAÇÃO",
                                  "12-ÁLCOOL/GNV",
                                  "13-GASOLINA/GNV",
                                  "14-DIESEL/GNV",
                                  "15-GÁS NATURAL VEICULAR",
                                  "16-ÁLCOOL/GASOLINA",
                                  "17-GASOLINA/ÁLCOOL/GNV",
                                  "18-GASOLINA/ELÉTRICO",
                                  "19-GASOLINA/ÁLCOOL/ELÉTRICO",
                                  "20-GÁS/NATURAL/LIQUEFEITO",
                                  "21-DIESEL/ELÉTRICO",
                                  "22-HÍBRIDO",
                                  "23-HÍBRIDO PLUG-IN",
                                  "24-ELÉTRICO",
                                  "25-CÉLULA COMBUSTÍVEL",
                                  "26-HÍBRIDO/GÁS NATURAL VEICULAR",
                                  "27-ETANOL/ELÉTRICO"};
    // The bound must equal the length of the list: a smaller one would skip entries, and a larger
    // one would read past the array. QString::number gives "1" and not "01", so the loop covers
    // unpadded codes.
    for (int i = 1; i <= 27; ++i)
        EXPECT_EQ(CombustivelToDescricao(QString::number(i)),
                  QString::fromUtf8(combustiveis[i - 1]));
    // The padded form parses to the same number 1 and must find the same entry.
    EXPECT_EQ(CombustivelToDescricao("01"), "01-ÁLCOOL");
    // A valid number without an entry: the code is kept and the fallback word follows with no
    // blank between.
    EXPECT_EQ(CombustivelToDescricao("99"), "99NÃO DEFINIDO");
    // Empty text parses to 0, which has no entry, and an empty prefix leaves just the word.
    EXPECT_EQ(CombustivelToDescricao(""), "NÃO DEFINIDO");
    // Text that isn't a number also becomes 0 for the lookup, but the fallback shows the original
    // "X" and not "0".
    EXPECT_EQ(CombustivelToDescricao("X"), "XNÃO DEFINIDO");

    const char* cores[] = {"01-AMARELO", "02-AZUL",    "03-BEGE",     "04-BRANCA",
                           "05-CINZA",   "06-DOURADA", "07-GRENÁ",    "08-LARANJA",
                           "09-MARROM",  "10-PRATA",   "11-PRETA",    "12-ROSA",
                           "13-ROXA",    "14-VERDE",   "15-VERMELHA", "16-FANTASIA"};
    // The colour code is passed as text, as the fuel code is, so these calls go through the same
    // parsing step.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(CorDENATRANToDescricao(QString::number(i)), QString::fromUtf8(cores[i - 1]));
    // One past the last colour. The fallback is "NÃO DEFINIDA" here and "NÃO DEFINIDO" for fuel,
    // so the two words can't be swapped unnoticed.
    EXPECT_EQ(CorDENATRANToDescricao("17"), "17NÃO DEFINIDA");

    const char* tipos[] = {"01-BICICLETA",
                           "02-CICLOMOTOR",
                           "03-MOTONETA",
                           "04-MOTOCICLETA",
                           "05-TRICICLO",
                           "06-AUTOMÓVEL",
                           "07-MICROONIBUS",
                           "08-ONIBUS",
                           "09-BONDE",
                           "10-REBOQUE",
                           "11-SEMI-REBOQUE",
                           "12-CHARRETE",
                           "13-CAMIONETA",
                           "14-CAMINHÃO",
                           "15-CARROÇA",
                           "16-CARRO DE MÃO",
                           "17-CAMINHÃO TRATOR",
                           "18-TRATOR DE RODAS",
                           "19-TRATOR DE ESTEIRAS",
                           "20-TRATOR MISTO",
                           "21-QUADRICICLO",
                           "22-CHASSI/PLATAFORMA",
                           "23-CAMINHONETE",
                           "24-SIDE-CAR",
                           "25-UTILITÁRIO",
                           "26-MOTOR-CASA"};
    // Vehicle types are passed as ints, so there are no padded or unreadable forms to test.
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(TipoVeiculoToDescricao(i), QString::fromUtf8(tipos[i - 1]));
    // One below the first code. The number is still printed, giving "0NÃO DEFINIDO".
    EXPECT_EQ(TipoVeiculoToDescricao(0), "0NÃO DEFINIDO");

    const char* especies[] = {"01-PASSAGEIRO", "02-CARGA",    "03-MISTO",  "04-CORRIDA",
                              "05-TRAÇÃO",     "06-ESPECIAL", "07-COLEÇÃO"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(EspecieVeiculoToDescricao(i), QString::fromUtf8(especies[i - 1]));
    // One past the last listed kind, again with the feminine word.
    EXPECT_EQ(EspecieVeiculoToDescricao(8), "8NÃO DEFINIDA");

    // Stored as pairs because the codes start at 0 and jump from 4 to 9, so an index can't stand
    // for the code. The last row, 5, falls in that gap and expects the fallback. The row for 0
    // shows that zero is a real entry in this table, unlike in the vehicle type table above.
    const std::pair<int, const char*> restricoes[] = {{0, "0-NÃO HÁ"},
                                                      {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
                                                      {2, "2-RESERVA DE DOMICÍLIO"},
                                                      {3, "3-RESERVA DE DOMÍNIO"},
                                                      {4, "4-PENHOR DE VEÍCULOS"},
                                                      {9, "9-OUTRAS"},
                                                      {5, "5NÃO DEFINIDO"}};
    for (const auto& [n, texto] : restricoes)
        EXPECT_EQ(RestricaoVeiculoToDescricao(n), QString::fromUtf8(texto));
}

}  // namespace
}  // namespace dfe::nfe
