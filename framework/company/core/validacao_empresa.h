#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace framework {

// The company registration's rules on the values of its row (TBEMPRESA).

// Value of a column of the row being edited (a null QVariant for a null column).
using TValorColunaEmpresa = std::function<QVariant(const QString& coluna)>;

// Empty when every required column is filled; otherwise "Preencha os campos
// obrigatórios." and two line breaks, then the name of each missing one per line. A column
// is missing when its text, trimmed, is empty; a company that renders services also needs
// its municipal registration and a CNAE of 1 or more.
QString PendenciasCadastroEmpresa(const TValorColunaEmpresa& valor);

enum class TCampoInvalidoEmpresa { ciNenhum, ciDocumento, ciInscricaoEstadual, ciCEP };

struct TErroCadastroEmpresa {
    TCampoInvalidoEmpresa Campo = TCampoInvalidoEmpresa::ciNenhum;
    QString Mensagem;
};

// The validators of the customer record, passed in by the caller.
using TValidadorDocumento = std::function<bool(const QString& documento)>;
// True when valid; otherwise the validator's text in mensagem.
using TValidadorInscricao =
    std::function<bool(const QString& inscricao, const QString& uf, QString& mensagem)>;
// Empty when valid; otherwise the validator's text.
using TValidadorCEP = std::function<QString(const QString& cep, const QString& uf, bool vazioErro)>;

// Document, then (for a CNPJ) the state registration, then the postal code; stops at the
// first failure.
TErroCadastroEmpresa ValidarCadastroEmpresa(const QString& documento, const QString& inscricao,
                                            const QString& cep,
                                            const TValidadorDocumento& documentoValido,
                                            const TValidadorInscricao& inscricaoValida,
                                            const TValidadorCEP& validarCEP, bool cepVazioErro,
                                            const QString& uf);

// The typed CNAE: a value below 1 is accepted as typed; any other must be registered
// (the predicate), else "Código do CNAE digitado inválido!".
QString ValidarCNAEDigitado(qint64 codigo, const std::function<bool(int)>& cadastrado);
// Series and last numbers of NF-e, CT-e and MDF-e: negative values are refused.
QString ValidarSerieNumeroDFe(qint64 valor);
// Whether the ICMS credit of the Simples Nacional applies (regime "S").
bool CreditoICMSSimplesHabilitado(const QString& regime);
// The carnê note as stored: upper case, line breaks taken out, at most 500 characters.
QString NormalizarObservacaoCarne(const QString& texto);

}  // namespace framework
