#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

struct TEmpresaRelatorioRotina {
    QString Nome, Endereco, Numero, Complemento;
};

struct TResultadoReceitaRotinaAcougue {
    platform::base::Currency Receita, Percentual;
};

struct TItemRotinaAnalitica {
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    platform::base::Currency CustoUnitario, CustoTotal, VendaUnitario, VendaTotal, MargemKg,
        MargemValor;
};

struct TDadosRotinaAnalitica {
    int Codigo = 0;
    QDateTime Fabricacao, Fechamento;
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    platform::base::Currency CustoTotal, CustoUnitario;
    TEmpresaRelatorioRotina Empresa;
    TResultadoReceitaRotinaAcougue Receita;
    QVector<TItemRotinaAnalitica> Itens;
};

struct TItemRotinaSintetica {
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0, Perda = 0;
};

struct TDadosRotinaSintetica {
    TEmpresaRelatorioRotina Empresa;
    QVector<TItemRotinaSintetica> Itens;
};

enum class TDataRelatorioRotinaAcougue { drCadastro, drFabricacao, drFechamento };

struct TPeriodoRotinaAcougue {
    QDate Inicio, Fim;
    TDataRelatorioRotinaAcougue TipoData = TDataRelatorioRotinaAcougue::drCadastro;
};

// Gross revenue less the cost, and that in percent of the cost (0 without a cost).
TResultadoReceitaRotinaAcougue CalcularResultadoReceita(platform::base::Currency Custo,
                                                        platform::base::Currency ReceitaBruta);

class IConsultaRelatoriosRotinaAcougue {
public:
    virtual ~IConsultaRelatoriosRotinaAcougue() = default;
    // The routine with its cuts as the recipe procedure gives them; all zero when missing.
    virtual TDadosRotinaAnalitica ConsultarAnalitico(int Codigo) = 0;
    // Per product cut up in the period (whole days of the chosen date), the weight and the
    // loss, by product.
    virtual TDadosRotinaSintetica ConsultarSintetico(const TPeriodoRotinaAcougue& Periodo) = 0;
};

class TConsultaRelatoriosRotinaAcougueFireDAC : public IConsultaRelatoriosRotinaAcougue {
public:
    explicit TConsultaRelatoriosRotinaAcougueFireDAC(
        QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRotinaAnalitica ConsultarAnalitico(int Codigo) override;
    TDadosRotinaSintetica ConsultarSintetico(const TPeriodoRotinaAcougue& Periodo) override;

private:
    QString FDefinicao;
};

// "Selecione uma rotina gravada." below 1; "Rotina não encontrada." when missing.
TDadosRotinaAnalitica ConsultarRotinaAnalitica(IConsultaRelatoriosRotinaAcougue& Consulta,
                                               int Codigo);
// "Informe as datas inicial e final.", "A data final deve ser igual ou posterior à data
// inicial." (argument exceptions), then "Nenhuma rotina encontrada no período.".
void ValidarPeriodoRotina(const TPeriodoRotinaAcougue& Periodo);
TDadosRotinaSintetica ConsultarRotinasSinteticas(IConsultaRelatoriosRotinaAcougue& Consulta,
                                                 const TPeriodoRotinaAcougue& Periodo);

}  // namespace products
