/*
 * Tests how a component's bank object follows the collection type: which layout object it holds,
 * when the change callback fires, what a pending layout refuses and where the payment place text
 * comes from. Those cases build a fresh TFxBoleto and work through Banco(). The mapping from a
 * file's bank number to a type is tested through the static GetTipoCobranca, which needs no
 * component. The last case pins configuration names and enumeration values that a reordering would
 * shift.
 */
#include "banking/boleto/core/fx_banco.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_banco_pendente.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

TEST(Banco, SemComponenteERecusado) {
    EXPECT_THROW(TFxBanco(nullptr), EFxBoleto);
}

TEST(Banco, MesmoTipoMantemOLeiauteEOutroTroca) {
    TFxBoleto b;
    int avisos = 0;
    b.OnQuandoAlterarBanco = [&](TFxBanco&) { ++avisos; };
    b.Banco().SetTipoCobranca(cobBradesco);
    // The address is kept, not the type, so that a layout rebuilt for the same type would be
    // noticed. The callback count must stay at 1 for the same reason.
    TFxBancoClass* primeiro = &b.Banco().BancoClass();
    b.Banco().SetTipoCobranca(cobBradesco);
    EXPECT_EQ(&b.Banco().BancoClass(), primeiro);
    EXPECT_EQ(avisos, 1);
}

TEST(Banco, TodosOsTiposPodemSerSelecionados) {
    TFxBoleto b;
    // One component goes through all types from 1 up, so each step is also a change from the type
    // before it.
    for (int i = 1; i < kQuantidadeTiposCobranca; ++i) {
        const auto tipo = static_cast<TFxTipoCobranca>(i);
        b.Banco().SetTipoCobranca(tipo);
        EXPECT_EQ(b.Banco().TipoCobranca(), tipo);
        EXPECT_EQ(b.Banco().TamanhoMaximoNossoNum(), 10);
        EXPECT_EQ(b.Banco().TamanhoAgencia(), 4);
        EXPECT_EQ(b.Banco().TamanhoConta(), 10);
        auto* pendente = dynamic_cast<TFxBancoPendente*>(&b.Banco().BancoClass());
        // Compares two booleans: cobBancoSisprimeAPI must have a class other than
        // TFxBancoPendente, and every other type in the loop must have that one.
        EXPECT_EQ(pendente == nullptr, tipo == cobBancoSisprimeAPI) << i;
    }
    // Reads the state the loop left behind, so it depends on cobBancoSisprimeAPI being the last
    // type. A type added after it changes what is checked here.
    EXPECT_EQ(b.Banco().Numero(), 0);  // cobBancoSisprimeAPI: no bank
}

TEST(Banco, LeiautePendenteRecusaOperacoesNomeandoOBanco) {
    TFxBoleto b;
    b.Banco().SetTipoCobranca(cobBancoInter);
    TFxTitulo* t = b.CriarTituloNaLista();
    // Caught by hand because the message matters too: it must name both the type and its layout
    // class. FAIL() covers the case where nothing is thrown.
    try {
        b.Banco().MontarCodigoBarras(*t);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("cobBancoInter (TFxBancoInter)")));
    }
    QStringList remessa;
    EXPECT_THROW(b.Banco().GerarRegistroHeader400(1, remessa), EFxBoleto);
    EXPECT_THROW(b.Banco().LerRetorno240(remessa), EFxBoleto);
    EXPECT_THROW(b.Banco().BancoClass().CalcularDigitoVerificador(*t), EFxBoleto);
    t->SetNossoNumero(QStringLiteral("123"));  // sizes are the base class's
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("0000000123"));
}

TEST(Banco, LocalPagamentoSegueOBancoSalvoSeDefinidoDeFora) {
    // Declared before the component, so it is destroyed after it and outlasts the layout the
    // component selects.
    teste::LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    EXPECT_EQ(b.Banco().LocalPagamento(),
              QStringLiteral("Pagar preferencialmente nas agencias do Não definido"));
    b.Banco().SetTipoCobranca(cobBancoInter);
    EXPECT_EQ(b.Banco().LocalPagamento(),
              QStringLiteral("Pagar preferencialmente nas agencias do BANCO TESTE"));
    // A text set by hand must survive a later change of bank; otherwise the switch to cobNenhum
    // would bring back the "Não definido" wording.
    b.Banco().SetLocalPagamento(QStringLiteral("Em qualquer banco"));
    b.Banco().SetTipoCobranca(cobNenhum);
    EXPECT_EQ(b.Banco().LocalPagamento(), QStringLiteral("Em qualquer banco"));
}

struct CasoBanco {
    int numero;
    const char* carteira;
    TFxTipoCobranca tipo;
};

class TipoPorBanco : public ::testing::TestWithParam<CasoBanco> {};
TEST_P(TipoPorBanco, MapeiaONumeroDoArquivo) {
    EXPECT_EQ(TFxBoleto::GetTipoCobranca(GetParam().numero, QLatin1String(GetParam().carteira)),
              GetParam().tipo);
}
// Bank 237 with wallet "x" shows that the wallet is not parsed where the number alone decides.
// Banks 643 and 637 are listed once per outcome, with 1 and 7 standing for the wallets that have
// no branch of their own.
INSTANTIATE_TEST_SUITE_P(
    Bancos, TipoPorBanco,
    ::testing::Values(CasoBanco{237, "x", cobBradesco}, CasoBanco{1, "0", cobBancoDoBrasil},
                      CasoBanco{748, "0", cobSicred}, CasoBanco{756, "0", cobBancoob},
                      CasoBanco{643, "9", cobBancoPineBradesco}, CasoBanco{643, "1", cobBancoPine},
                      CasoBanco{637, "109", cobBancoSofisaItau},
                      CasoBanco{637, "121", cobBancoSofisa},
                      CasoBanco{637, "7", cobBancoSofisaSantander}));

TEST(TipoPorBanco, NumeroDesconhecidoOuCarteiraNaoNumerica) {
    try {
        TFxBoleto::GetTipoCobranca(999, QStringLiteral("0"));
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao configurar o tipo de cobrança.\nNúmero do "
                                               "Banco inválido: 999"));
    }
    // Bank 643 needs a numeric wallet, so "AB" throws where the same text would do no harm for
    // bank 237.
    EXPECT_THROW(TFxBoleto::GetTipoCobranca(643, QStringLiteral("AB")), EFxBoleto);
}

TEST(TipoCobranca, NomesDaConfiguracao) {
    EXPECT_EQ(TipoCobrancaPorNome(QStringLiteral("cobSicred")), cobSicred);
    EXPECT_EQ(TipoCobrancaPorNome(QStringLiteral("cobBancoPetraBradesco")), cobBancoPetraBradesco);
    // An unknown name gives an empty optional, not a default type.
    EXPECT_FALSE(TipoCobrancaPorNome(QStringLiteral("cobInexistente")).has_value());
    EXPECT_EQ(ClasseLayoutTipoCobranca(cobBancoSicoob), QStringLiteral("TFxBancoSicoob"));
    EXPECT_EQ(NomeTipoOcorrencia(toTipoOcorrenciaNenhum), QStringLiteral("toTipoOcorrenciaNenhum"));
    EXPECT_EQ(static_cast<int>(toTipoOcorrenciaNenhum), 302);
    EXPECT_EQ(static_cast<int>(toRetornoConfirmacaoInstrucaoAnuencia), 345);
}

}  // namespace
}  // namespace banking
