// The CT-e's sending flow over steps that log what they are asked and fail where a case says.
#include "transport/cte/emission/core/envio_cte.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace transport {
namespace {

// The step log keeps just the last four characters, 6780; the full key is expected only in the
// message of an authorisation that was not recorded.
const QString kChave = QStringLiteral("35270111222333000181570010000000011123456780");

// The steps of one case: "preparar" gives none for a CT-e the schemas refuse; a failing step
// raises its own text (the transmission a refusal when recusa is set).
class TEnvioRegistrado : public IEnvioCTe {
public:
    // One entry per call, in call order. Each step logs before it can fail, so a failing step is
    // still the last entry of its case or is followed by the reaction to it.
    QStringList Passos;
    // Gives an empty result instead of an exception, which the flow turns into false with no error
    // text.
    bool Invalido = false;
    // An empty text lets the step succeed; any other text is raised as a plain EErro.
    QString FalhaGravar, FalhaTransmitir, FalhaRegistrar;
    // Tested before FalhaTransmitir, so the refusal wins if a case sets both.
    bool Recusa = false;

    std::optional<TDocumentoAssinadoCTe> Preparar(int Numero, int Serie) override {
        Passos << QStringLiteral("preparar %1/%2").arg(Numero).arg(Serie);
        if (Invalido)
            return std::nullopt;
        return TDocumentoAssinadoCTe{kChave, QStringLiteral("<CTe/>")};
    }
    void GravarChave(int, int, const TDocumentoAssinadoCTe& d) override {
        Passos << "gravar " + d.Chave.right(4) + " " + d.XML;
        if (!FalhaGravar.isEmpty())
            throw platform::base::EErro(FalhaGravar);
    }
    TResultadoTransmissaoCTe Transmitir(const TDocumentoAssinadoCTe& d) override {
        Passos << "transmitir " + d.Chave.right(4);
        if (Recusa) {
            TRetornoEmissaoCTe r;
            // This code travels inside the exception to RegistrarRecusa, where it is logged as
            // "recusa 204".
            r.Codigo = 204;
            r.Motivo = QStringLiteral("Rejeicao: Duplicidade de CT-e");
            throw ERecusaCTe(QStringLiteral("Retorno 204"), r);
        }
        if (!FalhaTransmitir.isEmpty())
            throw platform::base::EErro(FalhaTransmitir);
        TResultadoTransmissaoCTe r;
        r.XML = QStringLiteral("<cteProc/>");
        // The flow takes any normal return as an authorisation and does not read this code; the
        // protocol below is what reaches the log and the error message.
        r.Retorno.Codigo = 100;
        r.Retorno.Protocolo = QStringLiteral("135270000000001");
        return r;
    }
    void RegistrarRecusa(int, int, const TRetornoEmissaoCTe& r) override {
        Passos << QStringLiteral("recusa %1").arg(r.Codigo);
    }
    void RegistrarAutorizacao(int, int, const QString& Chave,
                              const TResultadoTransmissaoCTe& r) override {
        Passos << "autorizar " + Chave.right(4) + " " + r.Retorno.Protocolo + " " + r.XML;
        if (!FalhaRegistrar.isEmpty())
            throw platform::base::EErro(FalhaRegistrar);
    }
};

// Compares the result, the error text and the whole step list, so a step that is skipped, repeated
// or moved fails the case.
TEST(FluxoEnvioCTe, TheKeyIsStoredBeforeTheSendAndEachOutcomeGoesToItsRecord) {
    struct Caso {
        const char* nome;
        std::function<void(TEnvioRegistrado&)> preparar;
        bool enviado;
        QString erro;
        QStringList passos;
    };
    const QString gravar = "gravar " + kChave.right(4) + " <CTe/>";
    const QString transmitir = "transmitir " + kChave.right(4);
    // The lists grow with how far the send got: one step when the schemas refuse, two when the key
    // is not stored, three without an answer, four once a refusal or an authorisation goes to its
    // record.
    const Caso casos[] = {
        {"autorizado",
         [](TEnvioRegistrado&) {},
         true,
         "",
         {"preparar 7/1", gravar, transmitir,
          "autorizar " + kChave.right(4) + " 135270000000001 <cteProc/>"}},
        {"recusado pelos schemas",
         [](TEnvioRegistrado& e) { e.Invalido = true; },
         false,
         "",
         {"preparar 7/1"}},
        {"chave não gravada",
         [](TEnvioRegistrado& e) { e.FalhaGravar = "A chave já foi gravada."; },
         false,
         "A chave já foi gravada.",
         {"preparar 7/1", gravar}},
        {"recusado pela SEFAZ",
         [](TEnvioRegistrado& e) { e.Recusa = true; },
         false,
         "Retorno 204",
         {"preparar 7/1", gravar, transmitir, "recusa 204"}},
        {"sem resposta",
         [](TEnvioRegistrado& e) { e.FalhaTransmitir = "A transmissão não foi confirmada."; },
         false,
         "A transmissão não foi confirmada.",
         {"preparar 7/1", gravar, transmitir}},
        {"autorizado sem registro",
         [](TEnvioRegistrado& e) { e.FalhaRegistrar = "Sem conexão."; },
         false,
         "A SEFAZ retornou o protocolo 135270000000001. Consulte a chave " + kChave +
             " antes de tentar novamente. Sem conexão.",
         {"preparar 7/1", gravar, transmitir,
          "autorizar " + kChave.right(4) + " 135270000000001 <cteProc/>"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new object per case keeps the log and the failure switches of one case out of the
        // next.
        TEnvioRegistrado envio;
        c.preparar(envio);
        QString erro;
        // Stays false when the call throws, so false with an empty erro means a schema refusal and
        // false with a text means an exception.
        bool enviado = false;
        try {
            enviado = ExecutarEnvioCTe(7, 1, envio);
        } catch (const platform::base::EErro& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(enviado, c.enviado);
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(envio.Passos, c.passos);
    }
}

}  // namespace
}  // namespace transport
