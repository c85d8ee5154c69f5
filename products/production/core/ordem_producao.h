#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "products/documents/core/documento_estoque.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// A component of a production order: what the whole order consumes of it.
using TInsumoProducao = TItemDocumento;

// A production order: Quantidade whole units of Produto made from the components. An invalid
// Fabricacao is none (stored as null).
struct TOrdemProducao : TCabecalhoDocumento {
    QDateTime Fabricacao;
    qint64 Quantidade = 0;
    QString Observacao;
    QVector<TInsumoProducao> Insumos;
};

// The commit of a production operation failed: whether it took effect is not known.
class EOperacaoProducaoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IRepositorioProducao : public IRepositorioDocumento<TOrdemProducao> {
public:
    // Closes an open order (stock in for the product, out for the components) or returns a
    // closed one with the opposite movements.
    virtual void Processar(int Codigo, bool Retornar, const QString& Usuario,
                           const QString& Terminal) = 0;
    // Deletes an open order.
    virtual void Excluir(int Codigo) = 0;
};

// The missing items, each after a line break: "Produto", "Data de cadastro", "Quantidade
// produzida", "Insumos", then "Produto e quantidade do insumo %d" per incomplete component.
QString PendenciasOrdemProducao(const TOrdemProducao& Ordem);

// The save of the screens: the right, the missing items, then the repository's Gravar.
int GravarOrdemProducao(IRepositorioProducao& Repositorio, const TOrdemProducao& Original,
                        const TOrdemProducao& Ordem, bool PodeGravar);

namespace mensagens_producao {
inline const QString kSemPermissao =
    QString::fromUtf8("Usuário sem permissão para gravar a ordem de produção.");
inline const QString kPreencha = QString::fromUtf8("Preencha os campos obrigatórios:");
inline const QString kSituacao =
    QString::fromUtf8("A ordem de produção não está mais na situação esperada.");
inline const QString kAlterada =
    QString::fromUtf8("A ordem de produção foi alterada por outro usuário.");
inline const QString kInsumosAlterados =
    QString::fromUtf8("Os insumos foram alterados por outro usuário.");
inline const QString kFracionado = QString::fromUtf8("O produto %1 não pode ser fracionado.");
inline const QString kTipoMovimento = QString::fromUtf8("Tipo de movimento %1 não encontrado.");
inline const QString kSemEstoque =
    QString::fromUtf8("Não existe estoque suficiente para o produto %1.");
inline const QString kIndeterminada =
    QString::fromUtf8("Confira a ordem de produção antes de repetir a operação.");
}  // namespace mensagens_producao

}  // namespace products
