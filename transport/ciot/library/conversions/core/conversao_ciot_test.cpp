#include "transport/ciot/library/conversions/core/conversao_ciot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot {
namespace {

// One enumeration's published rows: (ordinal, name, code); "-" where the enumeration has no
// such conversion.
struct TLinhaEsperada {
    int ordinal;
    const char* nome;
    const char* codigo;
};

struct TEnumeracao {
    const char* tipo;
    std::vector<TLinhaEsperada> linhas;
    std::function<QString(int)> nome;    // empty: no name conversion
    std::function<QString(int)> codigo;  // empty: no code conversion
    std::function<int(bool&, const QString&)> deCodigo;
};

template <typename E>
std::function<QString(int)> PorOrdinal(QString (*f)(E)) {
    return [f](int i) { return f(static_cast<E>(i)); };
}
template <typename E>
std::function<int(bool&, const QString&)> DeCodigo(E (*f)(bool&, const QString&)) {
    return [f](bool& ok, const QString& s) { return static_cast<int>(f(ok, s)); };
}

std::vector<TEnumeracao> Enumeracoes() {
    return {
        {"tpTipoConta",
         {{0, "Indefinido", "0"},
          {1, "ContaCorrente", "1"},
          {2, "ContaPoupanca", "2"},
          {3, "ContaPagamentos", "3"}},
         PorOrdinal(TipoContaToStr),
         PorOrdinal(TipoContaToCodigo),
         DeCodigo(CodigoToTipoConta)},
        {"tpTipoEmbalagem",
         {{0, "Indefinido", "0"},
          {1, "Bigbag", "1"},
          {2, "Pallet", "2"},
          {3, "Granel", "3"},
          {4, "Container", "4"},
          {5, "Saco", "5"},
          {6, "Caixa", "6"},
          {7, "Unitario", "7"},
          {8, "Fardo", "8"},
          {9, "Tanque", "9"}},
         PorOrdinal(TipoEmbalagemToStr),
         PorOrdinal(TipoEmbalagemToCodigo),
         DeCodigo(CodigoToTipoEmbalagem)},
        {"TpTipoViagem",
         {{0, "Indefinido", "0"},
          {1, "Padrao", "1"},
          {2, "TAC_Agregado", "2"},
          {3, "Frota", "3"},
          {4, "Fracionado", "4"}},
         PorOrdinal(TipoViagemToStr),
         PorOrdinal(TipoViagemToCodigo),
         DeCodigo(CodigoToTipoViagem)},
        {"TpUnidadeDeMedidaDaMercadoria",
         {{0, "Indefinido", "0"}, {1, "Tonelada", "1"}, {2, "Kg", "2"}},
         PorOrdinal(UnidadeDeMedidaToStr),
         PorOrdinal(UnidadeDeMedidaToCodigo),
         DeCodigo(CodigoToUnidadeDeMedida)},
        {"TpViagemTipoDeCalculo",
         {{0, "SemQuebra", "1"}, {1, "QuebraSomenteUltrapassado", "2"}, {2, "QuebraIntegral", "3"}},
         PorOrdinal(ViagemTipoDeCalculoToStr),
         PorOrdinal(ViagemTipoDeCalculoToCodigo),
         DeCodigo(CodigoToViagemTipoDeCalculo)},
        {"TpTipoProporcao",
         {{0, "Nenhum", "0"}, {1, "Porcentagem", "1"}, {2, "Absoluto", "2"}},
         PorOrdinal(TipoProporcaoToStr),
         PorOrdinal(TipoProporcaoToCodigo),
         DeCodigo(CodigoToTipoProporcao)},
        {"TpDiferencaFrete",
         {{0, "SemDiferenca", "1"}, {1, "SomenteUltrapassado", "2"}, {2, "Integral", "3"}},
         PorOrdinal(DiferencaFreteToStr),
         PorOrdinal(DiferencaFreteToCodigo),
         DeCodigo(CodigoToDiferencaFrete)},
        {"TpDiferencaFreteBaseCalculo",
         {{0, "QuantidadeDesembarque", "1"}, {1, "QuantidadeMenor", "2"}},
         PorOrdinal(DiferencaFreteBaseCalculoToStr),
         PorOrdinal(DiferencaFreteBaseCalculoToCodigo),
         DeCodigo(CodigoToDiferencaFreteBaseCalculo)},
        {"TpTipoPagamento",
         {{0, "TransferenciaBancaria", "1"},
          {1, "eFRETE", "2"},
          {2, "Parceiro", "3"},
          {3, "Outros", "4"},
          {4, "DepositoAgendado", "5"}},
         PorOrdinal(TipoPagamentoCIOTToStr),
         PorOrdinal(TipoPagamentoToCodigo),
         DeCodigo(CodigoToTipoPagamento)},
        {"TpTipoCategoriaPagamento",
         {{0, "Adiantamento", "1"},
          {1, "Estadia", "2"},
          {2, "Quitacao", "3"},
          {3, "SemCategoria", "4"},
          {4, "Frota", "5"}},
         PorOrdinal(TipoCategoriaPagamentoToStr),
         PorOrdinal(TipoCategoriaPagamentoToCodigo),
         DeCodigo(CodigoToTipoCategoriaPagamento)},
        {"TpEntregaDocumentacao",
         {{0, "", "0"}, {1, "RedeCredenciada", "1"}, {2, "Cliente", "2"}},
         PorOrdinal(EntregaDocumentacaoToStr),
         PorOrdinal(EntregaDocumentacaoToCodigo),
         DeCodigo(CodigoToEntregaDocumentacao)},
        {"TpTipoRodado",
         {{0, "NaoAplicavel", "0"}, {1, "Truck", "1"}, {2, "Toco", "2"}, {3, "Cavalo", "3"}},
         PorOrdinal(TipoRodadoCIOTToStr),
         PorOrdinal(TipoRodadoToCodigo),
         DeCodigo(CodigoToTipoRodado)},
        {"TpTipoCarroceria",
         {{0, "NaoAplicavel", "0"},
          {1, "Aberta", "1"},
          {2, "FechadaOuBau", "2"},
          {3, "Granelera", "3"},
          {4, "PortaContainer", "4"},
          {5, "Sider", "5"}},
         PorOrdinal(TipoCarroceriaCIOTToStr),
         PorOrdinal(TipoCarroceriaToCodigo),
         DeCodigo(CodigoToTipoCarroceria)},
        {"tpTipoPessoa",
         {{0, "-", "0"}, {1, "-", "1"}, {2, "-", "2"}},
         nullptr,
         PorOrdinal(TipoPessoaToCodigo),
         DeCodigo(CodigoToTipoPessoa)},
        {"tpTipoCarga",
         {{0, "-", "0"},
          {1, "-", "1"},
          {2, "-", "2"},
          {3, "-", "3"},
          {4, "-", "4"},
          {5, "-", "5"},
          {6, "-", "6"},
          {7, "-", "7"},
          {8, "-", "8"},
          {9, "-", "9"},
          {10, "-", "10"},
          {11, "-", "11"},
          {12, "-", "12"}},
         nullptr,
         PorOrdinal(TipoCargaToCodigo),
         DeCodigo(CodigoToTipoCarga)},
    };
}

TEST(ConversoesCIOT, EveryValueToItsNameAndCodeAndBack) {
    for (const TEnumeracao& e : Enumeracoes()) {
        SCOPED_TRACE(e.tipo);
        for (const TLinhaEsperada& l : e.linhas) {
            SCOPED_TRACE(l.ordinal);
            if (e.nome) {
                EXPECT_EQ(e.nome(l.ordinal), QString::fromUtf8(l.nome));
            }
            EXPECT_EQ(e.codigo(l.ordinal), QString::fromUtf8(l.codigo));
            bool ok = false;
            EXPECT_EQ(e.deCodigo(ok, QString::fromUtf8(l.codigo)), l.ordinal);
            EXPECT_TRUE(ok);
        }
        // Past the last member: no text, and an unknown code gives the first member, not found.
        const int fora = static_cast<int>(e.linhas.size());
        if (e.nome) {
            EXPECT_TRUE(e.nome(fora).isEmpty());
        }
        EXPECT_TRUE(e.codigo(fora).isEmpty());
        bool ok = true;
        EXPECT_EQ(e.deCodigo(ok, QStringLiteral("X")), 0);
        EXPECT_FALSE(ok);
    }
}

TEST(ConversoesCIOT, CodesCompareWithoutCaseNamesExactly) {
    bool ok = false;
    EXPECT_EQ(CodigoToTipoRodado(ok, QStringLiteral("1")), TpTipoRodado::trTruck);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CodigoToTipoPagamento(ok, QStringLiteral("0")),
              TpTipoPagamento::TransferenciaBancaria);
    EXPECT_FALSE(ok);  // its codes start at 1
    EXPECT_EQ(CodigoToTipoCarga(ok, QStringLiteral("13")), tpTipoCarga::tpNaoAplicavel);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CodigoToTipoCarga(ok, QStringLiteral("12")), tpTipoCarga::tpGranelPressurizada);
    EXPECT_TRUE(ok);
}

// The name-to-value conversions: every published name, then texts that must raise.
TEST(ConversoesCIOT, NamesToValuesRaiseForAnUnknownText) {
    const char* rodados[] = {"NaoAplicavel", "Truck", "Toco", "Cavalo"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StrToTipoRodadoCIOT(QString::fromLatin1(rodados[i])),
                  static_cast<TpTipoRodado>(i));
    const char* carrocerias[] = {"NaoAplicavel", "Aberta",         "FechadaOuBau",
                                 "Granelera",    "PortaContainer", "Sider"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(StrToTipoCarroceriaCIOT(QString::fromLatin1(carrocerias[i])),
                  static_cast<TpTipoCarroceria>(i));
    const char* proprietarios[] = {"TAC", "ETC", "CTC"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(StrToTipoProprietario(QString::fromLatin1(proprietarios[i])),
                  static_cast<TpTipoProprietario>(i));
    const char* estados[] = {"EmViagem", "Encerrado", "Cancelado"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(StrToEstadoCIOT(QString::fromLatin1(estados[i])), static_cast<tpEstadoCIOT>(i));
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(StrToTipoCarga(QString::number(i)), static_cast<tpTipoCarga>(i));
        EXPECT_EQ(TipoCargaToStr(static_cast<tpTipoCarga>(i)), QString::number(i));
    }

    struct TFalha {
        std::function<void()> converter;
        const char* mensagem;
    };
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
        try {
            f.converter();
            ADD_FAILURE() << "no exception";
        } catch (const dfe::EFxException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(f.mensagem));
        }
    }
}

TEST(ConversoesCIOT, OperationsByOrdinalAndName) {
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
    static_assert(std::size(nomes) == kMembrosTpOperacao);
    for (int i = 0; i < kMembrosTpOperacao; ++i) {
        SCOPED_TRACE(i);
        const TpOperacao op = IntToTpOperacao(i);
        EXPECT_EQ(TpOperacaoToInt(op), i);
        EXPECT_EQ(TpOperacaoToStr(op), QString::fromLatin1(nomes[i]));
    }
    EXPECT_EQ(TpOperacaoToStr(TpOperacao::opRegistrarQtdeMercadoriaDesembarque),
              "RegistrarQtdeMercadoriaDesembarque");
}

TEST(ConversoesCIOT, LayoutsVersionsAndOrdinals) {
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
    EXPECT_TRUE(LayOutCIOTToServico(static_cast<TLayOutCIOT>(8)).isEmpty());

    EXPECT_EQ(VersaoCIOTToInt(TVersaoCIOT::ve500), 5);
    EXPECT_EQ(VersaoCIOTToInt(static_cast<TVersaoCIOT>(1)), 0);
    EXPECT_DOUBLE_EQ(VersaoCIOTToDbl(TVersaoCIOT::ve500), 5.00);

    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iNone), 0);
    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iANTT), 4);
    EXPECT_EQ(static_cast<int>(TCIOTIntegradora::iPamcard), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TipoContaToInt(static_cast<tpTipoConta>(i)), i);
    EXPECT_EQ(TipoChavePixToInt(tpTipoChavePix::cpIndefinido), 0);
    EXPECT_EQ(TipoChavePixToInt(tpTipoChavePix::cpAleatoria), 4);
    EXPECT_EQ(TipoOperacaoPamcardToInt(tpTipoOperacaoPamcard::topFracionada), 2);
    EXPECT_EQ(IndicadorPagamentoPamcardToInt(tpIndicadorPagamentoPamcard::ipPrazo), 1);

    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(TipoDocumentoPamcardToStr(static_cast<tpTipoDocumentoPamcard>(i)),
                  QString::number(i));
    EXPECT_EQ(TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard::tdpAutorizacaoSaida), "13");
    EXPECT_TRUE(TipoDocumentoPamcardToStr(static_cast<tpTipoDocumentoPamcard>(14)).isEmpty());
}

TEST(ConversoesCIOT, CargoDescriptions) {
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
    ASSERT_EQ(lista.size(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(lista.at(i), QString::fromUtf8(descricoes[i]));
        EXPECT_EQ(TipoCargaToDescricao(static_cast<tpTipoCarga>(i)),
                  QString::fromUtf8(descricoes[i]));
    }
}

}  // namespace
}  // namespace transport::ciot
