// The manifestation session over scripted senders and recorders: each answer's state and
// stored result, a rejection leaving room for a new choice, a send without a conclusive answer
// blocking the key, and a held answer stored again without a second send.
#include "purchasing/distribution/core/fluxo_manifestacao_dfe.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

namespace m = mensagens_manifestacao;
using E = TEstadoManifestacaoDFe;

struct TCasoResposta {
    const char* nome;
    int codigo;      // the sender's result code; -1: the sender raises "no answer"
    E estado;        // the state after the run
    QString erro;    // the message raised, empty when none
    int gravado;     // the code handed to the recorder, 0 when it is not called
    QString motivo;  // the reason handed to the recorder
};

TEST(ManifestacaoDFe, EachAnswerEndsInItsStateAndStoresWhatTheServiceSaid) {
    const TCasoResposta casos[] = {
        {"135 registered", 135, E::emGravada, {}, 135, QStringLiteral("Evento registrado")},
        {"136 registered, not linked",
         136,
         E::emGravada,
         {},
         136,
         QStringLiteral("Evento registrado")},
        {"573 duplicate: manifested by another application",
         573,
         E::emGravada,
         {},
         9999,
         m::kManifestadaFora},
        {"a rejection keeps the key available",
         650,
         E::emDisponivel,
         QStringLiteral("A SEFAZ rejeitou a manifestação (650). Evento registrado"),
         0,
         {}},
        {"a batch refused as a whole is a rejection",
         215,
         E::emDisponivel,
         QStringLiteral("A SEFAZ rejeitou a manifestação (215). Evento registrado"),
         0,
         {}},
        {"no conclusive answer blocks the key",
         -1,
         E::emSemRetorno,
         m::kSemRetorno.arg(QStringLiteral("Timeout")),
         0,
         {}},
    };
    for (const TCasoResposta& c : casos) {
        SCOPED_TRACE(c.nome);
        TSessaoManifestacaoDFe s;
        TRetornoManifestacaoDFe gravado;
        int gravacoes = 0;
        QString erro;
        try {
            ProcessarManifestacao(
                s,
                [&](TRetornoManifestacaoDFe& r) {
                    if (c.codigo < 0)
                        throw EManifestacaoSemRetorno(
                            m::kSemRetorno.arg(QStringLiteral("Timeout")));
                    r.Codigo = c.codigo;
                    r.Motivo = QStringLiteral("Evento registrado");
                    r.Protocolo = QStringLiteral("135270000000001");
                    r.XML = QStringLiteral("<procEventoNFe/>");
                    r.DataHora = QDateTime(QDate(2027, 3, 10), QTime(10, 1));
                },
                [&](const TRetornoManifestacaoDFe& r) {
                    ++gravacoes;
                    gravado = r;
                });
        } catch (const platform::base::EErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(s.Estado, c.estado);
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(gravacoes, c.gravado ? 1 : 0);
        EXPECT_EQ(gravado.Codigo, c.gravado);
        EXPECT_EQ(gravado.Motivo, c.motivo);
        if (c.gravado == 9999) {
            // The duplicate's answer is cleared: its time, protocol and XML are not stored.
            EXPECT_FALSE(gravado.DataHora.isValid());
            EXPECT_TRUE(gravado.Protocolo.isEmpty());
            EXPECT_TRUE(gravado.XML.isEmpty());
        } else if (c.gravado) {
            EXPECT_EQ(gravado.Protocolo, "135270000000001");
            EXPECT_EQ(gravado.XML, "<procEventoNFe/>");
        }
    }
}

TEST(ManifestacaoDFe, TheSessionGuardsAgainstSendingTwice) {
    int envios = 0;
    int codigo = 650;
    const TEnviarManifestacao enviar = [&](TRetornoManifestacaoDFe& r) {
        ++envios;
        r.Codigo = codigo;
        r.Motivo = QStringLiteral("Rejeicao");
    };
    bool falharGravacao = true;
    int gravacoes = 0;
    const TGravarManifestacao gravar = [&](const TRetornoManifestacaoDFe& r) {
        ++gravacoes;
        EXPECT_EQ(r.Codigo, 135);
        if (falharGravacao)
            throw std::runtime_error("lock conflict");
    };

    // A rejection, then a new choice accepted whose storing fails: the answer is held.
    TSessaoManifestacaoDFe s;
    EXPECT_THROW(ProcessarManifestacao(s, enviar, gravar), framework::EInvalidOpException);
    EXPECT_EQ(s.Estado, E::emDisponivel);
    codigo = 135;
    EXPECT_THROW(ProcessarManifestacao(s, enviar, gravar), std::runtime_error);
    EXPECT_EQ(s.Estado, E::emPendenteDeGravacao);
    EXPECT_EQ(s.Retorno.Codigo, 135);
    EXPECT_EQ(envios, 2);

    // "Gravar retorno": only the store runs, with the answer held.
    falharGravacao = false;
    ProcessarManifestacao(s, enviar, gravar);
    EXPECT_EQ(s.Estado, E::emGravada);
    EXPECT_EQ(envios, 2) << "no second request";
    EXPECT_EQ(gravacoes, 2);
    ProcessarManifestacao(s, enviar, gravar);
    EXPECT_EQ(gravacoes, 2) << "stored: nothing more to do";

    // A send without a conclusive answer: the key is blocked for good.
    TSessaoManifestacaoDFe b;
    const TEnviarManifestacao semRetorno = [&](TRetornoManifestacaoDFe&) {
        ++envios;
        throw EManifestacaoSemRetorno(m::kSemResultadoIndividual);
    };
    EXPECT_THROW(ProcessarManifestacao(b, semRetorno, gravar), EManifestacaoSemRetorno);
    EXPECT_EQ(b.Estado, E::emSemRetorno);
    try {
        ProcessarManifestacao(b, enviar, gravar);
        ADD_FAILURE() << "sent again";
    } catch (const EManifestacaoSemRetorno& e) {
        EXPECT_EQ(e.Mensagem(), m::kConfiraSituacao);
    }
    EXPECT_EQ(envios, 3);

    // Any other failure of the sender (the company missing) leaves the key available.
    TSessaoManifestacaoDFe c;
    EXPECT_THROW(
        ProcessarManifestacao(
            c, [](TRetornoManifestacaoDFe&) { throw std::runtime_error("empresa"); }, gravar),
        std::runtime_error);
    EXPECT_EQ(c.Estado, E::emDisponivel);
}

}  // namespace
}  // namespace purchasing
