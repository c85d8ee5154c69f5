#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace registrations {

// Who the customer is.
struct TIdentificacaoFichaCliente {
    QString Nome;
    QString NomeFantasia;
    QString TipoPessoa;  // "F" natural person, "J" legal person
    QString Documento;   // CPF or CNPJ as typed
    QString Inscricao;   // state registration, or the identity card of a natural person
    QString IndicadorIE;
    QString Pai;
    QString Mae;
    QDate Nascimento;  // invalid = empty
};

struct TEnderecoFichaCliente {
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString CEP;
};

struct TFichaCliente {
    qint32 Codigo = 0;
    TIdentificacaoFichaCliente Identificacao;
    TEnderecoFichaCliente Endereco;
    QDateTime DataCadastro;
    QString Situacao;
    QString EstadoCivil;
    bool ProdutorRural = false;
    bool FiliadoClubeTiro = false;
    platform::base::Currency LimiteCredito;
    platform::base::Currency Salario;
};

struct TTelefoneFichaCliente {
    QString Numero;
    QString Tipo;
};

// The working copy of a card handed to the save flow.
struct TRascunhoFichaCliente {
    TFichaCliente Ficha;
    QVector<TTelefoneFichaCliente> Telefones;
};

inline const QString kUFExterior = QStringLiteral("EX");

// The defaults of a new customer: natural person, not an ICMS taxpayer, "MG", single,
// released, a credit limit of one cent.
TFichaCliente NovaFichaCliente(const QDateTime& DataCadastro);

// The required fields of the card (the name always; the rest with full registration on) in
// the message "Preencha os campos obrigatórios:"; true when nothing is missing.
bool ValidarCamposObrigatoriosFicha(const TFichaCliente& Ficha, bool CadastroCompleto,
                                    QString& Mensagem);
// A phone needs its number and its type.
bool ValidarTelefoneFicha(const TTelefoneFichaCliente& Telefone, QString& Mensagem);
// The whole card: the required fields, then one part "Telefone %d. " per incomplete phone.
QString ValidarRascunhoFicha(const TRascunhoFichaCliente& Rascunho, bool CadastroCompleto);

// Trimmed, without ".", "-", "/" and blanks.
QString SomenteDigitosDocumento(const QString& Documento);
// Trimmed, without blanks, "(", ")", ",", "-", "." and "/": the form in which documents of
// customers are compared and stored.
QString NormalizarDocumento(const QString& Documento);
// The same rule in SQL over a column, exactly as the expression index of TBCLIENTE declares
// it (a lookup that writes it otherwise reads the whole table).
QString ExpressaoDocumentoNormalizado(const QString& Coluna);

}  // namespace registrations
