// The authorisation flow with injected steps, the decision of a situation query, the run of an
// event and the checks of the cancellation and closing tabs.
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace transport {
namespace {

namespace msg = mensagens_autorizacao_mdfe;
using A = TAcaoConsultaMDFe;

// Both keys have 44 characters, the length a re-send offer requires. Where kOutra is refused, the
// cause is therefore the comparison of keys and not the length.
const QString kChave = QStringLiteral("35270111222333000181580010000000011123456780");
const QString kOutra = QStringLiteral("35270111222333000181580010000000021123456781");

// The empty default stands for a run that threw nothing.
struct Resultado {
    QString tipo;  // "", "nao enviado" or "indeterminado"
    QString mensagem;
};

// Each row makes at most one step go wrong and leaves the others working. The log of steps then
// shows how far the chain went, which proves for instance that a failed key storage sends nothing.
TEST(AutorizacaoMDFe, EachFailingStepIsSortedAndOnlyAnAuthorisationIsRecorded) {
    struct Caso {
        const char* nome;
        std::function<TDocumentoAssinadoMDFe()> preparar;
        std::function<void()> gravar;
        std::function<TRetornoAutorizacaoMDFe()> transmitir;
        std::function<void()> registrar;
        const char* tipo;
        QString mensagem;
        // The steps expected in the log, in order. Preparation is not logged, so a failure there
        // leaves the list empty.
        QStringList passos;
    };
    const auto preparado = [] { return TDocumentoAssinadoMDFe{kChave, "<MDFe/>"}; };
    const auto nada = [] {};
    // Builds a transmission step for a given status. The inner function captures the code and key
    // by value because it runs long after this call has returned.
    const auto retorno = [](int codigo, const QString& chave = kChave) {
        return [codigo, chave] {
            TRetornoAutorizacaoMDFe r;
            r.Chave = chave;
            r.Protocolo.Codigo = codigo;
            r.Protocolo.Motivo = codigo == 204 ? "Rejeicao: Duplicidade de MDF-e" : "Autorizado";
            // Only an authorisation carries a protocol, as in the authority's answers.
            r.Protocolo.Protocolo = codigo == 100 ? "935270000000001" : "";
            return r;
        };
    };
    // In the row where recording fails, "registrar E" is still expected, since the step is logged
    // before it throws. The 204 and the foreign key both stop after the transmission, but the
    // first is a definite refusal and the second an unknown outcome.
    const Caso casos[] = {
        {"preparação",
         []() -> TDocumentoAssinadoMDFe { throw EAutorizacaoMDFe("sem descarregamento"); },
         nada,
         retorno(100),
         nada,
         "nao enviado",
         "sem descarregamento",
         {}},
        {"gravação da chave",
         preparado,
         [] { throw platform::base::EErro(msg::kChaveJaGravada); },
         retorno(100),
         nada,
         "nao enviado",
         msg::kEnvioNaoIniciado.arg(msg::kChaveJaGravada),
         {"gravar"}},
        {"transmissão",
         preparado,
         nada,
         []() -> TRetornoAutorizacaoMDFe { throw std::runtime_error("Tempo esgotado"); },
         nada,
         "indeterminado",
         msg::kConsulteAChave.arg(kChave, "Tempo esgotado"),
         {"gravar", "transmitir"}},
        {"sem status",
         preparado,
         nada,
         retorno(0),
         nada,
         "indeterminado",
         msg::kSemSituacao.arg(kChave),
         {"gravar", "transmitir"}},
        {"recusa 204",
         preparado,
         nada,
         retorno(204),
         nada,
         "nao enviado",
         msg::kRetornoEnvio.arg(204).arg("Rejeicao: Duplicidade de MDF-e"),
         {"gravar", "transmitir"}},
        {"outra chave",
         preparado,
         nada,
         retorno(100, kOutra),
         nada,
         "indeterminado",
         msg::kChaveDifere.arg(kChave),
         {"gravar", "transmitir"}},
        {"registro",
         preparado,
         nada,
         retorno(100),
         [] { throw platform::base::EErro("Não foi possível confirmar a gravação."); },
         "indeterminado",
         msg::kAutorizouSemGravar.arg("935270000000001", kChave,
                                      "Não foi possível confirmar a gravação."),
         {"gravar", "transmitir", "registrar E"}},
        {"autorizado",
         preparado,
         nada,
         retorno(100),
         nada,
         "",
         QString(),
         {"gravar", "transmitir", "registrar E"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Declared inside the loop so that each case starts with an empty log.
        QStringList passos;
        Resultado r;
        try {
            // Each wrapper checks what the chain hands over and logs its name before calling the
            // function of the case, so that a step that throws is logged as well.
            TEnvioMDFeEmPassos envio(
                c.preparar,
                [&](int n, int s, const QString& chave, const QString& xml) {
                    // The values 1 and 2 differ on purpose of the check: swapped number and series
                    // would be noticed.
                    EXPECT_EQ(n, 1);
                    EXPECT_EQ(s, 2);
                    EXPECT_EQ(chave, kChave);
                    EXPECT_EQ(xml, "<MDFe/>");
                    passos << "gravar";
                    c.gravar();
                },
                [&] {
                    passos << "transmitir";
                    return c.transmitir();
                },
                [&](int, int, const TRetornoMDFe& p, const QString& situacao,
                    const QString& chave) {
                    // Recording is reached only for a 100 with the sent key, so the protocol and
                    // key can be fixed here for all rows.
                    EXPECT_EQ(p.Protocolo, "935270000000001");
                    EXPECT_EQ(chave, kChave);
                    passos << "registrar " + situacao;
                    c.registrar();
                });
            AutorizarMDFe(1, 2, envio);
        } catch (const EAutorizacaoIndeterminadaMDFe& e) {
            // This type is tried before EAutorizacaoMDFe so that an unknown outcome is not
            // labelled as not sent.
            r = {"indeterminado", e.Mensagem()};
        } catch (const EAutorizacaoMDFe& e) {
            r = {"nao enviado", e.Mensagem()};
        }
        // The type, the text and the steps are compared together: the right exception after a
        // wrong sequence would still fail.
        EXPECT_EQ(r.tipo, QString::fromUtf8(c.tipo));
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(passos, c.passos);
    }
}

TEST(AutorizacaoMDFe, TheSituationQueryLeadsToOneDecision) {
    // The three returns carry different protocols and XML: none in the overall answer, one ending
    // in 001 in the authorisation and one ending in 009 in the document. The expected protocol of
    // each row therefore tells which return was chosen.
    const auto resposta = [](int codigo) {
        TRespostaConsultaMDFe r;
        r.Chave = kChave;
        r.ChaveProtocolo = kChave;
        r.ChaveDocumento = kChave;
        r.Retorno.Codigo = codigo;
        r.Retorno.Motivo = "do fisco";
        r.Retorno.XML = "<retConsSitMDFe/>";
        // Copied after the code and reason are set, so the copy has them too and only the protocol
        // and XML need changing.
        r.ProtocoloAutorizacao = r.Retorno;
        r.ProtocoloAutorizacao.Protocolo = "935270000000001";
        r.ProtocoloAutorizacao.XML = "<mdfeProc/>";
        r.ProtocoloDocumento = r.Retorno;
        r.ProtocoloDocumento.Protocolo = "935270000000009";
        r.ProtocoloDocumento.XML = "<MDFe/>";
        return r;
    };
    struct Caso {
        const char* nome;
        TRespostaConsultaMDFe resposta;
        A acao;
        const char* situacao;
        QString protocolo;
        QString motivo;
    };
    // A 100 and a 132 must take the protocol ending in 001, the denials the one ending in 009 with
    // a fixed reason, and the others keep the overall answer, which has no protocol.
    std::vector<Caso> casos = {
        {"100", resposta(100), A::acmGravarProtocolo, "E", "935270000000001", "do fisco"},
        {"132", resposta(132), A::acmGravarProtocolo, "F", "935270000000001", "do fisco"},
        {"101", resposta(101), A::acmGravarCancelamento, "", "", "do fisco"},
        {"110", resposta(110), A::acmGravarProtocolo, "D", "935270000000009",
         "110 - MDF-e denegado"},
        {"301", resposta(301), A::acmGravarProtocolo, "D", "935270000000009",
         QString::fromUtf8("301 - Irregularidade fiscal do emitente")},
        {"302", resposta(302), A::acmGravarProtocolo, "D", "935270000000009",
         QString::fromUtf8("302 - Irregularidade fiscal do destinatário")},
        {"217", resposta(217), A::acmOferecerReenvio, "", "", "do fisco"},
        {"outro", resposta(999), A::acmSemAlteracao, "", "", "do fisco"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // These arguments meet every local condition for a re-send, so the 217 row yields the
        // offer while the other codes must ignore it.
        const TResultadoConsultaMDFe r =
            AvaliarConsultaMDFe(c.resposta, "A", kChave, "<MDFe><Signature/></MDFe>", "");
        EXPECT_EQ(r.Acao, c.acao);
        EXPECT_EQ(r.Situacao, QString::fromLatin1(c.situacao));
        EXPECT_EQ(r.Chave, kChave);
        EXPECT_EQ(r.Retorno.Protocolo, c.protocolo);
        EXPECT_EQ(r.Retorno.Motivo, c.motivo);
    }
    EXPECT_EQ(AvaliarConsultaMDFe(resposta(101), "E", kChave, "x", "y").Retorno.XML,
              "<retConsSitMDFe/>")
        << "the raw answer is the cancellation's XML";

    // 100 and 132 without a usable protocol of the queried key.
    for (int codigo : {100, 132}) {
        // A protocol of spaces only must be treated as missing.
        TRespostaConsultaMDFe semProtocolo = resposta(codigo);
        semProtocolo.ProtocoloAutorizacao.Protocolo = "  ";
        TRespostaConsultaMDFe outraChave = resposta(codigo);
        // Here the protocol itself is filled in, so only the mismatch of keys can cause the error.
        outraChave.ChaveProtocolo = kOutra;
        for (const auto& r : {semProtocolo, outraChave}) {
            try {
                AvaliarConsultaMDFe(r, "A", kChave, "x", "");
                // Reached only when nothing was thrown, which is itself the failure.
                ADD_FAILURE() << codigo;
            } catch (const platform::base::EErro& e) {
                EXPECT_EQ(e.Mensagem(), msg::kSemProtocolo);
            }
        }
    }

    // Every condition of the re-send offer.
    struct Oferta {
        const char* nome;
        int codigo;
        const char* situacao;
        QString chave;
        const char* autorizado;
        const char* assinado;
        QString respostaChave;
        bool oferece;
    };
    // Each row after the first breaks a single condition, so every condition is shown to matter by
    // itself. In the 43-character row both keys are shortened alike, which keeps them equal and
    // leaves only the length to fail.
    const Oferta ofertas[] = {
        {"todas", 217, "A", kChave, "", "<MDFe/>", kChave, true},
        {"outro status", 100, "A", kChave, "", "<MDFe/>", kChave, false},
        {"já autorizado", 217, "E", kChave, "", "<MDFe/>", kChave, false},
        {"chave de 43", 217, "A", kChave.left(43), "", "<MDFe/>", kChave.left(43), false},
        {"outra chave", 217, "A", kChave, "", "<MDFe/>", kOutra, false},
        {"sem assinado", 217, "A", kChave, "", "  ", kChave, false},
        {"com autorizado", 217, "A", kChave, "<mdfeProc/>", "<MDFe/>", kChave, false},
    };
    for (const Oferta& o : ofertas) {
        SCOPED_TRACE(o.nome);
        EXPECT_EQ(PodeOferecerReenvioMDFe(o.codigo, o.situacao, o.chave, o.autorizado, o.assinado,
                                          o.respostaChave),
                  o.oferece);
        // Only a 217 makes AvaliarConsultaMDFe consider an offer, so the row with another status
        // is checked on the predicate alone.
        if (o.codigo == 217) {
            TRespostaConsultaMDFe r = resposta(217);
            r.Chave = o.respostaChave;
            // The two functions take the XML texts in opposite order: signed before authorised
            // here, authorised before signed in PodeOferecerReenvioMDFe. All are strings, so a
            // swap would compile.
            EXPECT_EQ(AvaliarConsultaMDFe(r, o.situacao, o.chave, o.assinado, o.autorizado).Acao,
                      o.oferece ? A::acmOferecerReenvio : A::acmSemAlteracao);
        }
    }
    // Spaces only count as no authorised XML, so the signed one is returned.
    EXPECT_EQ(XMLConsultaMDFe("  ", "<MDFe/>"), "<MDFe/>");
    EXPECT_EQ(XMLConsultaMDFe("<mdfeProc/>", "<MDFe/>"), "<mdfeProc/>");
}

// One counter runs through the accepted and the rejected event, so it shows that the rejection
// recorded nothing.
TEST(AutorizacaoMDFe, AnEventIsRecordedOnlyWhenAccepted) {
    TPedidoEventoMDFe p;
    p.Numero = 3;
    p.Serie = 1;
    p.Justificativa = "Carga devolvida ao remetente";
    int gravados = 0;
    // Returns a sending step that answers with the given status. It fills in a protocol even for a
    // rejection, so that the status alone must decide.
    const auto enviar = [](int status) {
        return [status](const TPedidoEventoMDFe&) {
            TRetornoEventoMDFe r;
            r.Status = status;
            r.Motivo = status == 135 ? "Evento registrado e vinculado a MDF-e" : "Rejeicao";
            r.Protocolo = "935270000000077";
            return r;
        };
    };
    const TRetornoEventoMDFe r = ExecutarEventoMDFe(
        p, enviar(135), [&](int n, int s, TTipoEventoMDFe tipo, const TRetornoEventoMDFe& ret) {
            EXPECT_EQ(n, 3);
            EXPECT_EQ(s, 1);
            EXPECT_EQ(tipo, TTipoEventoMDFe::emCancelamento);
            // The sending step leaves this field empty, so the text can only have been copied from
            // the request, and before the recording.
            EXPECT_EQ(ret.Observacao, "Carga devolvida ao remetente");
            ++gravados;
        });
    EXPECT_EQ(gravados, 1);
    EXPECT_EQ(r.Observacao, p.Justificativa);
    // The unknown-outcome class derives from EEventoFiscalMDFe, so its handler has to stand first.
    // In the other order a wrongly chosen class would be caught by the base handler and pass
    // unnoticed.
    try {
        ExecutarEventoMDFe(p, enviar(573),
                           [&](int, int, TTipoEventoMDFe, const auto&) { ++gravados; });
        ADD_FAILURE();
    } catch (const EEventoFiscalIndeterminadoMDFe&) {
        ADD_FAILURE() << "a rejection is no unknown outcome";
    } catch (const EEventoFiscalMDFe& e) {
        EXPECT_EQ(e.Mensagem(), msg::kEventoRejeitado.arg(573).arg("Rejeicao"));
    }
    // Still 1 from the accepted event above.
    EXPECT_EQ(gravados, 1);
    // Sending succeeds and only the recording throws, so the error must be the one for an accepted
    // event that was not stored.
    try {
        ExecutarEventoMDFe(p, enviar(135), [](int, int, TTipoEventoMDFe, const auto&) {
            throw platform::base::EErro(msg::kNaoAutorizadoLocal);
        });
        ADD_FAILURE();
    } catch (const EEventoAceitoSemGravacaoMDFe& e) {
        // The text must name the protocol received and the cause of the failed recording.
        EXPECT_EQ(e.Mensagem(),
                  msg::kEventoAceitoSemGravar.arg("935270000000077", msg::kNaoAutorizadoLocal));
    }
}

// Every row runs both checks on the same request. This shows where the two agree and where only
// the cancellation looks at the justification.
TEST(AutorizacaoMDFe, TheCancellationAndClosingChecksInTheirOrder) {
    TPedidoEventoMDFe ok;
    ok.Chave = kChave;
    // With its spaces this has 17 characters, so the valid row passes only because the check trims
    // it to 15.
    ok.Protocolo = " 935270000000001 ";
    ok.XML = "<mdfeProc/>";
    // Exactly 15 characters, the shortest justification accepted. The row with 14 covers the other
    // side of the limit.
    ok.Justificativa = "123456789012345";
    struct Caso {
        const char* nome;
        // Changes a copy of the valid request, so a row states only what differs.
        std::function<void(TPedidoEventoMDFe&)> ajuste;
        QString cancelamento;
        QString encerramento;
    };
    const Caso casos[] = {
        {"válido", [](auto&) {}, QString(), QString()},
        {"sem justificativa", [](auto& p) { p.Justificativa = "   "; }, msg::kInformeJustificativa,
         QString()},
        {"sem chave e justificativa",
         [](auto& p) {
             // With both missing, the cancellation asks for the justification first, while the
             // closing ignores it and reports the key.
             p.Justificativa = "";
             p.Chave = "";
         },
         msg::kInformeJustificativa, msg::kChaveInvalida},
        {"sem chave", [](auto& p) { p.Chave = " "; }, msg::kChaveInvalida, msg::kChaveInvalida},
        {"protocolo de 14", [](auto& p) { p.Protocolo = "93527000000000"; },
         msg::kProtocoloInvalido, msg::kProtocoloInvalido},
        {"protocolo de 16", [](auto& p) { p.Protocolo = "9352700000000011"; },
         msg::kProtocoloInvalido, msg::kProtocoloInvalido},
        {"sem XML", [](auto& p) { p.XML = " "; }, msg::kXMLNaoInformado, msg::kXMLNaoInformado},
        {"justificativa de 14", [](auto& p) { p.Justificativa = "12345678901234"; },
         msg::kJustificativaCurta, QString()},
        {"XML e justificativa curta",
         [](auto& p) {
             // Shows that the missing XML is reported before the justification that is too short.
             p.XML = "";
             p.Justificativa = "curta";
         },
         msg::kXMLNaoInformado, msg::kXMLNaoInformado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each row keeps one adjustment from leaking into the next.
        TPedidoEventoMDFe p = ok;
        c.ajuste(p);
        EXPECT_EQ(ConferirPedidoCancelamentoMDFe(p), c.cancelamento);
        EXPECT_EQ(ConferirPedidoEncerramentoMDFe(p), c.encerramento);
    }
}

}  // namespace
}  // namespace transport
