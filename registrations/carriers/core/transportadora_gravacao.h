#pragma once

#include "platform/net/cep_service.h"

#include <QString>
#include <functional>

namespace registrations {

namespace mensagens_transportadora {
inline const QString kDocumentoInvalido = QStringLiteral("CPF/CNPJ informado inválido.");
inline const QString kCEPInvalido = QStringLiteral("CEP informado inválido.");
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

struct TEnderecoConsultadoTransportadora {
    QString UF;
    QString Logradouro;
    QString Bairro;
    QString Cidade;
};

class IGravacaoTransportadora {
public:
    virtual ~IGravacaoTransportadora() = default;
    virtual TResultadoGravacaoTransportadora Gravar() = 0;
};

class IConsultaCEPTransportadora {
public:
    virtual ~IConsultaCEPTransportadora() = default;
    // True with the address of the postal code, false when the service knows none.
    virtual bool Consultar(const QString& CEP, TEnderecoConsultadoTransportadora& Endereco) = 0;
};

// The carrier tab's lookup by postal code (component used, not owned): the first address,
// normalised, the street cut to 50 characters and district and city to 30.
class TConsultaCEPTransportadoraFx : public IConsultaCEPTransportadora {
public:
    explicit TConsultaCEPTransportadoraFx(platform::net::CepService& Servico);
    bool Consultar(const QString& CEP, TEnderecoConsultadoTransportadora& Endereco) override;

private:
    platform::net::CepService& FServico;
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
