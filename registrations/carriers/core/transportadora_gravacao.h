#pragma once

#include "platform/net/cep_service.h"
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"

#include <QString>
#include <functional>

namespace registrations {

namespace mensagens_transportadora {
using namespace mensagens_cadastro;
inline const QString kPlacaInvalida = QStringLiteral("Placa informada inválida.");
inline const QString kJaExcluida =
    QStringLiteral("A transportadora já foi excluída em outra sessão.");
inline const QString kVeiculosMudaram = QStringLiteral(
    "Os veículos da transportadora mudaram em outra sessão. Atualize a lista antes de excluir.");
inline const QString kNaoAplicou = QStringLiteral(
    "O FireDAC não conseguiu aplicar as alterações da transportadora e dos veículos. ");
inline const QString kIndisponivel =
    QStringLiteral("A transportadora selecionada não está mais disponível.");
}  // namespace mensagens_transportadora

enum class TEstadoGravacaoTransportadora { gtFalhou, gtConfirmada, gtIndeterminada };

struct TResultadoGravacaoTransportadora {
    TEstadoGravacaoTransportadora Estado = TEstadoGravacaoTransportadora::gtFalhou;
    int Codigo = 0;
    QString Mensagem;
};

// What the carrier's document rule looks at.
struct TDocumentosTransportadora {
    QString CPFouCNPJ;
    QString InscricaoEstadual;
    QString CEP;
    QString UF;
};

// The address lookup by postal code is the supplier's.
using TEnderecoConsultadoTransportadora = TEnderecoConsultadoCEP;
using IConsultaCEPTransportadora = IConsultaCEPEndereco;
using TConsultaCEPTransportadoraFx = TConsultaCEPEnderecoFx;

class IGravacaoTransportadora {
public:
    virtual ~IGravacaoTransportadora() = default;
    virtual TResultadoGravacaoTransportadora Gravar() = 0;
};

// The checks the document rule is given: the document, the state registration for a state
// (the validator's text, empty when valid) and the postal code for a state.
struct TValidadoresTransportadora {
    std::function<bool(const QString& Documento)> Documento;
    std::function<QString(const QString& Inscricao, const QString& UF)> Inscricao;
    std::function<bool(const QString& CEP, const QString& UF)> CEP;
};
// The validators of the Fx utilities.
TValidadoresTransportadora ValidadoresTransportadoraFx();

// The carrier's document rule: the document when given; a CNPJ's state registration only when
// given (the validator's text alone); the postal code of the state, not required. True with
// an empty message when everything holds.
bool ValidarDocumentosTransportadora(const TDocumentosTransportadora& Documentos,
                                     const TValidadoresTransportadora& Validadores,
                                     QString& Mensagem);

// True when the trimmed plate has more than 6 characters.
bool PlacaTransportadoraValida(const QString& Placa);

// Checks the legal name ("Razão social" required), then saves through the session.
void GravarTransportadora(IGravacaoTransportadora& Gravacao, const QString& RazaoSocial,
                          TResultadoGravacaoTransportadora& Resultado);

}  // namespace registrations
