#pragma once

#include "platform/base/erro.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

namespace registrations {

// A customer report that cannot be built as asked (nothing chosen, nothing found); the report
// tab shows the text as it is.
class ERelatorioCliente : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

inline const QString kSelecioneClienteFicha =
    QStringLiteral("Selecione um cliente para gerar a ficha.");
inline const QString kClienteNaoEncontradoFicha =
    QStringLiteral("Cliente não encontrado para gerar a ficha.");

struct TEmpresaRelatorioArmas {
    QString RazaoSocial, CNPJ, Endereco, Numero, Complemento, Bairro, CEP, Cidade,
        UnidadeFederativa, Fone, Celular, Email;
    QByteArray Logomarca;
};

struct TClienteRelatorioArmas {
    QString Nome, RegistroGeral, CPF, Naturalidade, Endereco, Numero, Complemento, Bairro, CEP,
        Cidade, UnidadeFederativa, Profissao, Telefone, Celular, EstadoCivil, FiliadoClube;
    QDate Nascimento;  // invalid: none
};

struct TLinhaRelatorioArmas {
    QString Descricao, Calibre;
};

struct TDadosRelatorioArmas {
    TEmpresaRelatorioArmas Empresa;
    TClienteRelatorioArmas Cliente;
    QVector<TLinhaRelatorioArmas> Armas;
};

// The data of a customer's firearms card.
class IConsultaRelatorioArmas {
public:
    virtual ~IConsultaRelatorioArmas() = default;
    virtual TDadosRelatorioArmas Consultar(int Codigo) = 0;
};

// Reads the card on a connection of its own for every call (the company, the customer with
// the fixed phone "L" and the mobile phone "C", and the weapons).
class TConsultaRelatorioArmasFireDAC : public IConsultaRelatorioArmas {
public:
    explicit TConsultaRelatorioArmasFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioArmas Consultar(int Codigo) override;

private:
    QString FDefinicao;
};

// "Selecione um cliente para gerar a ficha." for a code below 1; otherwise the query's data.
TDadosRelatorioArmas ConsultarRelatorioArmas(IConsultaRelatorioArmas& Consulta, int Codigo);

}  // namespace registrations
