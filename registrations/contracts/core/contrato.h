#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>

namespace registrations {

// What a contract holds beyond the registry's own columns. Null moments: not set.
struct TDadosContrato {
    int Cliente = 0;
    QDateTime Cadastro;
    QDateTime Inicio;
    QDateTime Fim;
};

// A service contract of a customer. The registry's description column is the active flag
// ("S" or "N").
struct TRegistroContrato {
    QString Codigo;
    QString Descricao;
    TDadosContrato Contrato;
    QString Observacao;
    platform::base::Currency Valor;
};

inline const QString kMenuContratos = QStringLiteral("btnContratos");
inline const QString kCadastroContratoPreservado =
    QStringLiteral("A data de cadastro do contrato deve ser preservada.");
inline const QString kFimAntesDoInicio =
    QStringLiteral("A data final deve ser maior ou igual à data inicial.");
inline const QString kInformeContratoAtivo = QStringLiteral("Informe se o contrato está ativo.");

// "Contratos" on TB_CONTRATO: key ID_CONTRATO (the highest plus one), description ATIVO,
// remarks OBSERVACAO, value VALOR_CONTRATO.
framework::TConfiguracaoGravacaoFireDAC DefinicaoContratos();

// A new contract: registered and starting today, active, no end.
TRegistroContrato NovoContrato(const QDate& Hoje = QDate::currentDate());
bool ContratoIdentificado(const TRegistroContrato& Registro);
// "contrato " + code + " - " + the customer's name (the deletion question names both).
QString DescreverContrato(const TRegistroContrato& Registro, const QString& NomeCliente);
// The first failing rule: required fields, the registration date kept when editing, the end
// not before the start, the flag "S" or "N"; empty when valid.
QString ValidarContrato(const QString& Ativo, const TDadosContrato& Dados,
                        const TDadosContrato& Armazenado, bool Editando);
// Nothing for a deletion; otherwise ValidarContrato.
QString PrepararContrato(framework::TAcaoCadastroSimples Acao, const TRegistroContrato& Original,
                         TRegistroContrato& Dados);
bool ContratosIguais(const TRegistroContrato& A, const TRegistroContrato& B);

}  // namespace registrations
