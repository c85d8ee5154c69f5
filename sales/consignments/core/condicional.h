#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace sales {

// One grade line of a consignment item: the quantity taken in one colour/size grade.
struct TGradeCondicional {
    qint64 Codigo = 0;  // TB_PRODUTO_GRADE.ID_GRADE
    platform::base::Currency Quantidade;
};

// One item of a consignment. Codigo is the item number; 0 or less for an item not stored yet
// (the repository numbers it). Items loaded from the database carry no grade lines.
struct TItemCondicional {
    int Codigo = 0;
    int Produto = 0;
    QString Unidade;
    QString TipoImposto;
    platform::base::Currency Aliquota;
    platform::base::Currency Quantidade;
    platform::base::Currency Preco;
    platform::base::Currency Desconto;  // discount value of the whole item
    QString TipoDesconto;               // "V" value, anything else a percentage
    platform::base::Currency TaxaDesconto;
    bool Devolvido = false;  // came back; false: the customer keeps it
    QList<TGradeCondicional> Grades;
};

// One consignment. Codigo 0: not stored yet; Terceiro 0 or less: no third party.
struct TRascunhoCondicional {
    int Codigo = 0;
    int Cliente = 0;
    int Vendedor = 0;
    int Terceiro = 0;
    QDateTime Cadastro;
    QDateTime Validade;  // the goods come back by then
    QString Observacoes;
    QList<TItemCondicional> Itens;
};

// The longest note the editor accepts.
inline constexpr int kLimiteObservacoesCondicional = 300;

// A new consignment of the seller entered at Agora, to be returned seven days later.
TRascunhoCondicional NovoCondicional(int Vendedor, const QDateTime& Agora);
// A new item: unit "UN", quantity 1, discount by value.
TItemCondicional NovoItemCondicional();
// Price x quantity - discount, the product rounded once to four decimals, ties to even.
platform::base::Currency TotalItemCondicional(const TItemCondicional& Item);
// The sum of the kept items' totals; returned items count for nothing.
platform::base::Currency TotalCondicional(const TRascunhoCondicional& Rascunho);

// The commit of a save failed: whether the consignment was stored is unknown.
class EGravacaoCondicionalIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores Rascunho in one transaction for the user Usuario; a stored consignment must still be
// what Original (the copy loaded) holds. Answers the consignment number.
class IRepositorioCondicional {
public:
    virtual ~IRepositorioCondicional() = default;
    virtual int Gravar(const TRascunhoCondicional& Original, const TRascunhoCondicional& Rascunho,
                       int Usuario) = 0;
};

// The missing data, each label after CR LF; empty when complete.
QString ValidarCondicional(const TRascunhoCondicional& Rascunho);
// EArgumentException "Preencha os campos obrigatórios:" with the list, or the date-order
// message when the entry is later than the return-by date; then the repository's save.
int GravarCondicional(IRepositorioCondicional& Repositorio, const TRascunhoCondicional& Original,
                      const TRascunhoCondicional& Rascunho, int Usuario);

namespace mensagens_condicional {
inline const QString kPreencha = QString::fromUtf8("Preencha os campos obrigatórios:");
inline const QString kDatas =
    QString::fromUtf8("Erro, a data de vencimento não pode ser menor que a data de cadastro.");
inline const QString kAbertaAlterar =
    QString::fromUtf8("A condicional precisa estar aberta para ser alterada.");
inline const QString kEmpresaIndisponivel =
    QString::fromUtf8("Cadastro da empresa indisponível para numerar a condicional.");
inline const QString kItemAlterado =
    QString::fromUtf8("O item %1 foi alterado. Reabra a condicional para conferir.");
inline const QString kMudou =
    QString::fromUtf8("O registro mudou em outra sessão. Atualize a lista e reabra o cadastro.");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Confira a condicional %1 antes de tentar salvar novamente.");
inline const QString kClienteNaoEncontrado =
    QString::fromUtf8("O cliente selecionado não foi encontrado.");
}  // namespace mensagens_condicional

}  // namespace sales
