/*
 * Checks the list rules as tables: each case feeds a row and rights to a function and compares the
 * whole result. Linha builds a row that satisfies the channel rules by default, so a case spells
 * out only what it breaks. The tests need no window, database or operator, and share no state.
 * Texts are compared in full for most messages, so a change of wording in the rules must be
 * repeated here.
 */
#include "transport/ciot/telas/core/lista_ciot.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

// The defaults describe an ANTT full-load row with a credential in environment H and no pending
// attempt. Arguments run from the most to the least often varied, which is not the order of the
// struct's fields.
TLinhaListaCIOT Linha(const char* situacao, bool pendente = false, const char* canal = "ANTT",
                      const char* modalidade = "LOTACAO", const char* credencial = "SERIE1",
                      const char* ambiente = "H") {
    // Filled by position, so this list must follow the field order of TLinhaListaCIOT; swapping
    // two QString fields there would still compile. The leading true makes it a current row.
    // fromLatin1 is enough because the codes passed in are plain ASCII.
    return {true,
            QString::fromLatin1(canal),
            QString::fromLatin1(ambiente),
            QString::fromLatin1(credencial),
            QString::fromLatin1(situacao),
            QString::fromLatin1(modalidade),
            pendente};
}

// Covers each situation with and without a pending attempt where that matters, then the missing
// rights, then one broken channel rule at a time.
TEST(ListaCIOT, BotoesPelaLinhaEPelosDireitos) {
    struct Caso {
        const char* nome;
        TLinhaListaCIOT linha;
        bool incluir, editar;
        // Seven flags by position; those left out are false. So {} expects every button disabled,
        // and {true} expects Novo alone, as for a list without a current row.
        TAcoesListaCIOT
            esperado;  // Novo, ficha, declarar, consultar, tentativa, cancelar, encerrar
    };
    // Reading one case: CONFIRMADO with both rights expects {1,1,0,0,0,1,1}, that is new, form,
    // cancel and close. With an attempt pending, a CONFIRMADO row loses cancel and close and gains
    // the two attempt commands, giving {1,1,0,1,1,0,0}. Cases that break a channel rule still
    // expect the form to open.
    const Caso casos[] = {
        {"rascunho", Linha("RASCUNHO"), true, true, {true, true, true, false, false, false, false}},
        {"confirmado",
         Linha("CONFIRMADO"),
         true,
         true,
         {true, true, false, false, false, true, true}},
        {"cancelado",
         Linha("CANCELADO"),
         true,
         true,
         {true, true, false, false, false, false, false}},
        {"encerrado",
         Linha("ENCERRADO"),
         true,
         true,
         {true, true, false, false, false, false, false}},
        // A reserved attempt: only the two ways of settling it.
        {"rascunho pendente",
         Linha("RASCUNHO", true),
         true,
         true,
         {true, true, false, true, true, false, false}},
        {"confirmado pendente",
         Linha("CONFIRMADO", true),
         true,
         true,
         {true, true, false, true, true, false, false}},
        // Without the edit right nothing of the row, even where the rules allow it.
        {"sem edição",
         Linha("CONFIRMADO"),
         true,
         false,
         {true, false, false, false, false, false, false}},
        {"sem edição pendente", Linha("RASCUNHO", true), false, false, {}},
        {"só edição",
         Linha("RASCUNHO"),
         false,
         true,
         {false, true, true, false, false, false, false}},
        // The rules of the channel: modality, credential, environment, channel.
        {"tac agregado",
         Linha("RASCUNHO", false, "ANTT", "TAC_AGREGADO"),
         true,
         true,
         {true, true, false, false, false, false, false}},
        {"sem credencial",
         Linha("CONFIRMADO", false, "EFRETE", "FRACIONADA", " "),
         true,
         true,
         {true, true, false, false, false, false, false}},
        {"produção",
         Linha("RASCUNHO", false, "PAMCARD", "LOTACAO", "X", "P"),
         true,
         true,
         {true, true, false, false, false, false, false}},
        {"pamcard",
         Linha("CONFIRMADO", false, "PAMCARD"),
         true,
         true,
         {true, true, false, false, false, true, true}},
        {"canal desconhecido",
         Linha("RASCUNHO", false, "OUTRO"),
         true,
         true,
         {true, true, false, false, false, false, false}},
        {"sem linha", TLinhaListaCIOT{}, true, true, {true}},
    };
    for (const Caso& c : casos) {
        const TAcoesListaCIOT a = AcoesListaCIOT(c.linha, c.incluir, c.editar);
        // The defaulted operator== compares all seven flags at once. On a failure the case name
        // and the flags are printed as a run of 0 and 1 in the order of esperado.
        EXPECT_EQ(a, c.esperado) << c.nome << ": " << a.Novo << a.AbrirFicha << a.Declarar
                                 << a.ConsultarRetorno << a.EncerrarTentativa << a.Cancelar
                                 << a.Encerrar;
    }
}

// A disabled command's hint names the first rule the row fails.
TEST(ListaCIOT, MotivoDoComandoIndisponivel) {
    // Cases follow the order in which the function tests its rules, each breaking one rule while
    // the earlier ones hold. An empty motivo means the command is enabled.
    const struct {
        TAcaoEnvioCIOT acao;
        TLinhaListaCIOT linha;
        bool editar;
        const char* motivo;
    } casos[] = {
        {TAcaoEnvioCIOT::aeDeclarar, Linha("RASCUNHO"), true, ""},
        {TAcaoEnvioCIOT::aeDeclarar, TLinhaListaCIOT{}, true, "Selecione uma operação da lista."},
        {TAcaoEnvioCIOT::aeDeclarar, Linha("RASCUNHO"), false,
         "Seu usuário não tem o direito de alterar operações de CIOT."},
        {TAcaoEnvioCIOT::aeDeclarar, Linha("RASCUNHO", false, "OUTRO"), true,
         "O canal \"OUTRO\" da operação não é um dos canais de CIOT do sistema (ANTT, EFRETE ou "
         "PAMCARD)."},
        {TAcaoEnvioCIOT::aeDeclarar, Linha("RASCUNHO", false, "PAMCARD", "LOTACAO", "X", "P"), true,
         "O canal PAMCARD da operação está em produção, e o sistema envia ao canal somente em "
         "homologação. Escolha um canal de homologação na \"Central de Configurações\", seção "
         "CIOT."},
        {TAcaoEnvioCIOT::aeDeclarar, Linha("RASCUNHO", false, "EFRETE", "FRACIONADA", " "), true,
         "O canal EFRETE da operação não tem a \"Referência da credencial\": informe-a na "
         "\"Central de Configurações\", seção CIOT."},
        {TAcaoEnvioCIOT::aeCancelar, Linha("RASCUNHO"), true,
         "Só uma operação na situação CONFIRMADO permite este comando; esta está RASCUNHO."},
    };
    for (const auto& c : casos) {
        // The expected text is decoded from UTF-8 because it carries accents; fromLatin1, as used
        // in Linha, would garble it.
        EXPECT_EQ(MotivoAcaoIndisponivelCIOT(c.acao, c.linha, c.editar),
                  QString::fromUtf8(c.motivo))
            << c.motivo;
    }
    // The attempt commands run the opposite way: the row without a pending attempt gets a reason,
    // the pending one gets none.
    EXPECT_EQ(MotivoTentativaIndisponivelCIOT(Linha("RASCUNHO"), true),
              QString::fromUtf8("A operação não tem tentativa pendente."));
    EXPECT_TRUE(MotivoTentativaIndisponivelCIOT(Linha("RASCUNHO", true), true).isEmpty());
    // Any non-blank name silences the notice; no such file has to exist for the test.
    EXPECT_TRUE(AvisoServicosCIOT(QStringLiteral("CIOTServicos.ini")).isEmpty());
    // A single space must count as not configured. Only the part naming section and key is
    // checked, so the rest of the notice can be reworded freely.
    EXPECT_TRUE(AvisoServicosCIOT(QStringLiteral(" "))
                    .contains(QStringLiteral("config.ini, seção [CIOT], chave ArquivoServicos")));
}

TEST(ListaCIOT, TextosDoDialogoDeEvento) {
    // exigePeso is passed as true on purpose, to show below that a cancellation ignores it.
    TTextosEventoCIOT t = TextosEventoCIOT(TAcaoEnvioCIOT::aeCancelar, "123456789012", true);
    EXPECT_EQ(t.Titulo, "Cancelar CIOT 123456789012");
    EXPECT_EQ(t.Orientacao,
              QString::fromUtf8("Confirme que a operação de transporte foi abandonada."));
    EXPECT_EQ(t.Botao, "Cancelar CIOT");
    EXPECT_TRUE(t.Motivo);
    EXPECT_FALSE(t.Peso);  // a cancellation never asks for the weight
    // The whole struct is replaced, so Motivo must come back false and not linger from the
    // cancellation.
    t = TextosEventoCIOT(TAcaoEnvioCIOT::aeEncerrar, "123456789012", true);
    EXPECT_EQ(t.Titulo, "Encerrar CIOT 123456789012");
    EXPECT_EQ(t.Orientacao,
              QString::fromUtf8("Confirme que a operação de transporte foi concluída."));
    EXPECT_EQ(t.Botao, "Encerrar CIOT");
    EXPECT_FALSE(t.Motivo);
    EXPECT_TRUE(t.Peso);
    // For a closing the weight field follows exigePeso in both directions; this is the false side.
    EXPECT_FALSE(TextosEventoCIOT(TAcaoEnvioCIOT::aeEncerrar, "1", false).Peso);

    EXPECT_EQ(TextoManifestosVinculadosCIOT({}), "Nenhum MDF-e vinculado.");
    // Two manifests give two lines with no break at the end, and the situation "A " loses its
    // trailing blank.
    EXPECT_EQ(
        TextoManifestosVinculadosCIOT({{12, 1, "E"}, {30, 2, "A "}}),
        QString::fromUtf8("MDF-e 12 / série 1 — situação E\nMDF-e 30 / série 2 — situação A"));
}

TEST(ListaCIOT, PerguntasEDecisoesDoEncerramentoDaTentativa) {
    // One attempt is reused for the three questions; between them only Acao changes.
    TTentativaCIOT t;
    t.CIOT = "123456789012";
    t.Acao = TAcaoEnvioCIOT::aeCancelar;
    EXPECT_EQ(PerguntaEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT::pePortal, t),
              "O portal da operadora mostra o cancelamento do CIOT 123456789012 registrado?");
    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    EXPECT_EQ(PerguntaEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT::pePortal, t),
              "O portal da operadora mostra o encerramento do CIOT 123456789012 registrado?");
    // Acao is still aeEncerrar and CIOT is still filled, yet neither appears: the release question
    // is the same for every attempt.
    EXPECT_EQ(PerguntaEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT::peLiberar, t),
              QString::fromUtf8("A operadora respondeu sem registro desta tentativa. Encerrar a "
                                "tentativa sem confirmação e liberar a operação para um novo "
                                "envio?"));

    using D = TDecisaoEncerramentoCIOT;
    using P = TPerguntaEncerramentoCIOT;
    // P, D and the table cross both questions with the possible answers.
    struct Caso {
        P pergunta;
        framework::TModalResult resposta;
        D decisao;
    };
    // The pair to watch is mrNo: it decides nothing under peLiberar but means not registered under
    // pePortal. The mrNone case stands for a dialog that ends without any button and must decide
    // nothing.
    const Caso casos[] = {
        {P::peLiberar, framework::mrYes, D::deNaoRegistrado},
        {P::peLiberar, framework::mrNo, D::deCancelar},
        {P::peLiberar, framework::mrCancel, D::deCancelar},
        {P::pePortal, framework::mrYes, D::deRegistrado},
        {P::pePortal, framework::mrNo, D::deNaoRegistrado},
        {P::pePortal, framework::mrCancel, D::deCancelar},
        {P::pePortal, framework::mrNone, D::deCancelar},
    };
    // Question and answer are printed as numbers, since the enum class has no stream output of its
    // own.
    for (const Caso& c : casos)
        EXPECT_EQ(DecisaoEncerramentoTentativaCIOT(c.pergunta, c.resposta), c.decisao)
            << int(c.pergunta) << "/" << c.resposta;
}

}  // namespace
}  // namespace transport
