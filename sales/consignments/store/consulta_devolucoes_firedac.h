#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace sales {

// The filters of the sales-returns report: the emission days (both inclusive) and a customer,
// a product and a seller, -1 for all.
struct TFiltroRelacaoDevolucoes {
    QDateTime Inicio, Fim;
    int Cliente = -1, Produto = -1, Vendedor = -1;
};

struct TItemRelacaoDevolucoes {
    QString Tipo, ProdutoDescricao, ClienteNome;
    QDateTime Emissao;
    int CFOP = 0, Produto = 0, Documento = 0;
    QVariant Cliente;  // null for a return without customer
    platform::base::Currency Quantidade, ValorCompra, Total;
};

struct TDadosRelacaoDevolucoes {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QList<TItemRelacaoDevolucoes> Itens;
};

class IConsultaRelacaoDevolucoes {
public:
    virtual ~IConsultaRelacaoDevolucoes() = default;
    virtual void Consultar(const TFiltroRelacaoDevolucoes& Filtro,
                           TDadosRelacaoDevolucoes& Dados) = 0;
};

// The company row (empty texts without it) and the items of VW_DEVOLUCAO_GERAL of the period
// and filters, on a connection of its own.
class TConsultaRelacaoDevolucoesFireDAC : public IConsultaRelacaoDevolucoes {
public:
    explicit TConsultaRelacaoDevolucoesFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroRelacaoDevolucoes& Filtro, TDadosRelacaoDevolucoes& Dados) override;

private:
    QString definicao_;
};

// One option of a report filter.
struct TOpcaoFiltroRelatorio {
    int Codigo = 0;
    QString Descricao;
};
// The options of a report filter by kind: 4 the customers by name, 5 the active products by
// description and code, 6 the active users that are not operators by name. The reports
// subsystem may hand its own reader over (DefinirListaOpcoesFiltroRelatorio); by default the
// options are read here with the same rules.
using TListarOpcoesFiltroRelatorio =
    std::function<QList<TOpcaoFiltroRelatorio>(const QString& Definicao, int Tipo, int Pai)>;
void DefinirListaOpcoesFiltroRelatorio(TListarOpcoesFiltroRelatorio Listar);
QList<TOpcaoFiltroRelatorio> ListarOpcoesFiltroRelatorio(const QString& Definicao, int Tipo,
                                                         int Pai = -1);

inline const QString kMsgInformeDatasDevolucoes =
    QString::fromUtf8("Informe as datas inicial e final.");
inline const QString kMsgOrdemDatasDevolucoes =
    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
inline const QString kMsgSemDevolucoes =
    QString::fromUtf8("Nenhum registro encontrado para os filtros informados.");

}  // namespace sales
