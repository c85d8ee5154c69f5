/*
 * Checks the CIOT conversions against expected values written out by hand, not taken from the
 * CIOT_LIST_ macros, so an accidental change to a list shows up as a failure. The enumerations
 * that have codes go through a shared table checker, fed by Enumeracoes. The other tests cover
 * what that checker is not given: exact name parsing and its exceptions, the operations, service
 * names, plain ordinals and cargo descriptions. Many of them cast a loop index to an enumeration,
 * so the order of the expected arrays is itself part of what is tested.
 */
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "transport/testing/tabelas_codigos_teste.h"

namespace transport::ciot {
namespace {

using teste::Codigos;
using teste::Tabela;

// Each enumeration's published rows: (ordinal, code, name; no name where the enumeration has no
// name conversion). A code outside the table ("X") gives the first member, not found.
std::vector<teste::TabelaCodigos> Enumeracoes() {
    // Each entry gives the two code functions, the expected rows, the codes that must not be found
    // and, where there is one, the name function. Ordinal and code are separate columns because
    // five of the enumerations start their codes at 1: QuebraIntegral is {2, "3"}. The last two
    // entries list codes only, since tpTipoPessoa has no names and TipoCargaToStr returns the
    // code. A new member in one of these lists needs a row here too.
    return {
        Tabela("tpTipoConta", TipoContaToCodigo, CodigoToTipoConta,
               {{0, "0", "Indefinido"},
                {1, "1", "ContaCorrente"},
                {2, "2", "ContaPoupanca"},
                {3, "3", "ContaPagamentos"}},
               {"X"}, TipoContaToStr),
        Tabela("tpTipoEmbalagem", TipoEmbalagemToCodigo, CodigoToTipoEmbalagem,
               {{0, "0", "Indefinido"},
                {1, "1", "Bigbag"},
                {2, "2", "Pallet"},
                {3, "3", "Granel"},
                {4, "4", "Container"},
                {5, "5", "Saco"},
                {6, "6", "Caixa"},
                {7, "7", "Unitario"},
                {8, "8", "Fardo"},
                {9, "9", "Tanque"}},
               {"X"}, TipoEmbalagemToStr),
        Tabela("TpTipoViagem", TipoViagemToCodigo, CodigoToTipoViagem,
               {{0, "0", "Indefinido"},
                {1, "1", "Padrao"},
                {2, "2", "TAC_Agregado"},
                {3, "3", "Frota"},
                {4, "4", "Fracionado"}},
               {"X"}, TipoViagemToStr),
        Tabela("TpUnidadeDeMedidaDaMercadoria", UnidadeDeMedidaToCodigo, CodigoToUnidadeDeMedida,
               {{0, "0", "Indefinido"}, {1, "1", "Tonelada"}, {2, "2", "Kg"}}, {"X"},
               UnidadeDeMedidaToStr),
        Tabela("TpViagemTipoDeCalculo", ViagemTipoDeCalculoToCodigo, CodigoToViagemTipoDeCalculo,
               {{0, "1", "SemQuebra"},
                {1, "2", "QuebraSomenteUltrapassado"},
                {2, "3", "QuebraIntegral"}},
               {"X"}, ViagemTipoDeCalculoToStr),
        Tabela("TpTipoProporcao", TipoProporcaoToCodigo, CodigoToTipoProporcao,
               {{0, "0", "Nenhum"}, {1, "1", "Porcentagem"}, {2, "2", "Absoluto"}}, {"X"},
               TipoProporcaoToStr),
        Tabela("TpDiferencaFrete", DiferencaFreteToCodigo, CodigoToDiferencaFrete,
               {{0, "1", "SemDiferenca"}, {1, "2", "SomenteUltrapassado"}, {2, "3", "Integral"}},
               {"X"}, DiferencaFreteToStr),
        Tabela("TpDiferencaFreteBaseCalculo", DiferencaFreteBaseCalculoToCodigo,
               CodigoToDiferencaFreteBaseCalculo,
               {{0, "1", "QuantidadeDesembarque"}, {1, "2", "QuantidadeMenor"}}, {"X"},
               DiferencaFreteBaseCalculoToStr),
        Tabela("TpTipoPagamento", TipoPagamentoToCodigo, CodigoToTipoPagamento,
               {{0, "1", "TransferenciaBancaria"},
                {1, "2", "eFRETE"},
                {2, "3", "Parceiro"},
                {3, "4", "Outros"},
                {4, "5", "DepositoAgendado"}},
               {"X"}, TipoPagamentoCIOTToStr),
        Tabela("TpTipoCategoriaPagamento", TipoCategoriaPagamentoToCodigo,
               CodigoToTipoCategoriaPagamento,
               {{0, "1", "Adiantamento"},
                {1, "2", "Estadia"},
                {2, "3", "Quitacao"},
                {3, "4", "SemCategoria"},
                {4, "5", "Frota"}},
               {"X"}, TipoCategoriaPagamentoToStr),
        Tabela("TpEntregaDocumentacao", EntregaDocumentacaoToCodigo, CodigoToEntregaDocumentacao,
               {{0, "0", ""}, {1, "1", "RedeCredenciada"}, {2, "2", "Cliente"}}, {"X"},
               EntregaDocumentacaoToStr),
        Tabela("TpTipoRodado", TipoRodadoToCodigo, CodigoToTipoRodado,
               {{0, "0", "NaoAplicavel"}, {1, "1", "Truck"}, {2, "2", "Toco"}, {3, "3", "Cavalo"}},
               {"X"}, TipoRodadoCIOTToStr),
        Tabela("TpTipoCarroceria", TipoCarroceriaToCodigo, CodigoToTipoCarroceria,
               {{0, "0", "NaoAplicavel"},
                {1, "1", "Aberta"},
                {2, "2", "FechadaOuBau"},
                {3, "3", "Granelera"},
                {4, "4", "PortaContainer"},
                {5, "5", "Sider"}},
               {"X"}, TipoCarroceriaCIOTToStr),
        Tabela("tpTipoPessoa", TipoPessoaToCodigo, CodigoToTipoPessoa, Codigos({"0", "1", "2"}),
               {"X"}),
        Tabela("tpTipoCarga", TipoCargaToCodigo, CodigoToTipoCarga,
               Codigos({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
               {"X"}),
    };
}

// Runs the shared checker over each table. The size passed is the number of expected rows, so a
// table must list its enumeration completely.
TEST(ConversoesCIOT, EveryValueToItsNameAndCodeAndBack) {
    for (const teste::TabelaCodigos& t : Enumeracoes()) {
        // Adds the enumeration's name to failure messages, which would otherwise look alike for
        // all the tables.
        SCOPED_TRACE(t.nome);
        teste::ConferirTabela(t, static_cast<int>(t.linhas.size()),
                              [](const teste::LinhaCodigo& l, int valor, const QString& lido) {
                                  // Compares the value read back with the row's ordinal, not its
                                  // code, since the two differ where codes start at 1. The text is
                                  // printed only when the comparison fails.
                                  EXPECT_EQ(valor, l.ordinal) << lido.toStdString();
                              });
    }
}

// Covers codes at the edges of the lists. The same ok variable serves the whole test, so the
// alternating results also show that each call overwrites it.
TEST(ConversoesCIOT, CodesCompareWithoutCaseNamesExactly) {
    bool ok = false;
    // Code "1" belongs to ordinal 1 here, because the list starts at "0".
    EXPECT_EQ(CodigoToTipoRodado(ok, QStringLiteral("1")), TpTipoRodado::trTruck);
    EXPECT_TRUE(ok);
    // "0" is missing from this list, so the result falls back to ordinal 0, which is a real
    // payment type. Only ok shows that nothing was found.
    EXPECT_EQ(CodigoToTipoPagamento(ok, QStringLiteral("0")),
              TpTipoPagamento::TransferenciaBancaria);
    EXPECT_FALSE(ok);  // its codes start at 1
    // One past the last code: the fallback is again the first member, tpNaoAplicavel.
    EXPECT_EQ(CodigoToTipoCarga(ok, QStringLiteral("13")), tpTipoCarga::tpNaoAplicavel);
    EXPECT_FALSE(ok);
    // The last code has two digits and must match as a whole, not as "1".
    EXPECT_EQ(CodigoToTipoCarga(ok, QStringLiteral("12")), tpTipoCarga::tpGranelPressurizada);
    EXPECT_TRUE(ok);
}

// The name-to-value conversions: every published name, then texts that must raise.
TEST(ConversoesCIOT, NamesToValuesRaiseForAnUnknownText) {
    // Listed in ordinal order, because the loop casts the index to the enumeration: "Toco" at
    // index 2 must give trToco.
    const char* rodados[] = {"NaoAplicavel", "Truck", "Toco", "Cavalo"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StrToTipoRodadoCIOT(QString::fromLatin1(rodados[i])),
                  static_cast<TpTipoRodado>(i));
    // Six names for ordinals 0 to 5; the loop bound has to follow the array if a body type is
    // added.
    const char* carrocerias[] = {"NaoAplicavel", "Aberta",         "FechadaOuBau",
                                 "Granelera",    "PortaContainer", "Sider"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(StrToTipoCarroceriaCIOT(QString::fromLatin1(carrocerias[i])),
                  static_cast<TpTipoCarroceria>(i));
    // This enumeration has no codes and is absent from Enumeracoes, so its members are checked
    // only in this test.
    const char* proprietarios[] = {"TAC", "ETC", "CTC"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(StrToTipoProprietario(QString::fromLatin1(proprietarios[i])),
                  static_cast<TpTipoProprietario>(i));
    // These names also have no codes, and the loop again takes the index as the ordinal.
    const char* estados[] = {"EmViagem", "Encerrado", "Cancelado"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(StrToEstadoCIOT(QString::fromLatin1(estados[i])), static_cast<tpEstadoCIOT>(i));
    // The cargo type converts by code in both directions. Its codes are the ordinals in decimal
    // without padding, so QString::number gives the expected text for 0 to 12.
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(StrToTipoCarga(QString::number(i)), static_cast<tpTipoCarga>(i));
        EXPECT_EQ(TipoCargaToStr(static_cast<tpTipoCarga>(i)), QString::number(i));
    }

    // One call that must raise, with the exact message expected. std::function lets the table hold
    // conversions with different return types, since the lambdas discard the result.
    struct TFalha {
        std::function<void()> converter;
        const char* mensagem;
    };
    // The texts are near misses: "truck" and "tac" differ only in case, "Bau" is just the end of
    // "FechadaOuBau", and "07" is a padded "7". The integers are the two values next to the valid
    // range, 36 being kMembrosTpOperacao itself. The message spells TpEstadoCIOT with a capital T
    // although the type starts with a small one.
    const TFalha falhas[] = {
        {[] { StrToTipoRodadoCIOT(QStringLiteral("truck")); },
         "Valor string inválido para TpTipoRodado: truck"},
        {[] { StrToTipoCarroceriaCIOT(QStringLiteral("Bau")); },
         "Valor string inválido para TpTipoCarroceria: Bau"},
        {[] { StrToTipoProprietario(QStringLiteral("tac")); },
         "Valor string inválido para TpTipoProprietario: tac"},
        {[] { StrToEstadoCIOT(QStringLiteral("Aberto")); },
         "Valor string inválido para TpEstadoCIOT: Aberto"},
        {[] { StrToTipoCarga(QStringLiteral("13")); },
         "Valor string inválido para tpTipoCarga: 13"},
        {[] { StrToTipoCarga(QStringLiteral("07")); },
         "Valor string inválido para tpTipoCarga: 07"},
        {[] { IntToTpOperacao(36); }, "Valor inteiro inválido para TpOperacao: 36"},
        {[] { IntToTpOperacao(-1); }, "Valor inteiro inválido para TpOperacao: -1"},
    };
    for (const TFalha& f : falhas) {
        SCOPED_TRACE(f.mensagem);
        // Only EFxException is caught, so an exception of another type leaves the loop and fails
        // the test.
        try {
            f.converter();
            // Reached only when the conversion returned normally. ADD_FAILURE does not stop the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const dfe::EFxException& e) {
            // The expected text holds accented letters in UTF-8, so fromLatin1 would turn each of
            // them into two characters and the comparison would fail.
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(f.mensagem));
        }
    }
}

// Walks the operations by ordinal and checks the number and the name of each one.
TEST(ConversoesCIOT, OperationsByOrdinalAndName) {
    // Written out in ordinal order, without the "op" that TpOperacaoToStr removes. Swapping two
    // members of the list makes both positions fail.
    const char* nomes[] = {"Login",
                           "Logout",
                           "GravarProprietario",
                           "GravarVeiculo",
                           "GravarMotorista",
                           "Adicionar",
                           "AdicionarViagem",
                           "AdicionarPagamento",
                           "ObterCodigoIOT",
                           "ObterPdf",
                           "Retificar",
                           "Cancelar",
                           "CancelarPagamento",
                           "Encerrar",
                           "ConsultarTipoCarga",
                           "AlterarDataLiberacaoPagamento",
                           "RegistrarQtdeMercadoriaDesembarque",
                           "RegistrarPagamentoQuitacao",
                           "IncluirRota",
                           "Roteirizar",
                           "IncluirCartaoPortador",
                           "ConsultaViagem",
                           "ConsultaParcela",
                           "ConsultarCartao",
                           "ConsultarConta",
                           "ConsultarFavorecido",
                           "ConsultarFrota",
                           "ConsultarRNTRC",
                           "ConsultarTAG",
                           "PagamentoPedagio",
                           "AdicionarTacAgregado",
                           "EncerrarTacAgregado",
                           "ConsultarFreteMinimo",
                           "ConsultarSituacaoTransportador",
                           "ConsultarExcecao",
                           "ConsultarCIOTGerado"};
    // Stops the build when this array and the count disagree, which also keeps nomes[i] within
    // bounds in the loop below.
    static_assert(std::size(nomes) == kMembrosTpOperacao);
    for (int i = 0; i < kMembrosTpOperacao; ++i) {
        SCOPED_TRACE(i);
        // Going through IntToTpOperacao instead of a cast also proves that 0 to 35 are accepted.
        const TpOperacao op = IntToTpOperacao(i);
        EXPECT_EQ(TpOperacaoToInt(op), i);
        EXPECT_EQ(TpOperacaoToStr(op), QString::fromLatin1(nomes[i]));
    }
    // Names the member directly instead of by its position, which is 16, so this check does not
    // depend on the order of the array.
    EXPECT_EQ(TpOperacaoToStr(TpOperacao::opRegistrarQtdeMercadoriaDesembarque),
              "RegistrarQtdeMercadoriaDesembarque");
}

// Covers the enumerations outside the shared checker: service names, the version, and the values
// that are used as ordinals or as Pamcard document codes.
TEST(ConversoesCIOT, LayoutsVersionsAndOrdinals) {
    // These strings are stems of address keys, so a changed letter here would mean a different
    // key.
    const char* servicos[] = {"eFreteLogon",
                              "eFreteProprietarios",
                              "eFreteVeiculos",
                              "eFreteMotoristas",
                              "eFreteOperacaoTransporte",
                              "eFreteFaturamentoTransportadora",
                              "Pamcard",
                              "ANTT"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(LayOutCIOTToServico(static_cast<TLayOutCIOT>(i)),
                  QString::fromLatin1(servicos[i]));
    // LayANTT has ordinal 7, so 8 is the first value outside. The cast is well defined because the
    // underlying type is fixed, and the name must come back empty, without an exception.
    EXPECT_TRUE(LayOutCIOTToServico(static_cast<TLayOutCIOT>(8)).isEmpty());

    EXPECT_EQ(VersaoCIOTToInt(TVersaoCIOT::ve500), 5);
    // ve500 is ordinal 0, so 1 stands for an unknown version and must give 0.
    EXPECT_EQ(VersaoCIOTToInt(static_cast<TVersaoCIOT>(1)), 0);
    EXPECT_DOUBLE_EQ(VersaoCIOTToDbl(TVersaoCIOT::ve500), 5.00);

    // These ordinals are stored in INI files, so a failure here means that saved settings would be
    // read as another member.
    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iNone), 0);
    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iANTT), 4);
    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iPamcard), 3);
    // For the account type the ordinal is also the number of its code, 0 to 3.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TipoContaToInt(static_cast<tpTipoConta>(i)), i);
    // Checking the first and last members fixes both ends of the range; a member added or removed
    // between them would move cpAleatoria away from 4.
    EXPECT_EQ(TipoChavePixToInt(tpTipoChavePix::cpIndefinido), 0);
    EXPECT_EQ(TipoChavePixToInt(tpTipoChavePix::cpAleatoria), 4);
    EXPECT_EQ(TipoOperacaoPamcardToInt(tpTipoOperacaoPamcard::topFracionada), 2);
    EXPECT_EQ(IndicadorPagamentoPamcardToInt(tpIndicadorPagamentoPamcard::ipPrazo), 1);

    // The document codes are the ordinals in decimal, so the expected text can be computed for 0
    // to 13.
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(TipoDocumentoPamcardToStr(static_cast<tpTipoDocumentoPamcard>(i)),
                  QString::number(i));
    EXPECT_EQ(TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard::tdpAutorizacaoSaida), "13");
    // One past tdpAutorizacaoSaida, which is 13: an unknown document gives an empty code and does
    // not raise.
    EXPECT_TRUE(TipoDocumentoPamcardToStr(static_cast<tpTipoDocumentoPamcard>(14)).isEmpty());
}

// Checks the list of descriptions and the single lookup against the same texts, so the two cannot
// disagree about a position.
TEST(ConversoesCIOT, CargoDescriptions) {
    // Index 0 is empty because tpNaoAplicavel has no description, yet it must stay in the list so
    // that the index equals the ordinal.
    const char* descricoes[] = {"",
                                "Granel sólido - HML",
                                "Granel líquido - HML",
                                "Frigorificada - HML",
                                "Conteinerizada - HML",
                                "Carga Geral - HML",
                                "Neogranel - HML",
                                "Perigosa (granel sólido) - HML",
                                "Perigosa (granel líquido) - HML",
                                "Perigosa (carga frigorificada) - HML",
                                "Perigosa (conteinerizada) - HML",
                                "Perigosa (carga geral) - HML",
                                "Granel pressurizada - HML"};
    const QStringList lista = TipoCargaDescricoes();
    // ASSERT ends the test on a wrong size, because lista.at(i) below requires a valid index.
    // Thirteen entries are the ordinals 0 to 12.
    ASSERT_EQ(lista.size(), 13);
    for (int i = 0; i < 13; ++i) {
        // The descriptions contain accents, hence fromUtf8 and not the fromLatin1 used for the
        // plain names in other tests.
        EXPECT_EQ(lista.at(i), QString::fromUtf8(descricoes[i]));
        EXPECT_EQ(TipoCargaToDescricao(static_cast<tpTipoCarga>(i)),
                  QString::fromUtf8(descricoes[i]));
    }
}

}  // namespace
}  // namespace transport::ciot
