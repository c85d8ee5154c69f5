#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// Products whose sale price changed in a period, with the price in force today.
struct TPeriodoPrecoAlterado {
    QDate Inicio, Fim;
};

struct TItemPrecoAlterado {
    int Codigo = 0;
    QString EAN;
    QString Descricao;
    platform::base::Currency ValorVenda;  // the promotion in force, else the unit price
    platform::base::Currency ValorAnterior;
    QDateTime AlteradoEm;
};

struct TDadosPrecoAlterado {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemPrecoAlterado> Itens;
};

// The checks of the period, then the products by description; the company row is required.
class TConsultaPrecoAlteradoFireDAC {
public:
    explicit TConsultaPrecoAlteradoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosPrecoAlterado Consultar(const TPeriodoPrecoAlterado& Periodo);

private:
    QString FDefinicao;
};

// The kit products with their components.
struct TComponenteRelatorioKit {
    int Codigo = 0;
    QString Descricao, Unidade;
    double Quantidade = 0;
    platform::base::Currency Custo, Venda;
};

struct TProdutoRelatorioKit {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency Preco;
    int TotalRegistros = 0;
    platform::base::Currency TotalVenda;
    platform::base::Currency Diferenca;
    QVector<TComponenteRelatorioKit> Componentes;
};

struct TDadosRelatorioKits {
    QString EmpresaNome, EmpresaEndereco, EmpresaNumero, EmpresaComplemento;
    QVector<TProdutoRelatorioKit> Kits;
};

class TConsultaRelatorioKitsFireDAC {
public:
    explicit TConsultaRelatorioKitsFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // Analitico: the component rows too, attached to their kit.
    TDadosRelatorioKits Consultar(bool Analitico);

private:
    QString FDefinicao;
};

}  // namespace products
