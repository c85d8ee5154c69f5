/*
 * Decides whether a carrier's document, state registration, postal code and plates are acceptable,
 * and starts its save. The document rule calls its checks through function objects, so the caller
 * chooses the validators; the first check that fails sets the message and ends the rule. Saving
 * passes through the suppliers' legal-name step.
 */
#include "registrations/carriers/core/transportadora_gravacao.h"

#include "platform/fxutil/validadores_cadastro.h"
#include "registrations/suppliers/core/gravacao_razao_social.h"

namespace registrations {

using namespace mensagens_transportadora;

TValidadoresTransportadora ValidadoresTransportadoraFx() {
    TValidadoresTransportadora v;
    v.Documento = [](const QString& d) { return platform::fxutil::DocumentoCPFCNPJValido(d); };
    v.Inscricao = [](const QString& ie, const QString& uf) {
        QString mensagem;
        if (platform::fxutil::InscricaoEstadualValida(ie, uf, mensagem))
            return QString();
        // An empty text means valid to the rule, so a refusal without a message gets a fixed one.
        return mensagem.trimmed().isEmpty() ? QStringLiteral("Inscrição estadual inválida.")
                                            : mensagem;
    };
    v.CEP = [](const QString& cep, const QString& uf) {
        return platform::fxutil::CEPValido(cep, uf);
    };
    return v;
}

bool ValidarDocumentosTransportadora(const TDocumentosTransportadora& Documentos,
                                     const TValidadoresTransportadora& Validadores,
                                     QString& Mensagem) {
    Mensagem.clear();
    const QString documento = Documentos.CPFouCNPJ.trimmed();
    if (!documento.isEmpty() && !Validadores.Documento(documento)) {
        Mensagem = kDocumentoInvalido;
        return false;
    }
    // The length tells a CNPJ (14 characters) from a CPF (11), so the document must come without
    // its mask: 529.982.247-25 has 14 characters and would count as a CNPJ.
    if (documento.size() > 11 && !Documentos.InscricaoEstadual.trimmed().isEmpty()) {
        const QString texto =
            Validadores.Inscricao(Documentos.InscricaoEstadual, Documentos.UF).trimmed();
        if (!texto.isEmpty()) {
            Mensagem = texto;
            return false;
        }
    }
    if (!Validadores.CEP(Documentos.CEP, Documentos.UF)) {
        Mensagem = kCEPInvalido;
        return false;
    }
    return true;
}

bool PlacaTransportadoraValida(const QString& Placa) {
    // " ABC1234 " has 7 characters once trimmed and passes; "ABC123" has 6 and fails.
    return Placa.trimmed().size() > 6;
}

void GravarTransportadora(IGravacaoTransportadora& Gravacao, const QString& RazaoSocial,
                          TResultadoGravacaoTransportadora& Resultado) {
    GravarComRazaoSocial(Gravacao, RazaoSocial, Resultado);
}

}  // namespace registrations
