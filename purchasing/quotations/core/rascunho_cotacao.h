#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QList>
#include <QString>

namespace purchasing {

// One product of a quotation. ProdutoOriginal is the product under which the item is stored
// (0 for an item not stored yet): the writer finds the stored row by it.
struct TItemRascunhoCotacao {
    int ProdutoOriginal = 0;
    int Produto = 0;
    platform::base::Currency Quantidade;
    platform::base::Currency Embalagem;
    QString Unidade;
    QString Observacao;
};

// A quotation's header and products. Codigo 0: not stored yet.
struct TRascunhoCotacao {
    int Codigo = 0;
    QDate Cadastro;
    QString Descricao;
    QString Observacao;
    QList<TItemRascunhoCotacao> Itens;
};

// The commit of a save failed: whether the quotation was stored is unknown.
class EGravacaoCotacaoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores a quotation in one transaction; Original (the record as loaded) tells which stored
// products were removed. Answers the quotation code.
class IRepositorioCotacao {
public:
    virtual ~IRepositorioCotacao() = default;
    virtual int Gravar(const TRascunhoCotacao& Original, const TRascunhoCotacao& Rascunho) = 0;
};

// The problems of a record, each on its own line (CR LF before each); empty when none.
QString ValidarRascunhoCotacao(const TRascunhoCotacao& Rascunho);
// Validates (EArgumentException "Confira os dados da cotação:" with the problems) and saves.
int GravarCotacao(IRepositorioCotacao& Repositorio, const TRascunhoCotacao& Original,
                  const TRascunhoCotacao& Rascunho);

namespace mensagens_cotacao {
inline const QString kConfira = QString::fromUtf8("Confira os dados da cotação:");
inline const QString kDataCadastro = QStringLiteral("Data de cadastro");
inline const QString kDescricao = QString::fromUtf8("Descrição");
inline const QString kItens = QString::fromUtf8("Itens da cotação");
inline const QString kItemIncompleto =
    QStringLiteral("Item %1: confira produto, unidade, quantidade e embalagem.");
inline const QString kItemRepetido = QStringLiteral("Item %1: produto repetido.");
inline const QString kNaoLocalizada =
    QString::fromUtf8("A cotação selecionada não foi localizada.");
inline const QString kEmpresaIndisponivel =
    QString::fromUtf8("Cadastro da empresa indisponível para numerar a cotação.");
inline const QString kItemAlterado =
    QString::fromUtf8("Um item foi alterado em outra sessão. Reabra a cotação para conferir.");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Confira a cotação %1 antes de repetir a gravação.");
inline const QString kExclusaoIndeterminada =
    QString::fromUtf8("Confira a lista de cotações antes de repetir a exclusão.\r\n");
}  // namespace mensagens_cotacao

}  // namespace purchasing
