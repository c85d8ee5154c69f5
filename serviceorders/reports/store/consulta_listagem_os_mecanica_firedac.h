#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace serviceorders {

enum class TPeriodoOSMecanica { pmEntrada, pmEntrega, pmFechamento };
enum class TSituacaoOSMecanica { smTodas, smAberta, smFechada, smEntregue, smCancelada };
// The item types of VW_OSITEM: "800", "900", "801", "901".
enum class TTipoItemOSMecanica { imMercadoria, imMercadoriaTerceiro, imServico, imServicoTerceiro };
using TTiposItemOSMecanica = QSet<TTipoItemOSMecanica>;

// "800" for goods ... "901" for services of third parties.
QString CodigoTipoItemOSMecanica(TTipoItemOSMecanica Tipo);
// "MERCADORIAS", "SERVIÇOS", "MERCADORIAS DE TERCEIROS", "SERVIÇOS DE TERCEIROS"; empty for an
// unknown code.
QString NomeTipoItemOSMecanica(const QString& Codigo);

struct TFiltroListagemOSMecanica {
    platform::base::TDateTime Inicio = 0;
    platform::base::TDateTime Fim = 0;
    TPeriodoOSMecanica Periodo = TPeriodoOSMecanica::pmEntrada;
    TSituacaoOSMecanica Situacao = TSituacaoOSMecanica::smTodas;
    int Cliente = 0;
    int Mecanico = 0;
    TTiposItemOSMecanica TiposItem;  // empty: the plain listing
};

struct TItemListagemOSMecanica {
    QString Tipo;
    int Codigo = 0;
    QString Descricao;
    double Quantidade = 0;
    QString Unidade;
    platform::base::Currency Total;
};

struct TOrdemListagemOSMecanica {
    int Codigo = 0;
    QString Situacao, SituacaoDescricao;
    platform::base::TDateTime Entrada = 0, Entrega = 0, Fechamento = 0;
    int ClienteCodigo = 0;
    QString ClienteNome, ClienteDocumento;
    int MecanicoCodigo = 0;
    QString MecanicoNome;
    platform::base::Currency TotalMercadorias, TotalMercadoriasTerceiros, TotalServicos,
        TotalServicosTerceiros, TotalOrdem;
    QVector<TItemListagemOSMecanica> Itens;
};

struct TDadosListagemOSMecanica {
    QString EmpresaNome, EmpresaEndereco, EmpresaNumero, EmpresaComplemento;
    QVector<TOrdemListagemOSMecanica> Ordens;
};

// A code and a name of a pick list.
struct TPessoaListagemOSMecanica {
    int Codigo = 0;
    QString Nome;
};

class IConsultaListagemOSMecanica {
public:
    virtual ~IConsultaListagemOSMecanica() = default;
    virtual TDadosListagemOSMecanica Consultar(const TFiltroListagemOSMecanica& Filtro) = 0;
};

// The orders of VW_OSMECANICA of the period (the date column of the period type, the last day
// whole) and the filters, ordered by situation, mechanic name, mechanic code, customer, entry
// and number; with item types, only the orders holding a line of them, each with those lines
// (by type, then description) and its full totals. Every value is bound; the conditions are
// fixed texts.
class TConsultaListagemOSMecanicaFireDAC : public IConsultaListagemOSMecanica {
public:
    explicit TConsultaListagemOSMecanicaFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    TDadosListagemOSMecanica Consultar(const TFiltroListagemOSMecanica& Filtro) override;
    // The mechanics by name, then code.
    QVector<TPessoaListagemOSMecanica> ListarMecanicos();
    // The customers by name, then code.
    QVector<TPessoaListagemOSMecanica> ListarClientes();

private:
    QString FDefinicao;
};

// The checks of the filter ("Informe as datas inicial e final.", "A data final deve ser igual ou
// posterior à data inicial."), the query, and "Nenhuma ordem de serviço encontrada para os
// filtros informados." when it finds nothing.
void ExecutarConsulta(IConsultaListagemOSMecanica& Consulta,
                      const TFiltroListagemOSMecanica& Filtro, TDadosListagemOSMecanica& Dados);

namespace mensagens_listagem_os_mecanica {
inline const QString kInformeDatas = QString::fromUtf8("Informe as datas inicial e final.");
inline const QString kDataFinal =
    QString::fromUtf8("A data final deve ser igual ou posterior à data inicial.");
inline const QString kNenhuma =
    QString::fromUtf8("Nenhuma ordem de serviço encontrada para os filtros informados.");
}  // namespace mensagens_listagem_os_mecanica

}  // namespace serviceorders
