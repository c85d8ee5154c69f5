#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace serviceorders {

using platform::base::Currency;
using platform::base::TDateTime;

// The listing's and the items' period: the order's entry, registration or closing date.
enum class TPeriodoListagemOS { poEntrada = 0, poCadastro = 1, poFechamento = 2 };
// The objects' period: the order's registration or closing, or the object's own delivery.
enum class TPeriodoObjetosOS { poCadastro = 0, poFechamento = 1, poEntrega = 2 };
// "A", "F", "C" (a delivered order, "E", only under soTodas).
enum class TSituacaoListagemOS { soTodas = 0, soAbertas = 1, soFechadas = 2, soCanceladas = 3 };
// The order's APRAZO: "N" on the spot, "S" on credit.
enum class TPagamentoListagemOS { pgTodos = 0, pgAVista = 1, pgAPrazo = 2 };
enum class TTipoItensOS { tiTodos = 0, tiProdutos = 1, tiServicos = 2 };

// The filter of the three order reports; Periodo is the index of the report's own period kind.
struct TFiltroListagemOS {
    TDateTime Inicio = 0, Fim = 0;
    int Periodo = 0;
    TSituacaoListagemOS Situacao = TSituacaoListagemOS::soTodas;
    TPagamentoListagemOS Pagamento = TPagamentoListagemOS::pgTodos;
    int Cliente = 0, Atendente = 0, Tecnico = 0;  // 0: any
};
struct TFiltroItensOS : TFiltroListagemOS {
    TTipoItensOS Tipo = TTipoItensOS::tiTodos;
    int Produto = 0;  // 0: any
};
using TFiltroObjetosOS = TFiltroListagemOS;

struct TEmpresaRelatorioOS {
    QString RazaoSocial, Endereco, Numero, Complemento;
};

struct TItemListagemOS {
    int Ordem = 0;
    QString Cliente, Situacao, Atendente, Tecnico;
    QVariant Entrada, Cadastro, Fechamento;
    Currency ValorProdutos, ValorServicos;
};
struct TDadosListagemOS {
    TEmpresaRelatorioOS Empresa;
    QList<TItemListagemOS> Itens;
};

struct TProdutoFiltroItensOS {
    int Codigo = 0;
    QString Descricao;
};
struct TItemItensOS {
    int Produto = 0;
    QString Descricao, Unidade;
    QVariant Quantidade, ValorUnitario, ValorTotal;
    int Cliente = 0;
    QString RazaoSocial;
    int Ordem = 0;
    QString Situacao, Pagamento;
};
struct TDadosItensOS {
    TEmpresaRelatorioOS Empresa;
    QList<TItemItensOS> Itens;
};

struct TItemObjetosOS {
    int Codigo = 0, Ordem = 0;
    QString Descricao, Serie, Modelo, Identificador;
    QVariant Cadastro, Entrega;
    QString Problema, ObservacaoEntrega;
};
struct TDadosObjetosOS {
    TEmpresaRelatorioOS Empresa;
    QList<TItemObjetosOS> Itens;
};

class IConsultaListagemOS {
public:
    virtual ~IConsultaListagemOS() = default;
    virtual void Consultar(const TFiltroListagemOS& Filtro, TDadosListagemOS& Dados) = 0;
};
class IConsultaItensOS {
public:
    virtual ~IConsultaItensOS() = default;
    virtual QList<TProdutoFiltroItensOS> ListarProdutos() = 0;
    virtual void Consultar(const TFiltroItensOS& Filtro, TDadosItensOS& Dados) = 0;
};
class IConsultaObjetosOS {
public:
    virtual ~IConsultaObjetosOS() = default;
    virtual void Consultar(const TFiltroObjetosOS& Filtro, TDadosObjetosOS& Dados) = 0;
};

namespace mensagens_relatorios_os {
inline const QString kResponsavel = QString::fromUtf8("Selecione o responsável pelo filtro.");
inline const QString kPeriodo = QString::fromUtf8("Informe o período do relatório.");
inline const QString kDataFinalAnterior =
    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
inline const QString kNenhumaOrdem =
    QString::fromUtf8("Nenhuma ordem de serviço encontrada para os filtros informados.");
inline const QString kNenhumItem =
    QString::fromUtf8("Nenhum item de ordem de serviço encontrado para os filtros informados.");
inline const QString kNenhumObjeto =
    QString::fromUtf8("Nenhum objeto de ordem de serviço encontrado para os filtros informados.");
}  // namespace mensagens_relatorios_os

// Both dates required and in order (EArgumentException); no row raises EInvalidOpException.
void ExecutarConsulta(IConsultaListagemOS& Consulta, const TFiltroListagemOS& Filtro,
                      TDadosListagemOS& Dados);
void ExecutarConsulta(IConsultaItensOS& Consulta, const TFiltroItensOS& Filtro,
                      TDadosItensOS& Dados);
void ExecutarConsulta(IConsultaObjetosOS& Consulta, const TFiltroObjetosOS& Filtro,
                      TDadosObjetosOS& Dados);

// The codes the queries send: the situation ("A", "F", "C"; empty for all) and the payment
// ("N", "S"; empty for all).
QString CodigoSituacaoOS(TSituacaoListagemOS Situacao);
QString CodigoPagamentoOS(TPagamentoListagemOS Pagamento);

}  // namespace serviceorders
