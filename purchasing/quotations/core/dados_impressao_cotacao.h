#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace purchasing {

struct TItemImpressaoCotacao {
    int Produto = 0;
    QString Referencia;
    QString Descricao;
    double Quantidade = 0;
    QString Unidade;
    double Embalagem = 0;
    QString Observacao;
};

// A quotation as the prints read it; Codigo 0 when it was not found.
struct TDadosImpressaoCotacao {
    int Codigo = 0;
    QDate Cadastro;
    QString Descricao;
    QString Observacao;
    QString EmpresaNome;
    QString EmpresaEndereco;
    QString EmpresaNumero;
    QString EmpresaComplemento;
    QList<TItemImpressaoCotacao> Itens;
};

// One product won: the winning supplier with its terms, the price and the row total.
struct TItemApuracaoCotacao {
    int Fornecedor = 0;
    QString RazaoSocial;
    QString PrazoEntrega;
    QString PrazoPagamento;
    int Produto = 0;
    QString Referencia;
    QString Descricao;
    double Quantidade = 0;
    QString Unidade;
    double Embalagem = 0;
    platform::base::Currency ValorCotado;
    platform::base::Currency Total;
};

struct TDadosApuracaoCotacao {
    TDadosImpressaoCotacao Cotacao;  // header only
    QList<TItemApuracaoCotacao> Itens;
};

// One typed price (above 0) of the price map.
struct TOfertaMapaCotacao {
    int Produto = 0;
    QString Descricao;
    QString Referencia;
    double Quantidade = 0;
    QString Unidade;
    double Embalagem = 0;
    int Fornecedor = 0;
    QString RazaoSocial;
    QString Telefone;
    QString PrazoEntrega;
    QString PrazoPagamento;
    platform::base::Currency ValorCotado;
};

struct TCompraAnteriorCotacao {
    int Produto = 0;
    QDate Entrada;
    QString Fornecedor;  // name
    QString Unidade;
    double Quantidade = 0;
    double Embalagem = 0;
    platform::base::Currency Valor;
};

struct TProdutoSemCotacao {
    int Codigo = 0;
    QString Descricao;
    QString Referencia;
};

struct TFornecedorSemCotacao {
    int Codigo = 0;
    QString RazaoSocial;
};

struct TDadosMapaCotacao {
    TDadosApuracaoCotacao Apuracao;
    QList<TOfertaMapaCotacao> Ofertas;
    QList<TCompraAnteriorCotacao> ComprasAnteriores;
    QList<TOfertaMapaCotacao> Empates;
    QList<TProdutoSemCotacao> ProdutosSemCotacao;
    QList<TFornecedorSemCotacao> FornecedoresSemCotacao;
};

class IConsultaImpressaoCotacao {
public:
    virtual ~IConsultaImpressaoCotacao() = default;
    virtual void Consultar(int Codigo, TDadosImpressaoCotacao& Dados) = 0;
};

class IConsultaApuracaoCotacao {
public:
    virtual ~IConsultaApuracaoCotacao() = default;
    virtual void ConsultarApuracao(int Codigo, TDadosApuracaoCotacao& Dados) = 0;
};

class IConsultaMapaCotacao {
public:
    virtual ~IConsultaMapaCotacao() = default;
    virtual void ConsultarMapa(int Codigo, TDadosMapaCotacao& Dados) = 0;
};

// The guarded reads of the preview and the export: a code below 1 raises EArgumentException
// "Selecione uma cotação gravada." before any query; a result of another code (none found)
// raises EInvalidOpException "Cotação não encontrada.".
void ConsultarCotacaoGravada(IConsultaImpressaoCotacao& Consulta, int Codigo,
                             TDadosImpressaoCotacao& Dados);
void ConsultarApuracaoGravada(IConsultaApuracaoCotacao& Consulta, int Codigo,
                              TDadosApuracaoCotacao& Dados);
void ConsultarMapaGravado(IConsultaMapaCotacao& Consulta, int Codigo, TDadosMapaCotacao& Dados);

namespace mensagens_impressao_cotacao {
inline const QString kSelecione = QString::fromUtf8("Selecione uma cotação gravada.");
inline const QString kNaoEncontrada = QString::fromUtf8("Cotação não encontrada.");
inline const QString kFormatoInvalido = QString::fromUtf8("Formato de relatório inválido.");
}  // namespace mensagens_impressao_cotacao

}  // namespace purchasing
