#pragma once

#include "framework/users/core/operador_comissao.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace analytics {

// The forms of "Comissões", in the order of "Tipo de relatório".
enum TTipoComissoes : int {
    tcSintetico = 0,
    tcAnalitico = 1,
    tcTerceiros = 2,
};

struct TFiltroComissoes {
    QDate Inicio;
    QDate Fim;
    int Tipo = tcSintetico;
    QString Vendedor;    // a person's name; empty: everybody
    int IdTerceiro = 0;  // the outside agent's user code
};

using framework::TOperadorComissao;

// One row of the synthetic or analytic form; the amounts are Currency values or null as read.
struct TComissaoGeral {
    QString Nome;
    QString Tipo;
    QVariant NumeroNota;  // null in the synthetic form
    QVariant BaseNotaAVista, ComissaoNotaAVista, BaseNotaAPrazo, ComissaoNotaAPrazo;
    QVariant BaseVendaAVista, ComissaoVendaAVista, BaseVendaAPrazo, ComissaoVendaAPrazo;
};

// One finished sales order or consignment of an outside agent.
struct TComissaoTerceiro {
    QString TipoDocumento;  // "PEDIDO" or "CONDICIONAL"
    QVariant Documento;
    QVariant Cadastro;
    QString Cliente;
    int IdTerceiro = 0;
    QString Terceiro;
    QVariant PercentualComissao, Total, Comissao;
};

struct TDadosComissoes {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TComissaoGeral> Vendas;
    QVector<TComissaoTerceiro> Terceiros;
};

}  // namespace analytics
