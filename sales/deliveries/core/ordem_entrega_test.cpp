// The save control of the delivery-order tabs, the situation checks of sales-order delivery
// orders, what the list does after a change, and the customer's document on paper.
#include "sales/deliveries/core/ordem_entrega.h"

#include "platform/base/erro.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

namespace msg = mensagens_ordem_entrega;

TEST(ExecutarGravacaoOrdemTest, AnUnknownOutcomeOrARunningSaveStopsTheNextOne) {
    TControleGravacaoOrdem c;
    // A refused save returns false but leaves the outcome known, so the same control can be used
    // again just below.
    EXPECT_FALSE(ExecutarGravacaoOrdem(c, [] { return 1; }));
    EXPECT_FALSE(c.FIndeterminada);
    int chamadas = 0;
    // A second save asked while one runs does nothing.
    EXPECT_TRUE(ExecutarGravacaoOrdem(c, [&] {
        ++chamadas;
        EXPECT_TRUE(c.FEmAndamento);
        // Asks for a save from inside the running one. The inner step would raise chamadas to 2,
        // so the count of 1 checked afterwards proves it was not called.
        EXPECT_FALSE(ExecutarGravacaoOrdem(c, [&] { return ++chamadas, 0; }));
        return 0;
    }));
    EXPECT_EQ(chamadas, 1);
    EXPECT_FALSE(c.FEmAndamento);
    EXPECT_FALSE(ExecutarGravacaoOrdem(c, [] { return 2; }));
    EXPECT_TRUE(c.FIndeterminada);
    // After outcome 2 the step itself must not run, which the unchanged count shows; the return
    // value alone could not tell this from a refusal.
    EXPECT_FALSE(ExecutarGravacaoOrdem(c, [&] { return ++chamadas, 0; }));
    EXPECT_EQ(chamadas, 1);
    // A step that raises leaves no save running.
    TControleGravacaoOrdem d;
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit TGravarOrdem.
    EXPECT_THROW(ExecutarGravacaoOrdem(d, []() -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_FALSE(d.FEmAndamento);
}

TEST(ValidarAlteracaoSituacaoOrdemTest, RefusalsByActionSituationAndObservation) {
    // The blanks at both ends show that the trimmed length counts: the first text has exactly the
    // 15 characters required, the second has 16 with its blanks but 14 without.
    const QString quinze = " 123456789012345 ";
    const QString quatorze = " 12345678901234 ";
    struct Caso {
        int acao;
        QString situacao, observacao;
        bool impedimentos;
        QString erro;
    } casos[] = {
        {kAcaoCancelarOrdem, "A", quinze, false, {}},
        {kAcaoCancelarOrdem, "A", quatorze, false, msg::kMotivoCancelamento},
        {kAcaoCancelarOrdem, "A", quinze, true, msg::kPedidoEntregue},
        {kAcaoCancelarOrdem, "", quinze, false, msg::kNaoAberta},
        {kAcaoFinalizarOrdem, "A", quinze, false, {}},
        {kAcaoFinalizarOrdem, "A", quatorze, false, msg::kObservacaoEntrega},
        {kAcaoFinalizarOrdem, "A", quinze, true, msg::kPedidoNaoEntregue},
        {kAcaoFinalizarOrdem, "C", quinze, false, msg::kNaoAberta},
    };
    for (const Caso& c : casos) {
        // Stays empty when nothing is raised, which is what the accepted cases expect.
        QString erro;
        try {
            ValidarAlteracaoSituacaoOrdem(c.acao, c.situacao, c.observacao, c.impedimentos);
        } catch (const platform::base::EErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, c.erro) << c.acao << c.situacao.toStdString();
    }
}

TEST(ConcluirAlteracaoSituacaoOrdemTest, TheActionsByResultAndRefresh) {
    // Each callback adds its name to a list, so the expected text fixes both which actions run and
    // their order. In "falha(1:lista)" the 1 says the change was made and "lista" is the error's
    // text.
    struct Caso {
        int resultado;
        bool falhaAtualizar;
        QString esperado;
    } casos[] = {
        {0, false, "atualizar sucesso"},
        {1, false, "atualizar"},
        {2, false, "indeterminado atualizar"},
        {0, true, "atualizar falha(1:lista)"},
        {2, true, "indeterminado atualizar falha(0:lista)"},
    };
    for (const Caso& c : casos) {
        QStringList feito;
        ConcluirAlteracaoSituacaoOrdem(
            c.resultado, [&] { feito << "indeterminado"; },
            [&] {
                feito << "atualizar";
                if (c.falhaAtualizar)
                    throw platform::base::EErro("lista");
            },
            [&] { feito << "sucesso"; },
            [&](bool feita, const QString& t) {
                feito << QString("falha(%1:%2)").arg(int(feita)).arg(t);
            });
        EXPECT_EQ(feito.join(' '), c.esperado) << c.resultado;
    }
}

TEST(DocumentoOrdemTest, MaskAndLabelByLength) {
    EXPECT_EQ(MascararDocumentoOrdem("12345678901"), "123.456.789-01");
    EXPECT_EQ(RotuloDocumentoOrdem("12345678901"), "CPF :");
    EXPECT_EQ(MascararDocumentoOrdem("12345678000199"), "12.345.678/0001-99");
    EXPECT_EQ(RotuloDocumentoOrdem("12345678000199"), "CNPJ :");
    // Any other length passes through unmasked, and the label falls back to CPF.
    EXPECT_EQ(MascararDocumentoOrdem("1234"), "1234");
    EXPECT_EQ(RotuloDocumentoOrdem("1234"), "CPF :");
}

}  // namespace
}  // namespace sales
