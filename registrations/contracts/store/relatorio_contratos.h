#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace registrations {

// A contracts report that cannot be built as asked; the report tab shows the text.
class ERelatorioContratos : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

inline const QString kNenhumContrato =
    QStringLiteral("Nenhum registro encontrado para os critérios informados.");

struct TCriteriosContratos {
    QDateTime Inicio;
    QDateTime Fim;
    int Cliente = 0;      // 0: every customer
    int Situacao = 0;     // 0 all, 1 overdue (end before Fim), 2 active, 3 inactive
    int TipoPeriodo = 0;  // 0 registration, 1 start, 2 end, 3 entry of the service order
    int Ordem = 0;        // 0 code, 1 customer
    bool FiltrarPeriodo = false;
};

struct TLinhaRelatorioContratos {
    int Codigo = 0;
    QString Cliente;
    QDateTime Cadastro;
    QDateTime Inicio;
    QVariant Fim;  // null when open-ended
    QString Situacao;
    platform::base::Currency Produtos;
    platform::base::Currency Servicos;
    platform::base::Currency ValorContrato;
};

struct TClienteRelatorioContratos {
    int Codigo = 0;
    QString Nome;
};

struct TDadosRelatorioContratos {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TLinhaRelatorioContratos> Linhas;
};

class IConsultaRelatorioContratos {
public:
    virtual ~IConsultaRelatorioContratos() = default;
    virtual TDadosRelatorioContratos Consultar(const TCriteriosContratos& Criterios) = 0;
    virtual QVector<TClienteRelatorioContratos> ConsultarClientes() = 0;
};

// One line per contract: "Produtos" the sum of the items of the customer's general service
// orders and "Serviços" the sum of their services, each summed on its own; with the period
// "Entrada da OS" only the orders entered in the period count and a contract without one is
// left out. A connection of its own for every call.
class TConsultaRelatorioContratosFireDAC : public IConsultaRelatorioContratos {
public:
    explicit TConsultaRelatorioContratosFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioContratos Consultar(const TCriteriosContratos& Criterios) override;
    QVector<TClienteRelatorioContratos> ConsultarClientes() override;

private:
    QString FDefinicao;
};

// Checks the criteria (choices in range, the reference date of overdue contracts, the period)
// and queries.
TDadosRelatorioContratos ConsultarRelatorioContratos(IConsultaRelatorioContratos& Consulta,
                                                     const TCriteriosContratos& Criterios);

}  // namespace registrations
